#pragma once

#include <functional>

#include "engine/assets/sprite_frame.h"
#include "engine/drawing/view.h"
#include "engine/scene/component.h"

namespace hearthward {

struct Image;

/// An orthographic camera. The one enabled last shows the scene's layers on the screen; without one they are
/// seen as the interface is.
class Camera final : public Component {
public:
    /// From the world to pixels, when the camera's view fills `area`.
    Transform Projection(const Rect& area) const;

    /// Draws what is on the offscreen layer below the camera's object into a texture from
    /// `MakeRenderTexture`, over nothing. The camera need not be enabled.
    void RenderTo(const FramePtr& renderTexture) const;

    /// Half the height of the view, in units.
    float orthographicSize = kViewHeight / 2;

    /// Changes the finished picture of the scene, before the interface is drawn over it.
    std::function<void(Image&)> imageEffect;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A clear picture that a camera can draw into. Show it with `BlendMode::Premultiplied`.
FramePtr MakeRenderTexture(glm::ivec2 pixels);

/// Keeps its object at a place on the edge of the interface, whatever the shape of the screen.
class ScreenAnchor final : public Component {
public:
    /// (-1, -1) is the bottom left corner, (0, 1) the middle of the top edge.
    explicit ScreenAnchor(Vec2 anchor) : anchor(anchor) {}

private:
    void OnEnable() override { Animate(); }
    void Animate() override;

    Vec2 anchor;
};

}  // namespace hearthward
