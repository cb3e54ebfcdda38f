/*
 * Checks when a boost can be used, how long it lasts and what a free upgrade does to a house, a
 * garden tree and a farm. The fixture describes a level with one house, a test may add to that
 * description, and Play turns it into a running level. Boosts are then switched on through the
 * BoostsManager singleton and judged by the objects and the wallet.
 */
#include "data/player.h"
#include "framework/app_timer.h"
#include "objects/buildings/farm.h"
#include "objects/buildings/house.h"
#include "objects/structures/garden_tree.h"
#include "simulation/boosts_manager.h"
#include "support/level_test.h"

namespace hearthward {
namespace {

using enum ObjectType;
using BoostType = BoostsManager::BoostType;

class Boosts : public LevelTest {
protected:
    Boosts() {
        level.start_condition.availableBoosts = {1, 2, 4, 5, 99};
        Road(3);
        house = Put(Obj_House01, 0);
    }

    // Clears the cool-down first, so a test need not wait it out, and hands on the answer of
    // UseBoost. False then points to another cause, such as a boost that the level does not offer.
    bool UseAtOnce(BoostType type) {
        BoostsManager::I().ResetCoolDown(type);
        RunSeconds(0.2f);
        return BoostsManager::I().UseBoost(type);
    }

    int house = 0;
};

TEST_F(Boosts, WorkAndCoolDownOnGameTime) {
    Play();
    BoostsManager& boosts = BoostsManager::I();
    EXPECT_FALSE(boosts.UseBoost(BoostType::MovementSpeed));
    RunSeconds(30.1f);
    ASSERT_TRUE(boosts.UseBoost(BoostType::MovementSpeed));
    EXPECT_FALSE(boosts.UseBoost(BoostType::MovementSpeed));

    // At time scale 0 these 40 seconds count for nothing. The boost is 29 game seconds old at the
    // first check and 59 at the second, when its effect is over but the cool-down is not; at 61 it
    // can be used again.
    AppTimer::I().SetGameTimeScale(0);
    RunSeconds(40);
    AppTimer::I().SetGameTimeScale(1);
    RunSeconds(29);
    EXPECT_EQ(boosts.MovementSpeedCoeff(), 2);
    RunSeconds(30);
    EXPECT_EQ(boosts.MovementSpeedCoeff(), 1);
    EXPECT_FALSE(boosts.UseBoost(BoostType::MovementSpeed));
    RunSeconds(2);
    EXPECT_TRUE(boosts.UseBoost(BoostType::MovementSpeed));
}

TEST_F(Boosts, AreOnlyThoseThatTheLevelAndTheModeOffer) {
    for (const bool isExpert : {false, true}) {
        Player::I().SetHighComplexity(isExpert);
        Play();
        EXPECT_EQ(UseAtOnce(BoostType::FreezeTime), isExpert);
        EXPECT_FALSE(UseAtOnce(BoostType::WorkSpeed));
        EXPECT_TRUE(UseAtOnce(BoostType::FreeResources));
        EXPECT_EQ(Wallet(), (ResourcesAmount{.food = 5, .wood = 5, .stone = 5, .gem = 5, .worker = 1}));
    }
}

TEST_F(Boosts, AFreeUpgradeIsInstantAndUsedUpUnlessDisarmed) {
    level.start_condition.house01 = 3;
    Play();
    ASSERT_TRUE(UseAtOnce(BoostType::FreeUpgrade));
    // A second use disarms the boost and returns false. The next use succeeds without a reset, so
    // disarming starts no cool-down.
    EXPECT_FALSE(BoostsManager::I().UseBoost(BoostType::FreeUpgrade));
    Tap(house);
    EXPECT_EQ(Object(house)->GetObjectType(), Obj_House01);

    ASSERT_TRUE(BoostsManager::I().UseBoost(BoostType::FreeUpgrade));
    RunSeconds(5);
    // The first tap spends the upgrade. The limit of 3 leaves room for one more grade, so a boost
    // that stayed armed would show at the second tap.
    for (int tap = 0; tap < 2; ++tap) {
        Tap(house);
        RunFrames(2);
        EXPECT_EQ(Object(house)->GetObjectType(), Obj_House02);
    }
    EXPECT_FALSE(BoostsManager::I().boosts.at(BoostType::FreeUpgrade).isReadyToUse());
}

TEST_F(Boosts, AFreeUpgradeCostsNothingEvenOnASprout) {
    Put(Obj_FiremanHouse01, 1);
    Put(Obj_WaterColumn, 1);
    const int bed = Put(Obj_GardenTree, 2);
    StartWith(3);
    Play();
    ASSERT_TRUE(Work(bed));
    // Taken after the planting, so that only the free upgrade could still change the wallet.
    const ResourcesAmount before = Wallet();

    ASSERT_TRUE(UseAtOnce(BoostType::FreeUpgrade));
    Tap(bed);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Object<GardenTree>(bed)->state, GardenTree::State::tree);
    EXPECT_EQ(Wallet(), before);
}

TEST_F(Boosts, AWorkerOnHisWayHomeFindsTheHouseThatWasUpgradedMeanwhile) {
    level.start_condition.house01 = 2;
    const int pile = Put(Res_Gem, 2);
    Play();
    ASSERT_TRUE(UseAtOnce(BoostType::FreeUpgrade));
    Tap(pile);
    // The pile is gone but its worker is still out, so the upgrade replaces the house he is
    // walking back to.
    ASSERT_TRUE(RunUntil([&] { return !Object(pile); }));

    Tap(house);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_GT(Wallet().gem, 0);
    EXPECT_EQ(Object<House>(house)->freeWorkersCount(), 2);
}

TEST_F(Boosts, AFarmRepairedForFreeIsLeftUnmarked) {
    const int farm = Put(Obj_Farm01, 2, 1);
    Play();
    ASSERT_TRUE(UseAtOnce(BoostType::FreeUpgrade));
    Tap(farm);

    EXPECT_FALSE(Object<Farm>(farm)->isDestroyed);
    EXPECT_FALSE(Object<Farm>(farm)->IsInTaskQueue());
    EXPECT_FALSE(Object(farm)->Object().FindChild("checkmark"));
}

}  // namespace
}  // namespace hearthward
