#pragma once

#include <string>
#include <vector>

namespace hearthward {

class Pointer;

/// Goes from a first start through every scene and window of the game, pressing its way wherever a player
/// can, and puts a numbered picture of each stop in `folder`. Returns the stops that it could not reach.
std::vector<std::string> TakeTour(Pointer& pointer, const std::string& folder);

}  // namespace hearthward
