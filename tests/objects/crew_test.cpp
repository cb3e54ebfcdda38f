/*
 * Plays short levels in simulated time and checks how crews carry out jobs, from the order to the
 * homecoming. A test lays roads and nodes, puts objects on them and calls Play; then Member gives
 * the units of a house, Tap orders work and the Run helpers advance the game to a state or a
 * condition. Results are read from animation states, positions and the wallet. Node numbers follow
 * the order of creation, and a road without coordinates starts at x -800 and goes on in steps of
 * 320.
 */
#include "framework/app_timer.h"
#include "framework/strings.h"
#include "objects/buildings/production_building.h"
#include "objects/crew/fireman.h"
#include "objects/crew/humorist.h"
#include "objects/structures/cableway.h"
#include "objects/structures/water_column.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"
#include "walker_test.h"

namespace hearthward {
namespace {

using testing::StartsWith;

class Crew : public WalkerTest {
protected:
    /// A table of these rows alone: jesters, workers, shamans, wardens, four costs, seconds, four rewards.
    void UseTable(const std::string& rows) {
        // Spaces become column breaks, so a cell cannot hold a space itself. In "act_remove_fern01
        // 0 0 0 1 0 0 0 0 3 0 3 0 0" the 1 asks for one warden, the first 3 is the seconds and the
        // last 3 the wood, second among the rewards.
        WriteData("Config/config.tsv", "action\n" + ReplaceAll(rows, " ", "\t") + "\n");
    }
};

TEST_F(Crew, AWorkerSwingsHisToolAndCarriesTheRewardHome) {
    Road(3);
    const int house = Put(Obj_House01, 0);
    const int rock = Put(Obst_Stone02, 2);
    Play();
    Unit& worker = Member(house);

    Tap(rock);
    RunSeconds(0.3f);
    EXPECT_THAT(Picture(worker), StartsWith("worker/Run/e"));
    ASSERT_TRUE(RunUntilState(worker, "Pet_Pick"));
    // Running again, he has the stone with him, hence the other picture, but the wallet changes
    // only once he is home. The direction part stays e although he now heads for the lower x.
    ASSERT_TRUE(RunUntilState(worker, "Run"));
    RunFrames(2);
    EXPECT_THAT(Picture(worker), StartsWith("worker_carry/Run/e"));
    EXPECT_FALSE(worker.IsFree());
    EXPECT_EQ(Wallet().stone, kPlenty);

    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Wallet().stone, kPlenty + 2);
    EXPECT_FALSE(worker.Object().IsActive());
}

TEST_F(Crew, AWalkerKeepsToTheRoadAndToItsPaceThroughSlowFrames) {
    Road(2, {-800, 0}, {330, 0});
    Road(3, {-470, 130}, {0, 130});
    Join(1, 2);
    const int house = Put(Obj_House01, 0);
    const int pile = Put(Res_Food, 4);
    Play();
    const Unit& worker = Member(house);

    // 200 units a frame.
    AppTimer::I().SetGameTimeScale(24);
    Tap(pile);
    // The first frame covers 200 of the 330 units to the corner. The next uses 130 to reach x -470
    // and spends the other 70 on the second road, so a slow frame neither cuts the corner nor
    // loses distance.
    ASSERT_TRUE(RunUntil([&] { return worker.Position().x > -800; }));
    EXPECT_NEAR(worker.Position().x, -600, 0.1);
    RunFrames();
    EXPECT_NEAR(worker.Position().x, -470, 0.1);
    EXPECT_NEAR(worker.Position().y, 70, 0.1);
}

TEST_F(Crew, APauseParksTheWorkAndAUnitSentMeanwhileRunsAfterIt) {
    Road(5);
    const int house = Put(Obj_House02, 2);
    const int rock = Put(Obst_Stone02, 3);
    const int pile = Put(Res_Food, 0);
    Play();
    const Animator& first = *Member(house, 0).animator;
    const Unit& second = Member(house, 1);

    Tap(rock);
    ASSERT_TRUE(RunUntilState(Member(house), "Pet_Pick"));
    RunSeconds(0.2f);
    const float swing = first.NormalizedTime();
    AppTimer::I().SetGameTimeScale(0);
    // An order given during the pause is accepted and counts as open, but the second unit stands
    // idle at node 2, x -160.
    Tap(pile);
    RunSeconds(10);
    EXPECT_EQ(first.State(), "idle");
    EXPECT_EQ(second.animator->State(), "idle");
    EXPECT_EQ(second.Position().x, -160);
    EXPECT_EQ(OpenActions(), 2);

    AppTimer::I().SetGameTimeScale(1);
    // No frame runs between the change of scale and these checks, so both units must resume within
    // the call itself, the first at the same point of its swing.
    EXPECT_EQ(first.State(), "Pet_Pick");
    EXPECT_FLOAT_EQ(first.NormalizedTime(), swing);
    EXPECT_EQ(second.animator->State(), "Run");
    EXPECT_TRUE(RunUntilIdle());
}

TEST_F(Crew, AStunHoldsAWorkerForFiveSeconds) {
    Road(4);
    const int house = Put(Obj_House01, 0);
    const int pile = Put(Res_Food, 3);
    Play();
    Unit& worker = Member(house);
    Tap(pile);
    RunSeconds(0.5f);

    worker.StopBeforeStun();
    worker.DoStun();
    const float x = worker.Position().x;
    // Stops just short of the five seconds, so he must still be on the spot. The job outlives the
    // stun, as the food delivered later shows.
    RunSeconds(4.8f);
    EXPECT_EQ(worker.Position().x, x);
    EXPECT_EQ(worker.animator->State(), "Stun");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Wallet().food, kPlenty + 2);
}

