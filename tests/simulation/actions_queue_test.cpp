/*
 * Plays small levels to follow an order from the tap on an object to its end: the price is taken
 * at the tap, the order waits for free workers, and the price comes back if the order is dropped.
 * The fixture has two layouts to share, one in which an order must wait and one with a gate and a
 * catapult; other tests lay out their own. Objects are put in place before `Play`, and then the
 * tests tap, let frames run and read the wallet, the count of open orders and the blocked nodes.
 */
#include "level_ui/popups/action_panels_manager.h"
#include "objects/buildings/altar.h"
#include "objects/buildings/house.h"
#include "objects/crew/unit.h"
#include "objects/obstacles/catapult.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/task_manager.h"
#include "support/level_test.h"

namespace hearthward {
namespace {

using enum ObjectType;

class ActionQueue : public LevelTest {
protected:
    ActionQueue() { StartWith(20); }

    /// One worker, who is kept busy at a first rock, and a second rock whose order waits for him.
    int OrderThatWaits() {
        Road(3);
        Put(Obj_House01, 1);
        const int first = Put(Obst_Stone02, 0);
        const int second = Put(Obst_Stone02, 2);
        Play();
        Tap(first);
        // Noted after the first rock is paid for, so it is the amount that the wallet must return
        // to when the second order alone is refunded.
        foodBefore = Wallet().food;
        Tap(second);
        EXPECT_LT(Wallet().food, foodBefore);
        EXPECT_EQ(OpenActions(), 2);
        return second;
    }

    /// Two workers and a wizard, a catapult on a side road, and the gate that it faces.
    std::pair<int, int> Siege() {
        Road(3);
        Put(Obj_House02, 0);
        Put(Obj_WizardHouse01, Node({-800, -300}, {0}));
        const int catapult = Put(Obst_Catapult, Node({-400, 350}, {1, 2}), 1);
        return {catapult, Put(Obst_Gate, 2)};
    }

