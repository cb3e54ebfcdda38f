#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace hearthward {

/// Makes the collider of its object answer the pointer. An item that nobody listens to still stops a tap from
/// reaching what lies behind it; a disabled one, or one whose collider is off, lets it through.
class TapItem : public Component {
public:
    /// As if it had been pressed and let go.
    void SimulateClick();

    Event<TapItem&> event_hoverOver;
    Event<TapItem&> event_hoverOut;
    Event<TapItem&> event_down;
    Event<TapItem&> event_up;       ///< The press has ended: it was let go, or it slid off the item.
    Event<TapItem&> event_click;    ///< Pressed and let go on the item.
    Event<TapItem&> event_release;  ///< Let go, wherever.
};

}  // namespace hearthward
