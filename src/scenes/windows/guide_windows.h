#pragma once

namespace hearthward {

class zvWindowManager;

/// "GuidesPanel", with the guides of all levels.
void AddGuidesWindow(zvWindowManager& manager);

/// "GuidePanel", with the guide of the level that is being played.
void AddLevelGuideWindow(zvWindowManager& manager);

}  // namespace hearthward
