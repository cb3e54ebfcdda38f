#pragma once

#include <functional>

#include "playtest/level_player.h"

namespace hearthward {

/// Plays a new game from its first scene through menus, maps and comics to the end of `lastLevel`, and on to
/// the map that follows it. Returns whether it got there.
bool PlayCampaign(Pointer& pointer, const PlayStyle& style, int lastLevel,
                  const std::function<void(int level, const LevelResult&)>& onLevel);

}  // namespace hearthward
