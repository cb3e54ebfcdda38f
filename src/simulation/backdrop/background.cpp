/*
 * Picks the land from the current level's number when the scene starts, then shows that land's
 * picture and switches on its particles. The picture table and m_ParticlesPacks share one index.
 */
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

// Must stay in ascending order of first level, since LandOf searches from the end.
constexpr std::array<Land, Background::kLands> kLandsInOrder{{
    {1, "bg_world_1"},
    {14, "bg_world_2"},
    {26, "bg_world_snow"},
    {39, "bg_world_4"},
    {51, "bg_world_5"},
}};

// Level 30 is below 51 and 39 but not below 26, so it gives index 2. Numbers below 1 fall to the
// first land.
std::size_t LandOf(int level) {
    std::size_t land = Background::kLands - 1;
    while (land > 0 && level < kLandsInOrder[land].firstLevel) --land;
    return land;
}

}  // namespace

std::string Background::PicturePath(int level) {
    return fmt::format("Pictures/{}.webp", kLandsInOrder[LandOf(level)].picture);
}

void Background::Start() {
    const int level = Player::I().CurrentLevel();
    backSprite->SetFrame(GetAssets().LoadPicture(PicturePath(level)));
    if (const Ref<SceneObject>& particles = m_ParticlesPacks[LandOf(level)]) particles->SetActive(true);
}

}  // namespace hearthward
