/*
 * Puts a pop-up beside a point, turning it to the other side near the top and keeping its width
 * within the view.
 */
#include "level_ui/popups/popup_placement.h"

#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/scene/scene.h"

namespace hearthward {
namespace {

/// How far the pop-up's pictures reach to either side of it.
float HalfWidth(const SceneObject& popup) {
    float reach = 0;
    for (const Sprite* sprite : popup.GetAllInChildren<Sprite>()) {
        if (sprite->IsLive()) reach = std::max(reach, sprite->Bounds().max.x);
    }
    // The right edge stands for both sides, so the pictures should be centred on the pop-up.
    return reach * popup.localScale.x;
}

}  // namespace

bool IsAboveUpperLimit(float y) {
    const SceneObject* marker = FindObject("UpperLimitMarker");
    // A scene without the marker has no upper limit.
    return marker && y > marker->Position().y;
}

void PlacePopup(SceneObject& popup, Vec3 place, Vec3 offset) {
    Vec3 position = place + offset;
    // Ends at place - 2 * offset: 100 above becomes 200 below.
    if (IsAboveUpperLimit(position.y)) position -= 3.0f * offset;

    const Rect view = LayerToScreen(Layer::Popups).Inverse()(Viewport());
    // In a view 1000 wide, a pop-up reaching 150 may stray 350 from the centre. One wider than the
    // view gets 0 and is centred; a negative room would put the clamp's bounds in the wrong order.
    const float room = std::max(0.0f, view.Size().x / 2 - HalfWidth(popup));
    position.x = std::clamp(position.x, view.Center().x - room, view.Center().x + room);
    popup.SetPosition({position.x, position.y, popup.Position().z});
}

}  // namespace hearthward
