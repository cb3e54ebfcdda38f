#pragma once

#include <string>

#include "framework/windows/single_window_manager.h"
#include "framework/windows/window_custom_clip.h"

namespace hearthward {

/// Leads to the art gallery, the music room and the guides. The menu and the maps share these windows.
class ExtrasPanel final : public zvWindowCustomClip {
public:
    void OnButtonClick_Art() { GoTo("ArtPanel"); }
    void OnButtonClick_Music() { GoTo("MusicPanel"); }
    void OnButtonClick_Guides() { GoTo("GuidesPanel"); }
    void OnButtonClick_Cansel() { zvSingleWindowManager::GetWndManager().HideWnd(*this); }

private:
    void GoTo(const std::string& gallery) {
        zvSingleWindowManager::GetWndManager().HideWnd(*this);
        zvSingleWindowManager::GetWndManager().ShowWnd(gallery);
    }
};

}  // namespace hearthward
