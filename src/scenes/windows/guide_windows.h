#pragma once

namespace hearthward {

class zvWindowManager;

/// "GuidesPanel", with the guides of all levels, for the main menu or else for a map.
void AddGuidesWindow(zvWindowManager& manager, bool inMainMenu);

/// "GuidePanel", with the guide of the level that is being played.
void AddLevelGuideWindow(zvWindowManager& manager);

}  // namespace hearthward
