/*
 * Plays small levels and checks how the things on the map answer to jobs, taps, pauses and game
 * time. A test usually puts objects on the nodes that VillageTest has laid out in a row (square,
 * site, beyond), so that an obstacle at site cuts off beyond, then calls Play, and afterwards
 * finds the objects by the ids that Put returned. Work, Tap and the Run functions move the game
 * on; Wallet, OpenActions and the objects' own fields show what came of it. The village starts
 * with 99 in its wallet, so expected sums are written as offsets from 99. Tests with several cases
 * call LayOutVillage again, which drops the level of the round before.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "framework/app_timer.h"
#include "level_ui/popups/action_panels_manager.h"
#include "level_ui/popups/work_panel.h"
#include "objects/animation/building_animation.h"
#include "objects/animation/building_animation_cycle_part.h"
#include "objects/animation/sprite_overlays.h"
#include "objects/buildings/altar.h"
#include "objects/buildings/farm.h"
#include "objects/buildings/fast_production.h"
#include "objects/buildings/hall.h"
#include "objects/buildings/upgradeable_building.h"
#include "objects/crew/unit.h"
#include "objects/darkness/bonfire_fire.h"
#include "objects/obstacles/catapult.h"
#include "objects/structures/cableway.h"
#include "village_test.h"

namespace hearthward {
namespace {

using enum ObjectType;
using MapObjects = VillageTest;

// Each kind has one picture per stage, in the order in which the stages are worked off. With three
// pictures it takes three jobs, and the road must still be blocked before the third and open after
// it.
TEST_F(MapObjects, BlockTheRoadUntilTheirLastStage) {
    const std::pair<ObjectType, std::vector<std::string>> cases[] = {
        {Obst_Bridge03,
         {"obst_bridge03_left_broken", "obst_bridge03_01_left_broken", "obst_bridge03_02_left_broken"}},
        {Obst_Repeater, {"obst_repeater", "obst_repeater_2", "obst_repeater_3"}},
        {Obst_Gate, {"obst_gate_3", "obst_gate_2", "obst_gate_1"}},
        {Obst_Enemybase03, {"obst_enemybase03", "obst_enemybase02", "obst_enemybase01"}},
    };
    for (const auto& [kind, pictures] : cases) {
        LayOutVillage();
        const int id = Put(kind, site);
        // site - 1 is the node at (-100, 0), made just before site, so the catapult stands on the
        // village's side of the obstacle. Another test here shows a gate's job dealing with a
        // catapult; the other kinds get one too, since the loop treats them alike.
        Put(Obst_Catapult, site - 1);
        Play();
        for (const std::string& picture : pictures) {
            EXPECT_TRUE(IsBlocked(site)) << picture;
            EXPECT_EQ(Object(id)->PlainSpriteName(), picture);
            ASSERT_TRUE(Work(id));
            RunSeconds(1.5f);
        }
        EXPECT_FALSE(IsBlocked(site)) << NameOf(kind);
    }
}

// The house stands at beyond, on the far side of the bridge from the village, so its crew must
// stop on the right of the bridge and not walk across the broken part.
TEST_F(MapObjects, CrewStandsOnTheRoadOnItsOwnSideOfABridge) {
    const int bridge = Put(Obst_Bridge03, site);
    Put(Obj_House02, beyond);
    Play();
    Tap(bridge);
    // Stops the game at the moment when the crew has arrived and the job is still going on. A
    // plain Work would run past it, and the places and the panel could not be seen.
    ASSERT_TRUE(RunUntil([&] { return Object<BaseMapObject>(bridge)->IsAllWorkersArrived(); }));

    int builders = 0;
    for (const Unit* unit : FindAll<Unit>()) {
        // Units without a job may be anywhere and would spoil the check of places.
        if (!unit->HasJob()) continue;
        ++builders;
        EXPECT_GT(unit->Position().x - Object(bridge)->Position().x, 120);
        EXPECT_LT(std::abs(unit->Position().y), 40);
    }
    EXPECT_EQ(builders, 2);
    EXPECT_EQ(FindAll<WorkPanel>().size(), 1);

    ASSERT_TRUE(RunUntilIdle());
    EXPECT_THAT(FindAll<WorkPanel>(), testing::IsEmpty());
}

// A tap on something out of reach opens no action, and a second tap on a pile that a worker is
// already walking to does not take the action back. Compare the market trade below, which is still
// waiting for a worker when it is tapped again.
TEST_F(MapObjects, AreInTheQueueOnlyWhileAnActionIsOpen) {
    const int rock = Put(Obst_Stone01, site);
    const int pile = Put(Res_Food, beyond);
    Play();
    Tap(pile);
    EXPECT_FALSE(Object<BaseMapObject>(pile)->IsInTaskQueue()) << "the rock is in the way";

    ASSERT_TRUE(Work(rock));
    Tap(pile);
    RunFrames(5);
    Tap(pile);
    EXPECT_TRUE(Object<BaseMapObject>(pile)->IsInTaskQueue()) << "a worker has set out";
}

TEST_F(MapObjects, BonfireLightsUpOnASnowLevel) {
    // Belongs to the level's description, so it has to be set before Play builds the level from
    // it.
    level.start_condition.snow = 1;
    const int bonfire = Put(Obst_Bonfire, square, 2, 1);
    const int farPile = Put(Res_Food, site - 1);
    Play();
    RunSeconds(3);
    // The light is there before the bonfire has been worked on; the burning picture comes only
    // with the job below.
    EXPECT_TRUE(Object(bonfire)->Object().FindChild(ZqBonfireFire::kLightTemplate));

    ASSERT_TRUE(Work(bonfire));
    RunSeconds(3);
    EXPECT_THAT(Object(bonfire)->spriteObject->SpriteName(), testing::StartsWith("obst_bonfire_burn"));
    EXPECT_TRUE(Work(farPile));
}

// The first job goes to the catapult: it is whole afterwards, its arrow shows, and the gate still
// stands at 3. The second job brings the gate from 3 to 2.
TEST_F(MapObjects, JobOnAGateRepairsItsBrokenCatapultFirst) {
    const int gate = Put(Obst_Gate, site);
    // The node is joined to square as well as site, so the catapult can be reached although the
    // gate blocks site. In the first test, where the catapult is put without the final 1, the
    // first job already changes the gate.
    const int catapult = Put(Obst_Catapult, Node({100, -250}, {square, site}), 1);
    Play();

    ASSERT_TRUE(Work(gate));
    EXPECT_FALSE(Object<Catapult>(catapult)->IsBroken());
    EXPECT_TRUE(Object<Catapult>(catapult)->Arrow->IsActive());
    EXPECT_EQ(Object(gate)->additionalInfo_1, 3);

    ASSERT_TRUE(Work(gate));
    EXPECT_EQ(Object(gate)->additionalInfo_1, 2);
}

TEST_F(MapObjects, FreedWarriorIsCountedByHisOwnHouseAndKeptThroughItsUpgrade) {
    // The first lodge with room is cut off by a rock, so the warrior goes to the other.
    const int cage = Put(Obst_HumanWarrior, site - 1);
    Put(Obst_Stone01, site);
    const int cutOff = Put(Obj_FiremanHouse01, beyond);
    // Puts the lodge at beyond ahead of the village's own in the list, so that a search in list
    // order meets the unreachable one first. The ids still find the right houses, as they do not
    // depend on the place in the list.
    std::ranges::reverse(level.objects);
    Play();

    ASSERT_TRUE(Work(cage));
    // The job on the cage may be over before the freed man is counted, so the test waits for the
    // wallet before it upgrades the lodge.
    ASSERT_TRUE(RunUntil([] { return Wallet().fireman == 1; }));
    ASSERT_TRUE(Work(lodge));

    EXPECT_EQ(Object<House>(lodge)->level, 3);
    EXPECT_EQ(Object<House>(lodge)->workers.size(), 1);
    // One worker, and he is free: the upgrade has neither dropped him nor counted him twice.
    EXPECT_EQ(Object<House>(lodge)->freeWorkersCount(), 1);
    EXPECT_THAT(Object<House>(cutOff)->workers, testing::IsEmpty());
    EXPECT_EQ(Object<House>(cutOff)->freeWorkersCount(), 0);
}

TEST_F(MapObjects, UpgradeSignFollowsTheWalletAndTheHouseGainsAWorker) {
    const int hut = Put(Obj_House02, site);
    Play();
    // Looks the icon up at each call, so the last check sees the one that the building holds after
    // its upgrade, not one remembered from before.
    const auto sign = [&] { return Object(hut)->Object().Get<UpgradeableBuilding>()->upgradeableIcon; };
    EXPECT_EQ(sign()->SpriteName(), "building_enough_resources_to_upgrade");
    Player::I().DecreaseResources({.wood = 99});
    EXPECT_EQ(sign()->SpriteName(), "building_not_enough_resources_to_upgrade");

    // Gives back what was taken, as the upgrade below has to be paid for.
    Player::I().AddResources({.wood = 99});
    const int workers = Wallet().worker;
    ASSERT_TRUE(Work(hut));
    EXPECT_EQ(Wallet().worker, workers + 1);
    EXPECT_EQ(Object<House>(hut)->workersAtHomeCount(), 3);
    EXPECT_FALSE(sign()->IsEnabled());
}

// The hut's own worker is the one who goes to the rock beyond it, though the village has another
// house with workers. His way out must stop the hut's animation and hide his face, and his return
// must undo both. The lodge, with nobody living in it, is still from the start.
TEST_F(MapObjects, HouseShowsWhoIsAtHomeAndFallsStillWithItsLastWorkerOut) {
    const int hut = Put(Obj_House01, site);
    const int rock = Put(Obst_Stone02, beyond);
    Play();
    const auto isLively = [](int id) { return Object(id)->Object().Get<SpriteOverlays>()->work->IsLive(); };
    const Ref<Sprite> face = Object<House>(hut)->iconUnit.at(0);
    EXPECT_TRUE(isLively(hut));
    EXPECT_FALSE(isLively(lodge));

    Tap(rock);
    RunSeconds(1);
    EXPECT_FALSE(isLively(hut));
    EXPECT_FALSE(face->IsEnabled());

    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(isLively(hut));
    EXPECT_TRUE(face->IsEnabled());
}

TEST_F(MapObjects, MarketShowsItsOfferFirstAndTradesAtTheSecondTap) {
    // The trade set up by 2005 and 1003 costs 5 stone and brings 3 wood, as the wallet shows at
    // the end: 94 and 102.
    const int market = Put(Obj_Hall, site, 2005, 1003);
    const int pile = Put(Res_Food, beyond);
    Play();
    const Ref<SceneObject> panel = Object<Hall>(market)->tradePanel;
    // The two frames let the game take in the tap before the test looks at the panel or taps
    // again.
    const auto tapMarket = [&] {
        Tap(market);
        RunFrames(2);
    };

    tapMarket();
    EXPECT_TRUE(panel->IsActive());
    // Showing the offer is not an order yet, so nothing has joined the queue.
    EXPECT_EQ(OpenActions(), 0);
    ASSERT_TRUE(Work(pile));
    // A job elsewhere closes the offer, and the market forgets the first tap with it. That is why
    // two more taps follow: one to show the offer again, one to accept it.
    EXPECT_FALSE(panel->IsActive());

    tapMarket();
    tapMarket();
    EXPECT_FALSE(panel->IsActive());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Wallet().stone, 99 - 5);
    EXPECT_EQ(Wallet().wood, 99 + 3);
}

// The offer can be read even where the market is cut off. The way is found wanting at the second
// tap, which closes the offer, shows the other panel and opens no action.
TEST_F(MapObjects, MarketThatNoWayLeadsToShowsItsOfferAndThenSaysSo) {
    Put(Obst_Stone03, site);
    const int market = Put(Obj_Hall, beyond, 2005, 1003);
    Play();
    const Ref<SceneObject> panel = Object<Hall>(market)->tradePanel;
    const SceneObject& noWay = *ActionPanelsManager::I().noWayPanel;

    Tap(market);
    RunFrames(2);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(noWay.IsActive());
    Tap(market);
    RunFrames(2);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(noWay.IsActive());
    EXPECT_EQ(OpenActions(), 0);
}

TEST_F(MapObjects, MarketsOfferGoesWhenTheGameIsPaused) {
    const int market = Put(Obj_Hall, site, 2005, 1003);
    Play();
    const Ref<SceneObject> panel = Object<Hall>(market)->tradePanel;
    Tap(market);
    RunFrames(2);
    ASSERT_TRUE(panel->IsActive());

    Press("PauseButton");
    RunSeconds(1);
    EXPECT_FALSE(panel->IsActive());
    Press("ContinueButton");
    RunSeconds(1);
    // Going on with the game does not bring the offer back.
    EXPECT_FALSE(panel->IsActive());

    // And the next tap shows it again.
    Tap(market);
    RunFrames(2);
    EXPECT_TRUE(panel->IsActive());
    // Had the tap from before the pause still counted, this one would have ordered the trade, with
    // the panel closed and one action open.
    EXPECT_EQ(OpenActions(), 0);
}

TEST_F(MapObjects, MarketTradeThatWaitsForAWorkerIsTakenBackByATap) {
    const int market = Put(Obj_Hall, site, 2005, 1003);
    std::vector<int> piles;
    // Three piles at heights -250, 0 and 250, one for each of the village's three workers.
    for (int i = 0; i < 3; ++i) piles.push_back(Put(Res_Food, Node({900, 250.0f * i - 250}, {beyond})));
    Play();
    const Ref<SceneObject> panel = Object<Hall>(market)->tradePanel;
    for (const int pile : piles) Tap(pile);
    RunFrames(2);
    Tap(market);
    RunFrames(2);
    Tap(market);
    RunFrames(2);
    // Three piles and the trade. The price is taken when the order is given, before a worker is
    // free to carry it out, so the stone is already down to 94.
    ASSERT_EQ(OpenActions(), 4);
    EXPECT_EQ(Wallet().stone, 99 - 5);

    // All three workers are out, so the trade waits: a tap takes it back, and nothing pops up later.
    Tap(market);
    RunFrames(2);
    EXPECT_EQ(OpenActions(), 3);
    // Taking the trade back returns the price in full.
    EXPECT_EQ(Wallet().stone, 99);
    ASSERT_TRUE(RunUntilIdle());
    RunFrames(2);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(Wallet().wood, 99);
}

TEST_F(MapObjects, FarmRipensOnGameTimeAndGrowsAgainAfterItsHarvest) {
    const int id = Put(Obj_Farm01, site);
    Play();
    const Ref<Farm> farm = Object<Farm>(id);
    // RunSeconds goes on running frames while game time stands still, so a farm that counted real
    // seconds would ripen here. The scale has to go back to 1 below, or the wait for the harvest
    // would fail.
    AppTimer::I().SetGameTimeScale(0);
    RunSeconds(30);
    EXPECT_FALSE(farm->productionCompleted);

    AppTimer::I().SetGameTimeScale(1);
    ASSERT_TRUE(RunUntil([&] { return farm->productionCompleted; }));
    EXPECT_EQ(farm->PlainSpriteName(), "farm_strawberry");
    ASSERT_TRUE(Work(id));
    EXPECT_GT(Wallet().food, 99);
    EXPECT_FALSE(farm->productionCompleted);
}

TEST_F(MapObjects, MillTurnsUntilItsPileLiesThereAndAHumoristDoublesPaceAndYield) {
    const int id = Put(Obj_Mill03, site);
    Play();
    const Ref<ProductionBuilding> mill = Object<ProductionBuilding>(id);
    const auto isTurning = [&] { return mill->Object().Get<SpriteOverlays>()->work->IsLive(); };
    // Taps the pile, not the mill, and returns how much food it brought. The pile must be there
    // already, as the pointer is followed without a check; both callers wait for it first.
    const auto takeProduct = [&] {
        const int food = Wallet().food;
        Tap(*mill->product);
        EXPECT_TRUE(RunUntil([&] { return Wallet().food > food; }));
        return Wallet().food - food;
    };

    RunSeconds(1);
    EXPECT_TRUE(isTurning());
    ASSERT_TRUE(RunUntil([&] { return mill->product != nullptr; }));
    // Read when the first pile appears, this is the time from the start of the level and so stands
    // for one cycle without a humorist.
    const double plainCycle = AppTimer::I().gameTime;
    EXPECT_FALSE(isTurning());

    // Calls the humorist before the first pile is taken, so that he is on hand for the cycle that
    // follows it.
    Tap(id);
    const int plainYield = takeProduct();
    // Half the plain cycle is the time limit: if the first pile took 20 seconds, the next must lie
    // there within 10.
    ASSERT_TRUE(RunUntil([&] { return mill->product != nullptr; }, static_cast<float>(plainCycle / 2)));
    EXPECT_EQ(takeProduct(), 2 * plainYield);
}

TEST_F(MapObjects, FastProductionEndsTheRunningCycle) {
    const int id = Put(Obj_Mine01, site);
    Play();
    // The component sits on an object of its own and finds the mine by its type. The pile must
    // then appear within 2 seconds.
    CreateObject("hurry").Add<FastProduction>().objectType = Obj_Mine01;
    EXPECT_TRUE(RunUntil([&] { return Object<ProductionBuilding>(id)->product != nullptr; }, 2));
}

TEST_F(MapObjects, AltarMakesItsResourcesInTurnWhileAHumoristPerforms) {
    // The fourth product of the first case is wood again, which shows that the turn starts over
    // after the third.
    const std::pair<int, std::vector<ObjectType>> cases[] = {
        {10203324, {Res_Wood, Res_Stone, Res_Food, Res_Wood}},
        {10203, {Res_Stone, Res_Gem}},  // No resource digit: the default holds.
    };
    for (const auto& [digits, products] : cases) {
        LayOutVillage();
        const int id = Put(Obj_Altar, site, 1, digits);
        Play();
        const Ref<Altar> altar = Object<Altar>(id);
        // Without a performer nothing is made, however long the altar stands there.
        RunSeconds(20);
        EXPECT_FALSE(altar->product);

        for (const ObjectType expected : products) {
            Tap(id);
            ASSERT_TRUE(RunUntil([&] { return altar->product != nullptr; }));
            EXPECT_EQ(altar->product->GetObjectType(), expected);
            ASSERT_TRUE(RunUntilIdle());

            // With its pile lying there, too, the order is manned and comes to an end.
            ASSERT_TRUE(Work(id));
            // Takes the pile away before the next round. Left there, it would end the next wait at
            // once, and the round would check the old product.
            ASSERT_TRUE(Work(altar->product->ObjectID()));
        }
    }
}

TEST_F(MapObjects, PortalsAndCablewaysCarryAWorkerThereAndBack) {
    for (const ObjectType kind : {Obj_Portal, Obj_Cableway}) {
        LayOutVillage();
        const int near = Put(kind, site, 2);
        Put(kind, beyond, 2, 1);
        const int pile = Put(Res_Gem, Node({850, 0}, {beyond}));
        Play();
        // The station at site bars the road to the pile until it has been worked on.
        EXPECT_FALSE(Work(pile));

        ASSERT_TRUE(Work(near));
        // Counted after the job on the station, so that the comparison covers the pile alone.
        const int gems = Wallet().gem;
        EXPECT_TRUE(Work(pile)) << NameOf(kind);
        EXPECT_GT(Wallet().gem, gems);
    }
}

TEST_F(MapObjects, UnpairedStationIsNotPairedWithOneOfTheNextLevel) {
    const int station = Put(Obj_Cableway, site, 2);
    Play();
    // The second Play starts the same level again. A station remembered from the first could now
    // be taken for the partner of this one, which has none.
    Play();
    EXPECT_FALSE(Object<Cableway>(station)->otherPortal);
    EXPECT_TRUE(Work(station));
}

TEST_F(MapObjects, BuildingAnimationRunsItsChainOnGameTimeAndEndsAfterItsRepeats) {
    Play();
    SceneObject& host = CreateObject("host");
    // The host sleeps until its parts, delay and repeats are filled in, so nothing starts on
    // half-set fields.
    host.SetActive(false);
    SceneObject& smoke = host.AddChild("smoke");
    smoke.SetActive(false);
    auto& part = host.Add<BuildingAnimationCyclePart>();
    part.delay = 2;
    part.objectsToEnable = {Ref(smoke)};
    auto& animation = host.Add<BuildingAnimation>();
    animation.cycleParts = {part};
    animation.repeatCount = 2;
    int ends = 0;
    animation.event_finished.Add([&ends] { ++ends; });
    host.SetActive(true);

    animation.Play();
    // With a delay of 2 seconds the smoke must be off at 1.8 and on at 2.2. A pass ends when the
    // part is told to finish, and the next one waits out the whole delay again.
    for (int pass = 0; pass < 2; ++pass) {
        RunSeconds(1.8f);
        EXPECT_FALSE(smoke.IsActive());
        RunSeconds(0.4f);
        EXPECT_TRUE(smoke.IsActive());
        EXPECT_EQ(ends, 0);
        part.Finish();
    }
    // Longer than the delay, so a third pass would have shown the smoke by now.
    RunSeconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(smoke.IsActive());
}

}  // namespace
}  // namespace hearthward
