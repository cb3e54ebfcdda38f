#pragma once

#include <optional>
#include <string>

#include "playtest/pointer.h"

namespace hearthward {

// A monkey presses, drags and types all over the screen for that many seconds, at a person's pace and in
// bursts, and has a frame drawn now and then. It watches that there is always something to press, and that
// the rules hold whenever a level runs. Each returns what went wrong, if anything.

/// Whenever it leaves the level it is put back.
std::optional<std::string> RunMonkeyInLevel(Pointer& pointer, int level, float seconds, unsigned seed);

/// Chance alone would never win its way to the later comics, so it is taken to one scene after another, each
/// time with a profile that has come to a random level.
std::optional<std::string> RunMonkeyInEveryScene(Pointer& pointer, float seconds, unsigned seed);

}  // namespace hearthward
