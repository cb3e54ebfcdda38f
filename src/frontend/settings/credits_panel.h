#pragma once

#include "framework/windows/single_window_manager.h"
#include "framework/windows/window_custom_clip.h"

namespace hearthward {

/// Who made the game, and with what. It is reached from the settings, and goes back there.
class CreditsPanel final : public zvWindowCustomClip {
public:
    void OnButtonOk_Clicked() { zvSingleWindowManager::GetWndManager().ChangeWndTo("SettingsPanel"); }
};

}  // namespace hearthward
