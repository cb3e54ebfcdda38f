/*
 * Keeps a hint's arrow, ring and button on a target that may move, vanish or change state. Follow
 * asks target() for the object, measures it in interface coordinates and has PlaceOn set the
 * positions, the button's shape and the area that the hint takes up. Sizes come from colliders,
 * with a fixed figure for units. ClickTarget passes a tap on to the object.
 */
#include "tutorials/steps/tutorial_hint.h"

#include <algorithm>

#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_object.h"
#include "objects/buildings/hall.h"
#include "objects/crew/unit.h"

namespace hearthward {
namespace {

using Side = TutorialHint::Side;

constexpr float kSmallestButton = 150;
/// The ring at scale 1 goes round a thing of this size.
constexpr float kRingFit = 140;
constexpr float kLargestRingScale = 1.8f;
constexpr float kArrowLength = 170;
constexpr float kHudHeight = 130;
/// A warning or the market's offer may open above a map object that is tapped.
constexpr Vec2 kPopupRoom{440, 300};
/// The crew take no taps, so they have no collider to tell their size.
constexpr Rect kCrewFigure{{-55, -10}, {55, 145}};

struct ArrowPose {
    Vec2 direction;
    float turn;
};
// Indexed by the value of Side, so the order must match that enum.
constexpr ArrowPose kArrowPoses[] = {{{0, 1}, 0}, {{0, -1}, 180}, {{-1, 0}, 90}, {{1, 0}, -90}};

Side FreeSide(const SceneObject& object, const Rect& bounds) {
    // The market's offer opens above it or below.
    if (object.GetInParents<Hall>()) return bounds.Center().x > 0 ? Side::Left : Side::Right;
    // The arrow goes below once less than 300 units (170 for the arrow, 130 for the HUD) remain
    // above the object.
    return bounds.max.y + kArrowLength > InterfaceBounds().max.y - kHudHeight ? Side::Below : Side::Above;
}

}  // namespace

std::optional<Rect> InterfaceBoundsOf(const SceneObject& object) {
    const Transform fromScreen = LayerToScreen(Layer::Interface).Inverse();
    if (object.Get<Unit>()) return (fromScreen * LocalToScreen(object))(kCrewFigure);

    const auto boundsOf = [&](const Collider& collider) {
        return (fromScreen * LocalToScreen(collider.Object()))(collider.Bounds());
    };
    // The object's own collider counts even when it is not live, unlike those of its children
    // below.
    if (const auto* own = object.Get<Collider>()) return boundsOf(*own);

    std::optional<Rect> all;
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (collider->IsLive()) all = all ? all->Union(boundsOf(*collider)) : boundsOf(*collider);
    }
    // Empty when no child collider is live, which makes Follow hide the hint.
    return all;
}

std::vector<Rect> InterfaceBoundsOfPictures(const SceneObject& root) {
    const Transform fromScreen = LayerToScreen(Layer::Interface).Inverse();
    std::vector<Rect> all;
    for (const Sprite* sprite : root.GetAllInChildren<Sprite>()) {
        if (sprite->IsLive()) all.push_back((fromScreen * LocalToScreen(sprite->Object()))(sprite->Bounds()));
    }
    return all;
}

void TutorialHint::Follow() {
    const Sighting seen = target();
    const std::optional<Rect> bounds = seen.object ? InterfaceBoundsOf(*seen.object) : std::nullopt;
    state = seen.state;
    isShown = bounds && (state == Sighting::State::Ready || showsWhenRefused);

    arrow->SetActive(isShown);
    if (ring) ring->SetActive(isShown);
    if (button) button->SetEnabled(isShown);
    area.reset();
    // A refused target with bounds goes on: it gets its place and area although nothing shows.
    if (!bounds) return;

    PlaceOn(*bounds, side.value_or(FreeSide(*seen.object, *bounds)));
    // PlaceOn has to run first, as it fills area. The room added reaches from 75 below the
    // object's top edge to 225 above it.
    if (button && DrawOrder::Of(*seen.object).layer != Layer::Interface)
        area = area->Union(Rect::Centered(kPopupRoom, bounds->At({0.5f, 1}) + Vec2(0, kPopupRoom.y / 4)));
}

void TutorialHint::PlaceOn(const Rect& bounds, Side arrowSide) {
    // A map that has been dragged aside must not take the only button with it.
    const Rect screen = InterfaceBounds();
    const Vec2 center = glm::clamp(bounds.Center(), screen.min, screen.max);
    Object().SetPosition({center, Position().z});

    Vec2 size = bounds.Size();
    if (ring) {
        // A thing 210 wide gives 210 / 140 = 1.5; one of 100 stays at 1, and one of 400 stops at
        // 1.8.
        const float scale = std::clamp(std::max(size.x, size.y) / kRingFit, 1.0f, kLargestRingScale);
        ring->localScale = {scale, scale, 1};
        // Enlarged only after the scale is taken, so the ring fits the thing itself while the
        // button stays easy to hit.
        size = glm::max(size, kSmallestButton);
    }
    if (button) button->shape = Rect::Centered(size);

    const auto [direction, turn] = kArrowPoses[static_cast<int>(arrowSide)];
    // For a size of 150 by 150 and the side above, the tip lies 75 over the centre and the arrow's
    // square spans 75 to 245.
    const Vec2 tip = direction * size / 2.0f;
    arrow->localPosition = {tip, 0};
    arrow->localRotation.z = turn;
    area = Rect::Centered(size, center)
               .Union(Rect::Centered(Vec2(kArrowLength), center + tip + direction * kArrowLength / 2.0f));
}

void TutorialHint::ClickTarget() const {
    // Asks for the target afresh, since it may have changed after the last Follow.
    const SceneObject* object = target().object;
    if (TapItem* item = object ? object->Get<TapItem>() : nullptr) item->SimulateClick();
}

}  // namespace hearthward
