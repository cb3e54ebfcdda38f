#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/level_description.h"

namespace hearthward {

/// The level's file in the data folder, such as "Levels/level_07.txt".
std::string LevelFilePath(int level);

/// Reads a level file. A text that is no level description gives nothing, and an error in the log that
/// names `fileName` and the place. A record of an unknown kind, off the map, or on a path node that does
/// not exist is left out with a warning, so every kind and node id in the result is sound.
/// A section that is missing, a level without tasks and an enemy without a path are named with a warning too,
/// but kept, since the game can go on with them.
std::optional<LDLevel> ParseLevel(std::string_view text, std::string_view fileName);

/// The same without a word, for those that read a level's file besides its loader, which names the flaws.
std::optional<LDLevel> ParseLevelQuietly(std::string_view text);

}  // namespace hearthward