TEST_F(Crew, WithNoFreeWorkPointAUnitWorksOnTheNode) {
    Road(3);
    const int house = Put(Obj_House01, 0);
    const int rock = Put(Obst_Stone02, 2);
    Play();
    // With no point left beside the rock, the unit has to use node 2 itself, at x -800 + 2 * 320 =
    // -160.
    Object<BaseMapObject>(rock)->workPoints.clear();

    Tap(rock);
    ASSERT_TRUE(RunUntilState(Member(house), "Pet_Pick"));
    EXPECT_EQ(Member(house).Position().x, -160);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(IsBlocked(2));
}

TEST_F(Crew, AWalkerJumpsBetweenPortalsButNotToOneThatHeOnlyPasses) {
    // A branch leads from node 1 to 3 and 4. The portals at 1 and 3 are some 1140 units apart; the
    // near pile lies on the road past the first, the far pile beyond the second.
    Road(3, {-800, 0}, {300, 0});
    Node({600, 300}, {1});
    Node({850, 300}, {3});
    const int house = Put(Obj_House01, 0);
    Put(Obj_WizardHouse01, Node({-800, -300}, {0}));
    const int portal = Put(Obj_Portal, 1, 1);
    Put(Obj_Portal, 3, 1);
    const int near = Put(Res_Food, 2);
    const int far = Put(Res_Wood, 4);
    Play();
    ASSERT_TRUE(Work(portal));

    const auto jumpsTo = [&](int pile) {
        int jumps = 0;
        Vec2 last = Member(house).Position();
        Tap(pile);
        EXPECT_TRUE(RunUntil([&] {
            const Vec2 now = Member(house).Position();
            // The exchange returns the previous frame's position and stores the new one. A walker
            // covers about 8 units a frame at normal speed, so a step of over 100 is a jump.
            jumps += glm::distance(std::exchange(last, now), now) > 100;
            // Waiting for the homecoming counts both ways, so the far pile gives 2.
            return OpenActions() == 0 && Member(house).isAtHome;
        }));
        return jumps;
    };
    EXPECT_EQ(jumpsTo(near), 0);
    EXPECT_EQ(jumpsTo(far), 2);
}

TEST_F(Crew, AUnitCalledOffInACabinGetsOffWhereHeWentInAndGoesHomeFromThere) {
    Road(4);
    const int house = Put(Obj_House01, 0);
    const int station = Put(Obj_Cableway, 1, 2);
    Put(Obj_Cableway, 2, 2, 1);
    const int pile = Put(Res_Wood, 3);
    Play();
    Object<Cableway>(station)->Restore();
    Unit& worker = Member(house);

    Tap(pile);
    ASSERT_TRUE(RunUntil([&] { return worker.isRunPaused; }));
    ActionsQueueManager::I().WorkerCancelledWork(&worker, worker.currentAction, Object(pile));
    EXPECT_TRUE(worker.modelTransform->IsActive());
    // The greatest x on the way home must be that of the first station; getting off at the far
    // one, or somewhere along the cable, would exceed it.
    float farthest = worker.Position().x;
    ASSERT_TRUE(RunUntil([&] {
        farthest = std::max(farthest, worker.Position().x);
        return worker.isAtHome;
    }));
    EXPECT_FLOAT_EQ(farthest, Object(station)->Position().x);
    EXPECT_EQ(Wallet().wood, kPlenty);
}

