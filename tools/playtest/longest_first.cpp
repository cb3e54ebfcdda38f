/*
 * Sorts level numbers by the three-star time in their data files, longest first.
 */
#include "playtest/longest_first.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "data/level_parser.h"
#include "platform/files.h"

namespace hearthward {

std::vector<int> LongestFirst(std::vector<int> levels, const std::string& dataFolder) {
    std::map<int, int> seconds;
    for (const int level : levels) {
        const std::string path = dataFolder + "/" + LevelFilePath(level);
        // The level's own load names the file's flaws.
        const std::optional<LDLevel> description = ParseLevelQuietly(ReadFile(path).value_or(""));
        // A file that cannot be read or parsed counts as 0, so its level stays in the list, behind
        // those with a positive time.
        seconds[level] = description ? description->end_condition.end_condition_amount03 : 0;
    }
    std::ranges::stable_sort(levels, std::greater(), [&](int level) { return seconds[level]; });
    return levels;
}

}  // namespace hearthward
