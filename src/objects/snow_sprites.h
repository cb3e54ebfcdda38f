#pragma once

#include <string>

namespace hearthward {

/// The name to show on this level: the "_snow" twin on a snow level where the art has one, else `plainName`.
std::string SeasonalSprite(const std::string& plainName);

/// The way back: the name without "_snow".
std::string PlainSprite(std::string name);

}  // namespace hearthward
