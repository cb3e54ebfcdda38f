/*
 * Gathers a frame's input events into state that can be read throughout the frame. BeginFrame must
 * come first, as it drops what lasts a single frame and keeps the pointer and the fingers still
 * down. Apply then folds in the events one by one.
 */
#include "engine/input/input.h"

namespace hearthward {

void Input::BeginFrame() {
    wheel = 0;
    keys.clear();
    typed.clear();
    // A lifted finger stays listed for the rest of its frame, so that its end can be seen.
    std::erase_if(touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    });
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
}

void Input::Apply(const InputEvent& event) {
    if (const auto* moved = std::get_if<PointerEvent>(&event)) pointer = moved->position;
    if (const auto* touch = std::get_if<TouchEvent>(&event)) ApplyTouch(*touch);
    if (const auto* turned = std::get_if<WheelEvent>(&event)) wheel += turned->notchesUp;
    if (const auto* typing = std::get_if<TypingEvent>(&event)) typed += typing->text;
    if (const auto* pressed = std::get_if<KeyEvent>(&event)) {
        keys.push_back(pressed->key);
        if (pressed->key == Key::Backspace) typed += '\b';
    }
}

void Input::ApplyTouch(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        touches.push_back({event.finger, event.phase, event.position});
        return;
    }
    // Moves within a frame add up: from 10 to 14 to 20 gives 10.
    touch->movement += event.position - std::exchange(touch->position, event.position);

    // A finger that lands and moves within one frame has still begun in it.
    if (touch->phase != TouchPhase::Began || event.phase != TouchPhase::Moved) touch->phase = event.phase;
}

}  // namespace hearthward