TEST_F(Crew, FiremenTakeTurnsAtTheWellAndCarryItsWaterToTheFire) {
    Road(3);
    const int house = Put(Obj_FiremanHouse02, 0);
    const int well = Put(Obj_WaterColumn, Node({-480, 250}, {1}), 0, 1);
    const int fires[] = {Put(Obst_Fire, 2), Put(Obst_Fire, Node({-480, -350}, {1}))};
    Play();
    Lodge(house, 2);

    for (const int fire : fires) Tap(fire);
    ASSERT_TRUE(RunUntil([&] { return Picture(Member(house)).starts_with("fireman_water/Run"); }));
    // With the first fireman already carrying water, the second must be the only one in the queue.
    EXPECT_THAT(Object<WaterColumn>(well)->queue, testing::ElementsAre(&Member(house, 1)));
    ASSERT_TRUE(RunUntilState(Member(house), "runVedro"));
    ASSERT_TRUE(RunUntilIdle());
    for (const int fire : fires) EXPECT_FALSE(Object(fire));
}

TEST_F(Crew, AFiremanWhoFindsNoWellGivesUpAndIsRefunded) {
    Road(4);
    const int house = Put(Obj_FiremanHouse01, 0);
    const int well = Put(Obj_WaterColumn, 1, 0, 1);
    const int fire = Put(Obst_Fire, 3);
    Play();
    Lodge(house);

    GameLogicManager::I().SelectObject(Object(fire));
    // The job has to be accepted before the well goes, or the full wallet would prove nothing
    // about a refund.
    ASSERT_EQ(OpenActions(), 1);
    Object<WaterColumn>(well)->isDestroyed = true;
    ASSERT_TRUE(RunUntilIdle(5));
    EXPECT_EQ(Wallet().food, kPlenty);
    EXPECT_TRUE(Member(house).IsFree());
}

TEST_F(Crew, AFiremanWhoIsSentOnKeepsWhatHeHasEarned) {
    UseTable("act_remove_fern01 0 0 0 1 0 0 0 0 3 0 3 0 0");
    Road(3);
    const int house = Put(Obj_FiremanHouse01, 1);
    const int ferns[] = {Put(Obst_Fern01, 0), Put(Obst_Fern01, 2)};
    Play();
    Lodge(house);
    int homecomings = 0;
    Member(house).unitReturnedHome_event.Add([&] { ++homecomings; });

    for (const int fern : ferns) Tap(fern);
    ASSERT_TRUE(RunUntilIdle());
    // The house stands between the two ferns, yet he may report home only once. The 3 wood of the
    // first fern must survive being sent on, which makes 6 with the second.
    EXPECT_EQ(homecomings, 1);
    EXPECT_EQ(Wallet().wood, kPlenty + 6);
    EXPECT_FALSE(IsBlocked(0) || IsBlocked(2));
}

TEST_F(Crew, AUnitSentOnFromAHalfBeatenBeastGoesRoundItNotThroughIt) {
    Road(4);
    const int house = Put(Obj_FiremanHouse01, 0);
    const int wolf = Put(Obst_Enemy_Wolf, 2);
    const int fern = Put(Obst_Fern01, 3);
    // The inner node is created first, so the detour runs from node 0 by 4 and 5 to the fern at 3,
    // while the straight road leads through the wolf at 2.
    Node({160, 400}, {Node({-800, 400}, {0}), 3});
    Play();
    Lodge(house);

    // Two blasts in a row, so that the second job starts at the wolf.
    Tap(wolf);
    ASSERT_TRUE(RunUntilState(Member(house), "honk"));
    ASSERT_TRUE(RunUntil([] { return OpenActions() == 0; }));
    GameLogicManager::I().SelectObject(Object(wolf));
    ASSERT_TRUE(RunUntilState(Member(house), "honk"));
    Tap(fern);

    // A path through the wolf would bring this close to 0. Measuring stops when the fern job is
    // done, before the walk home.
    float nearest = 1000;
    ASSERT_TRUE(RunUntil([&] {
        nearest = std::min(nearest, glm::length(Vec2(Member(house).Position() - Object(wolf)->Position())));
        return OpenActions() == 0;
    }));
    EXPECT_TRUE(IsBlocked(2));
    EXPECT_FALSE(IsBlocked(3));
    EXPECT_GT(nearest, 100);
}

TEST_F(Crew, AFiremanWhoIsCalledOffLeavesTheWellToTheNextInLine) {
    Road(3);
    const int house = Put(Obj_FiremanHouse02, 0);
    const int well = Put(Obj_WaterColumn, Node({-480, 250}, {1}), 0, 1);
    const int fires[] = {Put(Obst_Fire, 2), Put(Obst_Fire, Node({-480, -350}, {1}))};
    Play();
    Lodge(house, 2);

    for (const int fire : fires) Tap(fire);
    // Calling him off while the bucket is out catches him in the middle of using the well. The
    // second fire can be put out only if his place is given up.
    ASSERT_TRUE(RunUntil([&] { return Object<WaterColumn>(well)->bucket->IsActive(); }));
    ActionsQueueManager::I().WorkerCancelledWork(&Member(house), ActionType::Act_Obst_Remove,
                                                 Object(fires[0]));
    ASSERT_TRUE(RunUntilIdle(20));
    EXPECT_TRUE(Object(fires[0]));
    EXPECT_FALSE(Object(fires[1]));
    for (const WorkPoint* point : Object<WaterColumn>(well)->workPoints) EXPECT_TRUE(point->IsFree());
}

