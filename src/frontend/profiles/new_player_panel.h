#pragma once

#include <string>

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class SpriteButton;
class TextInput;

/// Asks for the name of a new profile. While there is no profile at all it cannot be cancelled.
class NewPlayerPanel final : public zvWindowCustomClip {
public:
    void OnStartShow() override;
    void OnButtonOk_Clicked();
    void OnButtonCancel_Clicked();
    void OnMessageOk_Clicked();

    Ref<SpriteButton> cancelButton;
    Ref<TextInput> nameInput;

private:
    void Refuse(const std::string& reasonId);

    bool isFirstLaunch = false;
};

}  // namespace hearthward
