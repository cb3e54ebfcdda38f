#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/pointer.h"

namespace hearthward {

/// Presses all over the screen for that many seconds, and watches that the rules hold whenever a level runs.
/// `beforePress` may bring the game back to where it is wanted. Returns what went wrong, if anything.
std::optional<std::string> RunMonkey(Pointer& pointer, float seconds, unsigned seed,
                                     const std::function<void()>& beforePress = {});

}  // namespace hearthward
