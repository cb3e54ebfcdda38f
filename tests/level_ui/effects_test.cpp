/*
 * Plays visual effects in a running level and checks how they move, in what order they show and
 * when they go away. Effects remove themselves, so the tests hold them by references that turn
 * empty, or search the scene for those left.
 */
#include "level_ui/effects/effect_item_fly.h"
#include "level_ui/effects/effect_manager.h"
#include "level_ui/effects/effect_seed.h"
#include "level_ui/level_ui_test.h"

namespace hearthward {
namespace {

using enum EffectType;
using testing::ElementsAre;
using Effects = LevelUiTest;

TEST_F(Effects, EveryEffectButTheWorkDustEndsByItselfAndOnce) {
    StartLevel();
    int finished = 0;
    for (const EffectType type :
         {kEffect_LevelFinish, kEffect_BuildingEnd, kEffect_BuildingLevelUp, kEffect_BuildingLoop,
          kEffect_StoneDestruction, kEffect_WoodDestruction, kEffect_WorkSpark, kEffect_FallDownResource,
          kEffect_FlyUpResources, kEffect_FarmGrow, kEffect_CommonMagic, kEffect_BoostAvailable,
          kEffect_Butterflies}) {
        EffectManager::I().CreateEffect(type, true)->OnFinishEffect.Add([&] { ++finished; });
    }
    EffectManager::I().Create<EffectSeed>(kEffect_Seed)->Play({0, 0, 0}, {500, 0, 0}, 3);
    // An effect that is created but not played must be gone after one frame.
    const Ref<EffectBase> neverPlayed = EffectManager::I().CreateEffect(kEffect_WorkSpark, false);
    RunFrames(1);
    EXPECT_FALSE(neverPlayed);

    RunSeconds(7);
    // Thirteen effects are counted and twelve finish, once each. The one left runs until it is
    // stopped; the seed is not counted, but must be gone as well.
    EXPECT_EQ(finished, 12);
    ASSERT_EQ(FindAll<EffectBase>().size(), 1);
    Find<EffectBase>()->Stop();
    RunFrames(1);
    EXPECT_EQ(Find<EffectBase>(), nullptr);
}

TEST_F(Effects, AmountsFloatOneKindAfterAnother) {
    StartLevel();
    Player::I().AddResources({.food = 5, .stone = 3}, Vec3{100, 0, 0});
    Player::I().DecreaseResources({.food = 5}, Vec3{-100, 0, 0});
    EXPECT_THAT(Texts(*FindObject("Gain")), ElementsAre("5"));
    EXPECT_THAT(Texts(*FindObject("Loss")), ElementsAre("-5"));

    // Food and stone were gained together, yet the 3 appears only after the 5 has had its turn,
    // and at the same place.
    RunSeconds(1.5f);
    EXPECT_THAT(Texts(*FindObject("Gain")), ElementsAre("3"));
    EXPECT_EQ(FindObject("Gain")->Position().x, 100);
}

TEST_F(Effects, AProductFliesInAnArcToItsPile) {
    StartLevel();
    const Ref<EffectItemFly> item = EffectManager::I().Create<EffectItemFly>(kEffect_ItemFly);
    item->Play({0, 0, 0}, {700, 0, -20}, ObjectType::Res_Wood);

    // The flight takes about two seconds, so after one the item is halfway, at 350 of 700, and 50
    // high at the top of its arc.
    RunSeconds(1);
    EXPECT_NEAR(item->Position().x, 350, 10);
    EXPECT_NEAR(item->Position().y, 50, 1);
    RunSeconds(1.1f);
    EXPECT_EQ(item->Position(), Vec3(700, 0, -20));
    RunSeconds(0.2f);
    EXPECT_FALSE(item);
}

}  // namespace

}  // namespace hearthward
