/*
 * Works out which part of the screen is drawn on, how an object's units become pixels there, and
 * in what order objects are drawn. An object takes its layer from the nearest ancestor that sets
 * one, itself included, and counts as interface if none does. That choice decides both whether the
 * scene's camera can apply and where the object sorts.
 */
#include "engine/drawing/view.h"

#include "engine/drawing/camera.h"
#include "engine/drawing/renderer.h"
#include "engine/engine.h"
#include "platform/graphics.h"
#include "platform/platform.h"

namespace hearthward {
namespace {

/// The object that decides the layer of this one, if any does.
const SceneObject* LayerOwner(const SceneObject* object) {
    while (object && !object->layer) object = object->Parent();
    return object;
}

}  // namespace

Rect Viewport() {
    const Vec2 screen = glm::max(GetPlatform().GetGraphics().ScreenSize(), 1);
    // At most one side shrinks: a screen of 2000 by 1000 gives 1778 by 1000, with bars of 111
    // pixels left and right.
    const Vec2 size =
        glm::round(glm::min(screen, Vec2(screen.y * kWidestAspect, screen.x / kNarrowestAspect)));
    const Vec2 corner = glm::floor((screen - size) / 2.0f);
    return {corner, corner + size};
}

float ViewAspect() {
    const Vec2 size = Viewport().Size();
    return size.x / size.y;
}

Rect InterfaceBounds() {
    return Rect::Centered({kViewHeight * ViewAspect(), kViewHeight});
}

Transform LayerToScreen(Layer layer) {
    const Camera* camera = layer == Layer::Interface ? nullptr : GetRenderer().sceneCamera.Get();
    const Rect viewport = Viewport();
    return camera ? camera->Projection(viewport)
                  : Transform{glm::mat2(viewport.Size().y / kViewHeight), viewport.Center()};
}

Transform LocalToScreen(const SceneObject& object) {
    const SceneObject* owner = LayerOwner(&object);
    return LayerToScreen(owner ? *owner->layer : Layer::Interface) * object.WorldTransform();
}

DrawOrder DrawOrder::Of(const SceneObject& object) {
    DrawOrder order{.nearness = -object.Position().z, .serial = object.Serial()};
    const SceneObject* owner = LayerOwner(&object);
    if (owner) order.layer = *owner->layer;
    if (owner && order.layer == Layer::Upright) {
        // Negated, since lower feet must compare greater and so be drawn later.
        order.feetDepth = -(owner->Position().y + owner->feetOffset);
        order.figure = owner->Serial();
    }
    return order;
}

}  // namespace hearthward