TEST_F(Crew, WarriorsWithNoWayHomeMoveInOneAfterAnotherOnceItIsCleared) {
    Road(5);
    const int home = Put(Obj_FiremanHouse02, 0);
    // The rock cuts the fireman house off from both cages. The wizard house and the worker house
    // lie on the cages' side of it, so the cages and later the rock can still be worked.
    const int rock = Put(Obst_Stone01, 1);
    const int cages[] = {Put(Obst_HumanWarrior, 4), Put(Obst_HumanWarrior, Node({160, -300}, {3}))};
    Put(Obj_WizardHouse01, 3);
    Put(Obj_House01, Node({-160, 300}, {2}));
    Play();

    for (const int cage : cages) ASSERT_TRUE(Work(cage));
    RunSeconds(5);
    EXPECT_EQ(Wallet().fireman, 0);
    ASSERT_TRUE(Work(rock));
    EXPECT_EQ(Object<House>(home)->workersAtHomeCount(), 2);
}

TEST_F(Crew, AWizardStretchesOneCastOverTheJob) {
    // Pairs of the time in the table and the seconds expected: a 0 in the table falls back on the
    // time from GameConsts.
    const std::pair<int, float> cases[] = {{8, 8},
                                           {0, GameConsts::GetActionTime(ActionType::Act_Obst_Remove)}};
    Road(3);
    const int house = Put(Obj_WizardHouse01, 0);
    const int troll = Put(Obst_Troll, 2);
    for (const auto& [tableTime, seconds] : cases) {
        UseTable("act_kill_monster04 0 0 1 0 0 0 0 0 " + std::to_string(tableTime) + " 0 0 0 0");
        Play();
        Tap(troll);
        ASSERT_TRUE(RunUntilState(Member(house), "druidCast"));
        RunSeconds(seconds / 2);
        // Half the time must show half the cast, for instance 4 of 8 seconds at 0.5, so the
        // animation is stretched and not repeated.
        EXPECT_NEAR(Member(house).animator->NormalizedTime(), 0.5, 0.03);
        ASSERT_TRUE(RunUntilIdle(seconds + 2));
        EXPECT_FALSE(IsBlocked(2));
        EXPECT_TRUE(Member(house).Object().IsActive());
    }
}

TEST_F(Crew, AFreedWarriorJoinsTheHouseThatCanReachHimAndNoOther) {
    Road(4);
    // This house is put first and is nearer to the cage, 440 units against 960, but its node has
    // no links. Neither order nor distance may decide, only a path.
    const int cutOff = Put(Obj_FiremanHouse01, Node({600, 0}));
    const int home = Put(Obj_FiremanHouse01, 0);
    Put(Obj_WizardHouse01, 1);
    const int cage = Put(Obst_HumanWarrior, 3);
    Play();

    ASSERT_TRUE(Work(cage));
    EXPECT_EQ(Wallet().fireman, 1);
    EXPECT_EQ(Object<House>(home)->freeWorkersCount(), 1);
    EXPECT_THAT(Object<House>(cutOff)->workers, testing::IsEmpty());
    EXPECT_EQ(ObjectsManager::I().Firemen().size(), 1u);
}

TEST_F(Crew, AHumoristCheersOnWhatHePassesAndLeavesNothingCheeredBehind) {
    Road(5, {-800, 0}, {200, 0});
    const int house = Put(Obj_HumoristHouse01, 0);
    const int passed = Put(Obj_Sawmill01, Node({-400, 10}, {2}));
    const int mill = Put(Obj_Mill01, 4);
    Play();
    const auto isCheered = [](int id) {
        return Object<ProductionBuilding>(id)->CurrentHumorist() != nullptr;
    };

    Tap(mill);
    ASSERT_TRUE(RunUntil([&] { return isCheered(passed); }));
    ASSERT_TRUE(RunUntilState(Member(house), "Work"));
    // The mill is cheered for about 20 seconds: still at 19.5, no longer a second later. He passes
    // the sawmill again on the way home, so it is checked once more at the end.
    RunSeconds(19.5f);
    EXPECT_TRUE(isCheered(mill));
    EXPECT_FALSE(isCheered(passed));
    RunSeconds(1);
    EXPECT_FALSE(isCheered(mill));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(isCheered(passed));
}

}  // namespace
}  // namespace hearthward
