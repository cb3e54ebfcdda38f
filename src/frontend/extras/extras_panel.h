#pragma once

#include <string_view>

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class zvWindowManager;

/// Leads to the art gallery, the music room and the guides. A map binds the plain handlers, and the main menu
/// their twins.
class ExtrasPanel final : public zvWindowCustomClip {
public:
    void OnButtonClick_Art() { GoTo(MapWindows(), "ArtPanel"); }
    void OnButtonClick_Music() { GoTo(MapWindows(), "MusicPanel"); }
    void OnButtonClick_Guides() { GoTo(MapWindows(), "GuidesPanel"); }
    void OnButtonClick_Cancel();

    void OnButtonClick_Art_InMainMenu() { GoTo(MenuWindows(), "ArtPanel"); }
    void OnButtonClick_Music_InMainMenu() { GoTo(MenuWindows(), "MusicPanel"); }
    void OnButtonClick_Guides_InMainMenu() { GoTo(MenuWindows(), "GuidesPanel"); }
    void OnButtonClick_Cancel_InMainMenu();

private:
    static zvWindowManager& MapWindows();
    static zvWindowManager& MenuWindows();
    void GoTo(zvWindowManager& windows, std::string_view gallery);
};

}  // namespace hearthward
