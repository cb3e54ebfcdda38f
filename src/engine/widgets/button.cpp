/*
 * Keeps pictures in step with the pointer: a button picks a tint from its hover, press and lock
 * state, and a toggle swaps two objects on a click and then raises its event.
 */
#include "engine/widgets/button.h"

#include "engine/drawing/sprite.h"
#include "engine/scene/scene_object.h"

namespace hearthward {
namespace {

constexpr Color kRestTint = Color::Hex(0xececec);
constexpr Color kPressedTint = Color::Hex(0xc4c4c4);
constexpr Color kLockedTint = Color::Hex(0x96918e);

}  // namespace

bool Button::IsInteractable() const {
    return Object().takesTaps;
}

void Button::SetInteractable(bool value) {
    Object().takesTaps = value;
    Show(false);
}

void Button::Awake() {
    event_hoverOver.Add([this] { Show(true); });
    event_hoverOut.Add([this] { Show(false); });
    event_down.Add([this] { Show(true, true); });
    event_up.Add([this] { Show(true); });
}

void Button::Show(bool isHovered, bool isPressed) const {
    if (!picture) return;
    Color tint = isHovered ? kWhite : kRestTint;
    // The later test wins, so locked beats pressed and pressed beats hovered.
    if (isPressed) tint = kPressedTint;
    if (!IsInteractable()) tint = kLockedTint;
    // Only the tint changes; the alpha stays as the sprite has it, so a faded picture stays faded.
    picture->color = tint.WithAlpha(picture->color.a);
}

void Toggle::SetOn(bool value) {
    isOn = value;
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::Awake() {
    event_click.Add(Bind(this, &Toggle::Flip));
    // Brings both pictures in line with the starting state before the first click.
    SetOn(isOn);
}

void Toggle::Flip() {
    SetOn(!isOn);
    event_toggled.Raise(*this);
}

}  // namespace hearthward
