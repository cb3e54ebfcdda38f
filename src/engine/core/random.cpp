#include "engine/core/random.h"

#include <random>

namespace hearthward {
namespace {

std::mt19937 generator;

// The standard distributions differ between libraries; this gives the same game everywhere.
double NextFraction() {
    return static_cast<double>(generator()) / 0x1p32;
}

}  // namespace

void SeedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

int RandomInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return static_cast<int>(
        min + static_cast<std::int64_t>(NextFraction() * (static_cast<double>(maxExclusive) - min)));
}

float RandomFloat(float min, float max) {
    return static_cast<float>(min + NextFraction() * (max - min));
}

}  // namespace hearthward