    int foodBefore = 0;
};

TEST_F(ActionQueue, SecondTapRefundsUntilAWorkerSetsOut) {
    const int rock = OrderThatWaits();
    // The order still waits for the worker, who is busy at the first rock, so this tap takes it
    // back.
    Tap(rock);
    EXPECT_EQ(Wallet().food, foodBefore);
    EXPECT_EQ(OpenActions(), 1);
    EXPECT_FALSE(Object(rock)->Object().FindChild("checkmark"));

    ASSERT_TRUE(RunUntilIdle());
    Tap(rock);
    // Now the worker is free, and these frames let him set out; the next tap then gives nothing
    // back, and the rock is cleared.
    RunFrames(2);
    Tap(rock);
    EXPECT_LT(Wallet().food, foodBefore);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(Object(rock));
}

TEST_F(ActionQueue, RefundsAWaitingOrderWhoseTargetIsGone) {
    // The rock goes while its order waits. The queue notices in the frames that follow, returns
    // the price and keeps the first order open.
    Destroy(Object(OrderThatWaits())->Object());
    RunFrames(2);
    EXPECT_EQ(Wallet().food, foodBefore);
    EXPECT_EQ(OpenActions(), 1);
}

TEST_F(ActionQueue, RefusesAnEleventhWaitingOrder) {
    Put(Obj_House01, Node({0, -300}));
    std::vector<int> rocks;
    // The rocks stand side by side, each on a branch of its own from node 0, so none bars the way
    // to another and the limit alone can refuse a tap.
    for (int i = 0; i < 12; ++i) rocks.push_back(Put(Obst_Stone01, Node({-900 + 160 * i, 200}, {0})));
    Play();

    for (const int rock : rocks) Tap(rock);
    // One order has the worker and ten wait, which makes eleven. At one food each they leave 20 -
    // 11 = 9, so the twelfth tap cost nothing.
    EXPECT_EQ(OpenActions(), 11);
    EXPECT_FALSE(ActionsQueueManager::I().HasAction(Object(rocks.back())));
    EXPECT_EQ(Wallet().food, 20 - 11);
}

TEST_F(ActionQueue, MansAJobFromTheNearestHouses) {
    Road(5);
    const int far = Put(Obj_House01, 0);
    const int middle = Put(Obj_House01, 1);
    const int near = Put(Obj_House01, 2);
    const int boulder = Put(Obst_Stone03, 4);
    Play();

    Tap(boulder);
    RunFrames(2);
    // The boulder takes two workers and each house has one. It lies at node 4, so the houses at
    // nodes 2 and 1 send theirs, and the one at node 0 keeps its own.
    EXPECT_TRUE(Object<House>(far)->haveFreeWorkers());
    EXPECT_FALSE(Object<House>(middle)->haveFreeWorkers());
    EXPECT_FALSE(Object<House>(near)->haveFreeWorkers());

    // The mark stays until the whole crew is there.
    const SceneObject& site = Object(boulder)->Object();
    ASSERT_TRUE(site.FindChild("checkmark_circle"));
    // `site` refers into the boulder and may be read only while that stands. The job's end removes
    // it, so the check after `RunUntilIdle` asks the node instead.
    ASSERT_TRUE(RunUntil([&] { return !site.FindChild("checkmark"); }));
    EXPECT_TRUE(Object<BaseMapObject>(boulder)->IsAllWorkersArrived());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(IsBlocked(4));
}

TEST_F(ActionQueue, OneUnitGivingUpEndsTheJobForItsWholeCrew) {
    Road(3);
    const int house = Put(Obj_House02, 0);
    const int boulder = Put(Obst_Stone03, 2);
    Play();
    const ResourcesAmount before = Wallet();

    Tap(boulder);
    ASSERT_TRUE(RunUntil([&] { return Object<BaseMapObject>(boulder)->IsAllWorkersArrived(); }));
    // Called once the whole crew is at the boulder, so that the other worker has to be stopped in
    // the middle of the job.
    ActionsQueueManager::I().WorkerCancelledWork(Object<House>(house)->workers[0],
                                                 ActionType::Act_Obst_Remove, Object(boulder));
    ASSERT_TRUE(RunUntilIdle());
    // Time enough for a worker left behind to finish the job, or for a second refund to show up in
    // the wallet.
    RunSeconds(10);
    EXPECT_EQ(Wallet(), before);
    EXPECT_TRUE(IsBlocked(2));

    // The same boulder can be ordered again and cleared, which needs both workers to be free once
    // more.
    ASSERT_TRUE(Work(boulder));
    EXPECT_FALSE(IsBlocked(2));
}

TEST_F(ActionQueue, RefusedTapsWarnAndCostNothing) {
    Road(4);
    Put(Obj_House01, 0);
    Put(Obj_FiremanHouse01, Node({-800, -350}, {0}));
    const int needsTwo = Put(Obst_Stone03, 1);
    const int behindIt = Put(Obst_Stone01, 2);
    const int fire = Put(Obst_Fire, Node({-800, 350}, {0}));
    Play();
    Wallet().fireman = 1;
    // Taken after the wallet is set by hand, so that the comparison at the end shows what the taps
    // cost and nothing else.
    const ResourcesAmount before = Wallet();
    const ActionPanelsManager& warnings = ActionPanelsManager::I();

    Tap(needsTwo);
    EXPECT_FALSE(warnings.IsCanShowInfo(*Object<BaseMapObject>(needsTwo)));
    // Checked while it is still closed, so that the last tap is known to be the one that opens it.
    // The three taps fail for three reasons: too few workers, no well for the fire, and a boulder
    // in the way.
    EXPECT_FALSE(warnings.noWayPanel->IsActive());
    Tap(fire);
    EXPECT_TRUE(warnings.noWellPanel->IsActive());
    Tap(behindIt);
    EXPECT_TRUE(warnings.noWayPanel->IsActive());

    EXPECT_EQ(OpenActions(), 0);
    EXPECT_EQ(Wallet(), before);
}

TEST_F(ActionQueue, ABeastOutOfReachAsksForALodgeOnlyWhereThereIsNone) {
    Road(3);
    Put(Obst_Stone01, 1);
    const int beast = Put(Obst_Enemy_Wolf, 2);
    // The second round plays the same layout with a lodge added. The rock at node 1 bars the way
    // in both, so the lodge alone decides whether the panel for a closed road opens.
    for (const bool hasLodge : {false, true}) {
        if (hasLodge) Put(Obj_FiremanHouse01, 0);
        Play();
        Wallet().fireman = 1;

        Tap(beast);
        EXPECT_FALSE(ActionPanelsManager::I().IsCanShowInfo(*Object<BaseMapObject>(beast)));
        EXPECT_EQ(ActionPanelsManager::I().noWayPanel->IsActive(), hasLodge);
    }
}

TEST_F(ActionQueue, AnOrderOnAGateRepairsItsBrokenCatapultAndCloses) {
    const auto [catapult, gate] = Siege();
    AddTask(TaskType::remove_catapult, 1);
    // Two are asked for where one gate stands, so this task stays open when the gate falls and the
    // level is not won before the last checks.
    AddTask(TaskType::remove_gate, 2);
    Play();

    ASSERT_TRUE(Work(gate));
    // The first order on the gate went into repairing the catapult, which counts for the first
    // task; the gate has not been hit yet.
    EXPECT_FALSE(Object<Catapult>(catapult)->IsBroken());
    EXPECT_EQ(TaskManager::I().taskHaveAmount[0], 1);

    // The gate is checked before each shot, so it must still stand after the repair and after the
    // first two shots, and fall to the third.
    for (int shot = 0; shot < 3; ++shot) {
        EXPECT_TRUE(IsBlocked(2));
        EXPECT_EQ(TaskManager::I().taskHaveAmount[1], 0);
        ASSERT_TRUE(Work(gate));
    }
    EXPECT_FALSE(IsBlocked(2));
    EXPECT_EQ(TaskManager::I().taskHaveAmount[1], 1);
}

TEST_F(ActionQueue, AGateWithoutACatapultRefusesTheTap) {
    Road(3);
    Put(Obj_WizardHouse01, 0);
    const int gate = Put(Obst_Gate, 2);
    Play();
    const ResourcesAmount before = Wallet();

    Tap(gate);
    EXPECT_EQ(OpenActions(), 0);
    EXPECT_EQ(Wallet(), before);
}

TEST_F(ActionQueue, AnAltarWhosePileLiesThereStillGetsAHumorist) {
    Road(3);
    Put(Obj_HumoristHouse01, 0);
    const int altar = Put(Obj_Altar, 2, 1);
    Play();
    ASSERT_TRUE(Work(altar));
    // Waits for the pile to lie at the altar and leaves it there, so that the second order is
    // given with the product still in place.
    ASSERT_TRUE(RunUntil([&] { return Object<Altar>(altar)->product != nullptr; }));

    EXPECT_TRUE(Work(altar));
}

}  // namespace
}  // namespace hearthward
