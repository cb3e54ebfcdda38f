#pragma once

#include <string>
#include <vector>

namespace hearthward {

/// The levels in the order in which to deal them out: the longest first, by their three-star time, so that
/// no core is left with a long level at the end while the others idle.
std::vector<int> LongestFirst(std::vector<int> levels, const std::string& dataFolder);

}  // namespace hearthward
