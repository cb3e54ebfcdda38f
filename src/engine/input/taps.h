#pragma once

#include <vector>

#include "engine/input/tap_item.h"
#include "platform/input_event.h"

namespace hearthward {

class Collider;

/// Every live collider under a place on the screen, nearest first.
std::vector<Collider*> RayCast(Vec2 screenPosition);

/// Turns the pointer into the events of the nearest tappable item.
class Taps {
public:
    /// The item that a press at this place would reach. Null when there is none, or when it would be
    /// swallowed.
    TapItem* ItemAt(Vec2 screenPosition) const;

    TapItem* Hovered() const { return hovered; }
    TapItem* Pressed() const { return pressed; }

    /// The present press will not become a click: it has turned into a drag.
    void CancelClick();

    void Apply(const PointerEvent& event);

    /// Keeps the hover right when things move under a pointer that does not.
    void WatchHover();

    /// While false, no item answers.
    bool enabled = true;

private:
    void UpdateHover();

    Vec2 pointer{-1, -1};
    Ref<TapItem> hovered;
    Ref<TapItem> pressed;
    bool isDown = false;  // The press is still on its item.
    int framesSinceHover = 0;
};

}  // namespace hearthward
