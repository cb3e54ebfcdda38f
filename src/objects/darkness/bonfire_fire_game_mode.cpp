/*
 * Darkens the level when its first light is set up, and later burns away the clouds around a light
 * and its group's dormant ones.
 */
#include "objects/darkness/bonfire_fire_game_mode.h"

#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "objects/buildings/house.h"
#include "objects/darkness/bonfire_clouds.h"
#include "objects/darkness/bonfire_fire.h"
#include "objects/darkness/bonfire_pyrophoric.h"
#include "objects/darkness/cloud.h"

namespace hearthward {

void ZqBonfireFireGameMode::Init() {
    // The clouds themselves mark a dark level. This also ends the recursion, as the houses' lights
    // made below call `Init` in turn.
    if (Find<ZqBonfireClouds>()) return;
    // Has to come first: `ZqBonfireFire::Init` gives a house no light until it finds the clouds.
    CreateClouds();
    AddBonfireToExistingHouses();
}

void ZqBonfireFireGameMode::Start() {
    // Not in `Init`: the dormant lights that a house takes with it may come later in the level file.
    if (IsHouse) Shine();
}

void ZqBonfireFireGameMode::Shine() {
    LightPyrophoricBonfire();
    BurnAwayClouds(Object());
}

void ZqBonfireFireGameMode::CreateClouds() {
    Instantiate(GetScenes().FindTemplate(ZqBonfireClouds::kTemplate)).Get<ZqBonfireClouds>()->Init();
}

void ZqBonfireFireGameMode::AddBonfireToExistingHouses() {
    for (ZqBonfireFire* holder : FindAll<ZqBonfireFire>()) {
        if (holder->Object().Get<House>()) holder->Init();
    }
}

void ZqBonfireFireGameMode::LightPyrophoricBonfire() const {
    for (ZqBonfirePyrophoric* dormant : FindAll<ZqBonfirePyrophoric>()) {
        if (dormant->myGroupNumber == myGroupNumber) dormant->Enlight();
    }
}

}  // namespace hearthward
