/*
 * Turns the events of a tap item into a button state and shows the sprite for it. Awake binds the
 * events to Follow, which drops them while the button is disabled and otherwise hands the state to
 * SetButtonState. That stores it and lets ShowState switch the sprites, as OnEnable does for a
 * state stored earlier.
 */
#include "framework/widgets/sprite_button.h"

#include "engine/drawing/sprite.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_object.h"

namespace hearthward {

using enum eButtonState;

void SpriteButton::SetButtonState(eButtonState state) {
    buttonState = state;
    ShowState();
}

void SpriteButton::Awake() {
    uiItem = Object().Get<TapItem>();
    // A button without a tap item still shows the states that code sets.
    if (!uiItem) return;
    const auto follow = [this](Event<TapItem&>& event, eButtonState state) {
        event.Add(Bind(this, [this, state] { Follow(state); }));
    };
    follow(uiItem->event_hoverOver, kHoverOver);
    follow(uiItem->event_down, kPressed);
    for (auto* event :
         {&uiItem->event_hoverOut, &uiItem->event_up, &uiItem->event_release, &uiItem->event_click})
        follow(*event, kNormal);
}

void SpriteButton::OnDisable() {
    // Or a button whose window closed under the pointer would come back lit.
    if (buttonState != kDisabled) buttonState = kNormal;
}

void SpriteButton::Follow(eButtonState state) {
    if (IsLive() && buttonState != kDisabled) SetButtonState(state);
}

void SpriteButton::ShowState() {
    Sprite* shown = buttonSpriteNormal;
    if (buttonState == kHoverOver) shown = buttonSpriteHover;
    if (buttonState == kPressed) shown = buttonSpritePressed;
    if (buttonState == kDisabled) shown = buttonSpriteDisabled;

    for (Sprite* sprite :
         {buttonSpriteNormal, buttonSpriteHover, buttonSpritePressed, buttonSpriteDisabled}) {
        // If the state has no sprite, shown is null and the other sprites are all hidden.
        if (sprite) sprite->Object().SetActive(sprite == shown);
    }
    if (uiItem) uiItem->SetEnabled(buttonState != kDisabled);
}

}  // namespace hearthward
