#pragma once

namespace hearthward {

class zvWindowManager;

/// "ExtrasPanel" and the three windows that it leads to: "ArtPanel", "MusicPanel" and "GuidesPanel";
/// for the main menu, or else for a map.
void AddExtrasWindows(zvWindowManager& manager, bool inMainMenu);

}  // namespace hearthward
