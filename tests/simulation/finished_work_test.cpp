/*
 * Follows jobs to their end and checks what they leave behind: the task count, the replaced
 * building, the traded or found goods, the reopened road and the freed warriors. Each test
 * describes roads and objects by node, calls Play, and then orders jobs with Work or Tap. The ids
 * returned by Put stay valid when an upgrade swaps the object, so Object(id) leads to the new
 * building. Every test starts from a stock of 50.
 */
#include <algorithm>
#include <map>

#include "objects/buildings/house.h"
#include "objects/buildings/production_building.h"
#include "objects/crew/fireman.h"
#include "objects/obstacles/obstacle.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/task_manager.h"
#include "support/level_test.h"

namespace hearthward {
namespace {

using enum ObjectType;

class FinishedWork : public LevelTest {
protected:
    FinishedWork() { StartWith(50); }

    /// A cage at the node, and a wizard at node 0 to open it.
    int PutCage(int node) {
        // The exchange returns the old flag, so only the first cage of a test brings the wizard's
        // house. That house gets a node of its own linked to node 0, which has to exist by then.
        if (!std::exchange(hasWizard, true)) Put(Obj_WizardHouse01, Node({-800, -350}, {0}));
        return Put(Obst_HumanWarrior, node);
    }

    bool hasWizard = false;
};

TEST_F(FinishedWork, RestoresEachStructureOnceAndCountsItForItsTask) {
    struct Case {
        ObjectType type;
        TaskType task;
        int info1 = 0;
    };
    const Case cases[] = {
        {Obj_Statue, TaskType::build_statue},        {Obj_Castle, TaskType::restore_castle},
        {Obj_Wharf, TaskType::restore_wharf},        {Obj_FishNet, TaskType::restore_net},
        {Obj_Stoneheadge, TaskType::build_megalith}, {Obj_DeadTree, TaskType::restore_tree},
        {Obj_MagicTree, TaskType::take_seed},        {Obj_Altar, TaskType::restore_altar},
        {Obj_Behives, TaskType::restore_beehive},    {Obj_WaterColumn, TaskType::restore_well, 1},
        {Obj_Farm03, TaskType::restore_farm, 1},
    };
    for (const auto& [type, task, info1] : cases) {
        SCOPED_TRACE(NameOf(type));
        // Emptying the description drops the road and objects of the last case, and the stock with
        // them, which is why StartWith is repeated.
        level = {};
        StartWith(50);
        Road(3);
        Put(Obj_House03, 0);
        Put(Obj_WizardHouse01, 1);
        const int structure = Put(type, 2, info1, 1);
        // One structure cannot meet a goal of 2, so the task is still open when the count is read.
        AddTask(task, 2);
        Play();

        ASSERT_TRUE(Work(structure));
        EXPECT_EQ(TaskManager::I().taskHaveAmount[0], 1);
        EXPECT_EQ(GameLogicManager::I().GetAvailableAction(Object(structure)), ActionType::Act_None);
    }
}

TEST_F(FinishedWork, AnUpgradedWorkshopKeepsItsPileAndWhereItsPilesLand) {
    Road(3);
    Put(Obj_House01, 0);
    const int mill = Put(Obj_BuildingPlace, 2, 1);
    // Allows the mill two grades: the first job builds it on the empty place, the second upgrades
    // it.
    level.start_condition.mill01 = 2;
    Play();
    const auto hasPile = [&] { return Object<ProductionBuilding>(mill)->product != nullptr; };

    ASSERT_TRUE(Work(mill));
    ASSERT_TRUE(RunUntil(hasPile));
    // The Ref tests false once the pile is destroyed, so it tells the old pile from a new one
    // after the upgrade and after the tap.
    const Ref<BaseObject> pile = Object<ProductionBuilding>(mill)->product;
    const Vec2 place = pile->Position();

    ASSERT_TRUE(Work(mill));
    EXPECT_EQ(Object(mill)->GetObjectType(), Obj_Mill02);
    ASSERT_TRUE(pile);
    EXPECT_EQ(Object<ProductionBuilding>(mill)->product, pile);

    // The level allows no third grade.
    EXPECT_EQ(GameLogicManager::I().GetTapAction(Object(mill)), ActionType::Act_Obj_SpeedUpProduction);

    Tap(*pile);
    // Waiting for hasPile alone could end at once, on the old pile.
    ASSERT_TRUE(RunUntil([&] { return !pile && hasPile(); }));
    EXPECT_LT(glm::distance(Vec2(Object<ProductionBuilding>(mill)->product->Position()), place), 1);
}

TEST_F(FinishedWork, AnUpgradedHouseKeepsItsWorkerAndGainsOne) {
    Road(2);
    const int house = Put(Obj_House01, 0);
    level.start_condition.house01 = 3;
    Play();
    const Ref<Unit> builder = Object<House>(house)->workers[0];

    ASSERT_TRUE(Work(house));
    // Exactly one entry: the replaced house must leave the list when the new one enters it.
    EXPECT_THAT(ObjectsManager::I().HousesList(), testing::ElementsAre(Object<House>(house)));
    EXPECT_EQ(Object<House>(house)->workers[0], builder);
    EXPECT_EQ(Object<House>(house)->freeWorkersCount(), 2);
    EXPECT_EQ(Wallet().worker, 2);
}

TEST_F(FinishedWork, MendedHivesCallHomeOnlyTheirOwnBees) {
    Road(4);
    Put(Obj_House01, 0);
    // The last number ties bees to hives. The swarm at node 2 shares the 2 of these hives and
    // leaves, while the one at node 3 carries a 1 and goes on blocking.
    const int hives = Put(Obj_Behives, 1, 0, 2);
    Put(Obst_Bees, 2, 0, 2);
    Put(Obst_Bees, 3, 0, 1);
    Play();

    ASSERT_TRUE(Work(hives));
    EXPECT_FALSE(IsBlocked(2));
    EXPECT_TRUE(IsBlocked(3));
}

TEST_F(FinishedWork, AMarketTradesOnce) {
    Road(3);
    Put(Obj_House01, 0);
    // The wallet shows what the two numbers mean: 2005 takes five stone (50 - 5 = 45) and 1003
    // gives three wood (50 + 3 = 53).
    const int market = Put(Obj_Hall, 2, 2005, 1003);
    Play();

    // The market is ordered a second time while the first order is two frames old; a second trade
    // would leave 56 wood and 40 stone.
    Tap(market);
    RunFrames(2);
    ASSERT_TRUE(Work(market));
    EXPECT_EQ(Wallet(), (ResourcesAmount{.food = 50, .wood = 53, .stone = 45, .gem = 50, .worker = 1}));
}

TEST_F(FinishedWork, ATrouvailleIsWorthThreeFiveOrSevenOfOneGoodOrNothing) {
    Road(1);
    Play();
    std::map<int, int> finds;
    ResourcesAmount total;
    for (int find = 0; find < 1000; ++find) {
        Wallet().Clear();
        GameLogicManager::I().AddRewardForTrouvaille(nullptr);
        // With the wallet cleared before each find, the largest of the four amounts is the size of
        // that find, and 0 means that nothing was found.
        ++finds[std::max({Wallet().food, Wallet().wood, Wallet().stone, Wallet().gem})];
        total.AddResources(Wallet());
    }
    // The finds are random, so the counts get a margin. For 500 in 1000 the standard deviation is
    // about 16, and 70 is more than four times that, so a chance failure is rare.
    const auto about = [](int count) {
        return testing::AllOf(testing::Gt(count - 70), testing::Lt(count + 70));
    };
    using testing::Pair;
    // ElementsAre also demands that no other size occurs, as each size has its own key in the map.
    EXPECT_THAT(finds, testing::ElementsAre(Pair(0, about(100)), Pair(3, about(500)), Pair(5, about(250)),
                                            Pair(7, about(150))));
    EXPECT_GT(std::min({total.food, total.wood, total.stone, total.gem}), 0);
    EXPECT_FALSE(total.haveWorkers());
}

TEST_F(FinishedWork, APileCannotBeOrderedAgainWhileItShrinks) {
    Road(2);
    Put(Obj_House02, 0);
    const int pile = Put(Res_Wood, 1);
    Play();
    // Read while the pile is at rest, because the later click has to hit the same place on the
    // screen without asking the object for it.
    const Vec2 spot = ScreenPosition(Object(pile)->Object());

    Tap(pile);
    ASSERT_TRUE(RunUntil([] { return OpenActions() == 0; }));
    Click(spot);
    EXPECT_EQ(OpenActions(), 0);
}

TEST_F(FinishedWork, AFreedWarriorJoinsOneHouseAndOpensAFern) {
    Road(4);
    // This node has no links, so no warrior can reach the house and it has to stay empty although
    // it has room.
    const int cutOff = Put(Obj_FiremanHouse01, Node({400, 350}));
    const int own = Put(Obj_FiremanHouse01, 0);
    const int cage = PutCage(1);
    const int fern = Put(Obst_Fern01, 3);
    Play();

    ASSERT_TRUE(Work(cage));
    ASSERT_TRUE(RunUntil([] { return Wallet().fireman == 1; }));
    EXPECT_EQ(Object<House>(own)->freeWorkersCount(), 1);
    EXPECT_TRUE(Object<House>(cutOff)->workers.empty());

    ASSERT_TRUE(Work(fern));
    EXPECT_TRUE(Object<Obstacle>(fern)->IsOpened());
    EXPECT_FALSE(IsBlocked(3));
}

TEST_F(FinishedWork, AWaitingWarriorWalksHomeOnceAKrakenIsGone) {
    Road(3);
    Put(Obj_FiremanHouse01, 0);
    // Stands between the two houses. The first warrior fills the house at node 0, and the second
    // has to wait because the free one at node 2 is cut off.
    const int kraken = Put(Obst_Waterlily, 1, 1);
    Put(Obj_FiremanHouse01, 2);
    const int cages[] = {PutCage(Node({-500, 350}, {0})), PutCage(Node({-400, -350}, {0}))};
    Play();
    for (const int cage : cages) ASSERT_TRUE(Work(cage));
    RunSeconds(10);
    ASSERT_EQ(Wallet().fireman, 1);

    ASSERT_TRUE(Work(kraken));
    EXPECT_TRUE(RunUntil([] { return Wallet().fireman == 2; }));
}

TEST_F(FinishedWork, WaitingWarriorsWalkHomeOnceTheWayIsCleared) {
    Road(3);
    Put(Obj_House01, 0);
    // The pile blocks node 1, the only way to the warriors' house, so both of them wait until it
    // is gathered.
    const int pile = Put(Res_Food, 1);
    const int house = Put(Obj_FiremanHouse02, 2);
    const int cages[] = {PutCage(Node({-500, 350}, {0})), PutCage(Node({-400, -350}, {0}))};
    Play();

    for (const int cage : cages) ASSERT_TRUE(Work(cage));
    RunSeconds(10);
    EXPECT_EQ(Wallet().fireman, 0);

    ASSERT_TRUE(Work(pile));
    ASSERT_TRUE(RunUntil([] { return Wallet().fireman == 2; }));
    EXPECT_EQ(Object<House>(house)->workers.size(), 2u);
}

}  // namespace
}  // namespace hearthward
