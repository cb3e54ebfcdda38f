#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/input_event.h"

namespace hearthward {

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 movement{};  ///< Since the last frame.
};

/// The state of the pointer, the fingers and the keys in this frame. Positions are pixels, with y up.
class Input {
public:
    Vec2 PointerPosition() const { return pointer; }
    float WheelNotchesUp() const { return wheel; }
    const std::vector<Touch>& Touches() const { return touches; }
    bool WentDown(Key key) const { return std::ranges::count(keys, key) > 0; }

    /// What was typed in this frame, with a backspace character for each press of that key.
    const std::string& Typed() const { return typed; }

    void BeginFrame();
    void Apply(const InputEvent& event);

private:
    void ApplyTouch(const TouchEvent& event);

    Vec2 pointer{-1, -1};
    float wheel = 0;
    std::vector<Touch> touches;
    std::vector<Key> keys;
    std::string typed;
};

}  // namespace hearthward
