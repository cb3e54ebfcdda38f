#pragma once

#include <cstdint>

namespace hearthward {

/// The engine seeds the game's one generator from the platform, so a headless run repeats exactly.
void SeedRandom(std::uint32_t seed);

/// From `min` up to but not including `maxExclusive`; `min` when that range is empty.
int RandomInt(int min, int maxExclusive);

float RandomFloat(float min, float max);

}  // namespace hearthward
