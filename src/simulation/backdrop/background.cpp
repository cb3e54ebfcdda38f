#include "simulation/backdrop/background.h"

#include <fmt/core.h>

#include "data/player.h"
#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace hearthward {
namespace {

struct Land {
    int firstLevel;
    const char* picture;
};

constexpr std::array<Land, Background::kLands> kLandsInOrder{{
    {1, "bg_world_1"},
    {14, "bg_world_2"},
    {26, "bg_world_snow"},
    {39, "bg_world_4"},
    {51, "bg_world_5"},
}};

}  // namespace

void Background::Start() {
    std::size_t land = kLands - 1;
    while (land > 0 && Player::I().CurrentLevel() < kLandsInOrder[land].firstLevel) --land;

    backSprite->SetFrame(
        GetAssets().LoadPicture(fmt::format("Pictures/{}.webp", kLandsInOrder[land].picture)));
    if (m_ParticlesPacks[land]) m_ParticlesPacks[land]->SetActive(true);
}

}  // namespace hearthward
