#pragma once

#include <string>

namespace hearthward {

/// A task as the player reads it, with a count: "Gather wood (12)".
std::string TaskText(int taskType, int amount);

}  // namespace hearthward
