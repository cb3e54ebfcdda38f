#pragma once

#include "framework/windows/single_window_manager.h"
#include "framework/windows/window_custom_clip.h"

namespace hearthward {

/// Tells the player what opens the second map.
class LockMessagePanel final : public zvWindowCustomClip {
public:
    void OnButtonClick_Ok() { zvSingleWindowManager::GetWndManager().HideWnd(*this); }
};

}  // namespace hearthward
