/*
 * Maps the world to pixels for a camera, registers the enabled camera with the renderer, and keeps
 * anchored objects at their place on the interface.
 */
#include "engine/drawing/camera.h"

#include "engine/assets/page.h"
#include "engine/drawing/renderer.h"
#include "engine/engine.h"

namespace hearthward {

Transform Camera::Projection(const Rect& area) const {
    const float pixelsPerUnit = area.Size().y / (2 * orthographicSize);
    // With 100 pixels to a unit, a camera at (2, 1) and an area centred on (800, 500), the offset
    // is (600, 400), so the camera's own position lands on the centre.
    return {glm::mat2(pixelsPerUnit), area.Center() - Vec2(Position()) * pixelsPerUnit};
}

void Camera::RenderTo(const FramePtr& renderTexture) const {
    if (renderTexture)
        GetRenderer().DrawOffscreen(Object(), renderTexture->page, Projection(renderTexture->pixels));
}

void Camera::OnEnable() {
    GetRenderer().sceneCamera = this;
}

void Camera::OnDisable() {
    // A camera enabled later may have taken over, and must stay when this one goes.
    if (GetRenderer().sceneCamera == this) GetRenderer().sceneCamera = nullptr;
}

FramePtr MakeRenderTexture(glm::ivec2 pixels) {
    return std::make_shared<SpriteFrame>(SpriteFrame{.page = std::make_shared<Page>(pixels),
                                                     .pixels = {{0, 0}, pixels},
                                                     .bounds = Rect::Centered(pixels)});
}

void ScreenAnchor::Animate() {
    Vec3& position = Object().localPosition;
    position = {InterfaceBounds().max * anchor, position.z};
}

}  // namespace hearthward
