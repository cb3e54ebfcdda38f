#pragma once

#include "engine/core/callback.h"
#include "framework/windows/window_custom_clip.h"

namespace hearthward {

/// Lets the player look the map over. The level begins to run when it closes.
class StartMessage final : public zvWindowCustomClip {
public:
    void OnButtonOk_Click();

    Callback<> ClickToStartGame;

private:
    void OnStartHide() override;
};

}  // namespace hearthward
