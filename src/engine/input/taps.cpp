/*
 * Finds what lies under a point of the screen and turns pointer events into hover, press and click
 * events on tap items. RayCast tests the live colliders and sorts the hits, ItemAt picks the item
 * that answers, and UpdateHover tracks it as the pointer or the scene moves. A press takes the
 * hovered item; once the hover changes, that press can no longer click, though its item still
 * hears of the release.
 */
#include "engine/input/taps.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/input/trigger.h"

namespace hearthward {
namespace {

constexpr int kFramesBetweenHoverChecks = 8;

bool IsClippedAway(const SceneObject& object, Vec2 screenPosition) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->clip && !LocalToScreen(*above)(*above->clip).Contains(screenPosition)) return true;
    }
    return false;
}

}  // namespace

void TapItem::SimulateClick() {
    for (const Event<TapItem&>* event : {&event_down, &event_up, &event_click, &event_release})
        event->Raise(*this);
}

std::vector<Collider*> RayCast(Vec2 screenPosition) {
    std::vector<Collider*> hits;
    if (!Viewport().Contains(screenPosition)) return hits;

    for (Collider* collider : GetContacts().colliders) {
        const Transform toScreen = LocalToScreen(collider->Object());
        // An object scaled to zero has no inverse and cannot be hit.
        const bool isUnder =
            toScreen.IsInvertible() && collider->Contains(toScreen.Inverse()(screenPosition));
        if (isUnder && !IsClippedAway(collider->Object(), screenPosition)) hits.push_back(collider);
    }
    std::ranges::sort(hits, std::greater(), [](const Collider* hit) { return DrawOrder::Of(hit->Object()); });
    return hits;
}

TapItem* Taps::ItemAt(Vec2 screenPosition) const {
    if (!enabled) return nullptr;
    for (const Collider* hit : RayCast(screenPosition)) {
        TapItem* item = hit->Object().Get<TapItem>();
        // The first live item decides: one that is not tappable swallows the press, while hits
        // without a live item are passed over.
        if (item && item->IsLive()) return item->Object().IsTappable() ? item : nullptr;
    }
    return nullptr;
}

void Taps::CancelClick() {
    // Cleared before the event is raised, so event_up comes once per press; pressed stays set for
    // event_release.
    if (std::exchange(isDown, false) && pressed) pressed->event_up.Raise(*pressed);
}

void Taps::Apply(const PointerEvent& event) {
    pointer = event.position;
    UpdateHover();

    if (event.kind == PointerEvent::Kind::Pressed) {
        pressed = hovered;
        isDown = pressed != nullptr;
        if (pressed) pressed->event_down.Raise(*pressed);
    } else if (event.kind == PointerEvent::Kind::Released) {
        // Held as a reference and checked before each event, as a handler may destroy the item.
        const Ref<TapItem> item = std::exchange(pressed, nullptr);
        const bool isClick = std::exchange(isDown, false);
        if (item && isClick) item->event_up.Raise(*item);
        if (item && isClick) LogDebug("Click on {}", item->Object().name);
        if (item && isClick) item->event_click.Raise(*item);
        if (item) item->event_release.Raise(*item);
    }
}

void Taps::WatchHover() {
    if (++framesSinceHover >= kFramesBetweenHoverChecks) UpdateHover();
}

void Taps::UpdateHover() {
    framesSinceHover = 0;
    const Ref<TapItem> under = ItemAt(pointer);
    if (under.Get() == hovered.Get()) return;

    CancelClick();
    // Hovered already gives the new item while the old one's handler runs.
    if (const Ref<TapItem> left = std::exchange(hovered, under)) left->event_hoverOut.Raise(*left);
    if (under) under->event_hoverOver.Raise(*under);
}

}  // namespace hearthward
