#pragma once

#include <string>

#include "engine/assets/sprite_frame.h"
#include "engine/scene/component.h"

namespace hearthward {

class Sprite;
class TapItem;

/// A publisher's link in the main menu. It shows only when the publisher has shipped a web address and both
/// of the button's pictures. The object has a tappable item whose collider follows `picture`.
class KTQbutton final : public Component {
public:
    enum class eKTQButtonState { kNormal, kHoverOver, kPressed, kDisabled };

    eKTQButtonState ButtonState() const { return buttonState; }
    void SetButtonState(eKTQButtonState state);

    Ref<Sprite> picture;

private:
    void Awake() override;
    void Start() override { StartRoutine(Load()); }
    Routine Load();
    Routine LoadWebsiteUrl();
    Routine LoadTextures();
    void ChangeTexture();

    void HandleOnHoverOver() { FollowPointer(eKTQButtonState::kHoverOver); }
    void HandleOnHoverOut() { FollowPointer(eKTQButtonState::kNormal); }
    void HandleOnDown() { FollowPointer(eKTQButtonState::kPressed); }
    void HandleOnUp() { FollowPointer(eKTQButtonState::kNormal); }
    void HandleOnClick();
    void FollowPointer(eKTQButtonState state);

    Ref<TapItem> uiItem;
    std::string website_url;
    FramePtr normalState;
    FramePtr activeState;
    eKTQButtonState buttonState = eKTQButtonState::kNormal;
};

}  // namespace hearthward
