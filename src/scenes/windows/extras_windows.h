#pragma once

namespace hearthward {

class zvWindowManager;

/// "ExtrasPanel" and the three windows that it leads to: "ArtPanel", "MusicPanel" and "GuidesPanel".
void AddExtrasWindows(zvWindowManager& manager);

}  // namespace hearthward
