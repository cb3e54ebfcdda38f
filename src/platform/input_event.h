#pragma once

#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace hearthward {

// Positions on the screen are pixels from its bottom left corner, with y up as in the game.

enum class Key { Backspace, Enter, O, S };
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// The mouse with its left button, or the first finger.
struct PointerEvent {
    enum class Kind { Moved, Pressed, Released };

    Kind kind;
    glm::vec2 position;
};

struct TouchEvent {
    int finger;
    TouchPhase phase;
    glm::vec2 position;
};

struct WheelEvent {
    float notchesUp;
};

struct KeyEvent {
    Key key;
};

struct TypingEvent {
    std::string text;
};

/// The window was closed, or the process was asked to end.
struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, TouchEvent, WheelEvent, KeyEvent, TypingEvent, QuitEvent>;

}  // namespace hearthward
