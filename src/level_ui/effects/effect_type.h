/*
 * Lists the kinds of effect, which serve as keys to the manager's templates; a kind that the scene
 * has no template for spawns nothing.
 */
#pragma once

namespace hearthward {

enum class EffectType {
    kEffect_LevelFinish,
    kEffect_BuildingEnd,
    kEffect_BuildingLevelUp,
    kEffect_BuildingLoop,
    kEffect_StoneDestruction,
    kEffect_WoodDestruction,
    kEffect_WorkSpark,
    kEffect_FallDownResource,
    kEffect_FlyUpResources,
    kEffect_ResourceGroup,
    kEffect_FarmGrow,
    kEffect_ItemFly,
    kEffect_Seed,
    kEffect_CommonMagic,
    kEffect_BoostAvailable,
    kEffect_Butterflies,
};

}  // namespace hearthward
