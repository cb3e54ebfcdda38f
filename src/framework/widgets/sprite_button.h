#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;
class TapItem;

enum class eButtonState { kNormal, kHoverOver, kPressed, kDisabled, kNumStates };

/// Shows one of four sprites for the state of the `TapItem` on its object. Each sprite is on a child object,
/// which is switched with all that it holds.
class SpriteButton final : public Component {
public:
    eButtonState ButtonState() const { return buttonState; }

    /// Only this takes a button out of `kDisabled`.
    void SetButtonState(eButtonState state);

    Ref<Sprite> buttonSpriteNormal;
    Ref<Sprite> buttonSpriteHover;
    Ref<Sprite> buttonSpritePressed;
    Ref<Sprite> buttonSpriteDisabled;  ///< Optional.

private:
    void Awake() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void Follow(eButtonState state);
    void ShowState();

    Ref<TapItem> uiItem;
    eButtonState buttonState = eButtonState::kNormal;
};

}  // namespace hearthward
