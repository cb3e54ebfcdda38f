/*
 * Decides which light an object gets. A house gets one only in a dark level, an ordinary bonfire
 * gets one that waits for `BonfireIgnition`, and another bonfire is replaced by a dormant light.
 * `hasLight` keeps repeated calls of `Init` from adding a second.
 */
#include "objects/darkness/bonfire_fire.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/trigger.h"
#include "engine/scene/scene_loader.h"
#include "objects/animation/atlas_picker.h"
#include "objects/base_object.h"
#include "objects/darkness/bonfire_clouds.h"
#include "objects/darkness/bonfire_fire_game_mode.h"
#include "objects/darkness/bonfire_pyrophoric.h"

namespace hearthward {
namespace {

constexpr float houseLightRadiusScale = 2;

/// The size of a bonfire's first integer when it stands on the map to be lit.
constexpr int kOrdinaryBonfire = 2;

Template LightTemplate() {
    return GetScenes().FindTemplate(ZqBonfireFire::kLightTemplate);
}

}  // namespace

void ZqBonfireFire::Init() {
    if (hasLight) return;
    const BaseObject& holder = *Object().Get<BaseObject>();
    if (holder.IsHouse()) {
        // Without clouds `hasLight` stays false, so the house can still get its light when a
        // bonfire later makes the level dark and calls `Init` again.
        if (Find<ZqBonfireClouds>()) MakeLight(true, 0);
        return;
    }
    if (!holder.IsBonfire()) return;

    LogDebug("Additional info 2 = {}", holder.additionalInfo_2);
    // Both 2 and -2 count as ordinary. Widening first keeps `abs` from overflowing on the lowest
    // integer.
    if (std::abs(std::int64_t{holder.additionalInfo_1}) == kOrdinaryBonfire) {
        MakeLight(false, holder.additionalInfo_2);
    } else {
        ActivatePyrophoricBonfire(holder.additionalInfo_2);
    }
}

void ZqBonfireFire::MakeLight(bool isHouse, int group) {
    hasLight = true;
    SceneObject& light = Instantiate(LightTemplate(), &Object());
    if (isHouse) light.Get<Trigger>()->radius *= houseLightRadiusScale;

    bonfire = light.Add<ZqBonfireFireGameMode>();
    bonfire->IsHouse = isHouse;
    bonfire->myGroupNumber = group;
    bonfire->Init();
}

void ZqBonfireFire::ActivatePyrophoricBonfire(int group) {
    hasLight = true;
    // Hung on the bonfire's parent, since a child would be destroyed along with the bonfire below.
    SceneObject& light = Instantiate(LightTemplate(), Object().Parent(), Position());
    light.name = "bonfirePyrophoric_group" + std::to_string(group);
    light.Add<ZqBonfirePyrophoric>(group);
    Destroy(Object());
}

void ZqBonfireFire::BonfireIgnition() {
    // Null if no light was made here; the burning animation plays regardless.
    if (bonfire) bonfire->Shine();
    if (auto* picker = Object().Get<AtlasPicker>()) picker->PlayAnimation("obst_bonfire_burn", true);
}

}  // namespace hearthward
