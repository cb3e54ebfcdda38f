#pragma once

#include "engine/input/tap_item.h"

namespace hearthward {

class Sprite;

/// A tappable picture that shows its state by a tint, and can be switched off without letting taps through.
class Button final : public TapItem {
public:
    bool IsInteractable() const;
    void SetInteractable(bool value);

    Ref<Sprite> picture;

private:
    void Awake() override;
    void OnEnable() override { Show(false); }
    void Show(bool isHovered, bool isPressed = false) const;
};

/// Flips between two pictures when its item is clicked.
class Toggle final : public TapItem {
public:
    bool IsOn() const { return isOn; }

    /// Raises no event: only the player does.
    void SetOn(bool value);

    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
    Event<Toggle&> event_toggled;

private:
    void Awake() override;
    void Flip();

    bool isOn = false;
};

}  // namespace hearthward
