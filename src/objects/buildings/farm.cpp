/*
 * Grows a crop on game time, with sparkles shortly before it is ripe. `Update` counts until
 * `productionCompleted` is set and then rests until `InitFarm` starts the next crop. A destroyed
 * farm does not grow before `Restore`.
 */
#include "objects/buildings/farm.h"

#include "data/objects_data_manager.h"
#include "framework/app_timer.h"
#include "level_ui/effects/effect_base.h"
#include "level_ui/effects/effect_manager.h"
#include "simulation/boosts_manager.h"

namespace hearthward {
namespace {

/// The sparkles start this long before the crop is ripe.
constexpr float effTimeOff = 0.5f;
constexpr Vec3 kEffectOffset{0, 0, -20};

}  // namespace

void Farm::Init(ObjectType objType) {
    // The number in the kind counts from 1 and the enum value from 0.
    farmType = static_cast<FarmType>(GameConsts::GetUpgradeLevel(objType) - 1);
    isDestroyed = additionalInfo_1 == 1;
    BaseBuilding::Init(objType);
    if (isDestroyed) {
        ShowSprite("farm_destroyed");
    } else {
        InitFarm();
    }
}

void Farm::InitFarm() {
    timeBetweenProduct = static_cast<float>(ObjectsDataManager::I().GetProductionTime(GetObjectType()));
    timeSinceLastProduct = 0;
    productionCompleted = false;
    ShowSprite(GetSpriteName(GetObjectType(), 0, 0) + "_norn");
}

void Farm::Restore() {
    isDestroyed = false;
    InitFarm();
}

void Farm::Update() {
    BaseBuilding::Update();
    if (isDestroyed || productionCompleted) return;

    // A coefficient of 2 ripens a crop of 20 seconds in 10.
    timeSinceLastProduct += AppTimer::I().gameDTime() * BoostsManager::I().WorkSpeedCoeff();
    if (timeSinceLastProduct >= timeBetweenProduct) {
        productionCompleted = true;
        // Goes back to the kind's own picture, without the "_norn" that `InitFarm` added.
        UpdateSprite();
    } else if (!growthEffect && timeSinceLastProduct >= timeBetweenProduct - effTimeOff) {
        // For a crop of 20 this starts at 19.5. The test of `growthEffect` keeps the following
        // frames from starting another.
        growthEffect = EffectManager::I().CreateEffect(EffectType::kEffect_FarmGrow,
                                                       Position() + kEffectOffset, nullptr, true);
    }
}

}  // namespace hearthward
