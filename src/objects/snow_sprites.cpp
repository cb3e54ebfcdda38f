/*
 * Adds the snow ending to a picture's name after asking the assets whether such a picture exists,
 * and cuts it off again.
 */
#include "objects/snow_sprites.h"

#include <string_view>

#include "data/player.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"

namespace hearthward {
namespace {

constexpr std::string_view kSnowSuffix = "_snow";

}  // namespace

std::string SeasonalSprite(const std::string& plainName) {
    if (Player::I().snow == 0) return plainName;
    const std::string snowName = plainName + std::string(kSnowSuffix);
    return GetAssets().HasSprite(snowName) ? snowName : plainName;
}

std::string PlainSprite(std::string name) {
    // Only an ending is cut: `pit_snow` becomes `pit`, but `snow_pit` stays whole.
    if (name.ends_with(kSnowSuffix)) name.resize(name.size() - kSnowSuffix.size());
    return name;
}

}  // namespace hearthward
