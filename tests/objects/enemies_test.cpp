/*
 * Sends claws, gremlins, beaten beasts and the chest along their paths and checks what they do to
 * crews, piles and the wallet. PutEnemy gives a walker its kind, its path of nodes and often a
 * delay; after Play, AwaitArrival runs the game until it appears. Firemen are lodged where
 * something has to be driven off, and some tests move a claw by hand to choose the moment of an
 * attack. Tests that play several levels in a loop clear or rebuild the shared level first where
 * its contents must differ.
 */
#include "objects/animation/building_animation.h"
#include "objects/animation/building_animation_cycle_part.h"
#include "objects/buildings/farm.h"
#include "objects/crew/worker.h"
#include "objects/enemies/chest.h"
#include "objects/enemies/claw.h"
#include "objects/enemies/enemy_manager.h"
#include "objects/enemies/enemy_unit.h"
#include "objects/enemies/gremlin.h"
#include "objects/structures/cableway.h"
#include "simulation/path_point.h"
#include "walker_test.h"

namespace hearthward {
namespace {

class Enemies : public WalkerTest {
protected:
    // Both endings count, a walker destroyed and one merely switched off. An empty reference is
    // also gone at once, so a caller that must know whether the walker came checks that
    // beforehand.
    [[nodiscard]] bool RunUntilGone(const Ref<BaseObject>& walker) {
        return RunUntil([&] { return !walker || !walker->Object().IsActive(); });
    }
};

TEST_F(Enemies, APatrolFollowsItsPoints) {
    // The field once is an index into points, not a node number, with -1 for no one-shot point.
    // Visited lists the nodes as digits, and leaves tells whether the walker disappears within the
    // time limit.
    struct Case {
        std::vector<int> points;
        int once;
        std::string visited;
        bool leaves;
    };
    // An open path is walked there and back, so 0, 1, 2 gives "01210", and a one-shot point is
    // skipped on the return, giving "0120". A path that ends where it began is walked round and
    // round. The walker stays on the map when it has only one node, or when its one-shot point is
    // the far end.
    const Case cases[] = {
        {{0, 1, 2}, -1, "01210", true}, {{0, 1, 2}, 1, "0120", true},
        {{0, 1, 2}, 0, "01210", true},  {{0, 1, 2, 0}, -1, "012012012", false},
        {{0, 1}, 1, "010", false},      {{0}, -1, "0", false},
        {{0, 0}, -1, "0", false},
    };
    // The three nodes form a triangle with sides of about 200, so the legs take equal time and any
    // node can be reached directly from any other.
    Road(2, {0, 0}, {200, 0});
    Node({100, 173}, {0, 1});

    for (const auto& [points, once, expected, leaves] : cases) {
        SCOPED_TRACE(expected);
        level.enemies.clear();
        PutEnemy(kObject_Enemy_Claw, points, 1);
        if (once >= 0) level.enemies.back().path.points.at(once).isOneShot = true;
        Play();
        const ZqClaw* claw = AwaitArrival<ZqClaw>();
        ASSERT_TRUE(claw);

        std::string visited;
        const auto hasLeft = [&] {
            const char node = static_cast<char>('0' + claw->ObjectPathPoint()->PointID());
            // Called after each frame, so a node is noted only when it differs from the last one.
            // A single character is compared, which limits the level to ten nodes.
            if (!visited.ends_with(node)) visited += node;
            return !claw->Object().IsActive();
        };
        // Notes the starting node before the walker moves on.
        hasLeft();
        // For paths without an end the limit has to run out, so "012012012" is what fits into six
        // seconds.
        EXPECT_EQ(RunUntil(hasLeft, 6), leaves);
        EXPECT_EQ(visited, expected);
    }
}

TEST_F(Enemies, ARaiderWaitsForItsConditionAndItsDelayEachTime) {
    Road(4);
    Put(Obj_House01, 0);
    const int bridge = Put(Obst_Bridge02, 1);
    PutEnemy(kObject_Enemy_Gremlin, {3, 2}, 5);
    level.enemies.back().conditions.objectsToRemove.push_back({bridge});
    Play();

    ASSERT_TRUE(Work(bridge));
    // Longer than the delay of five seconds, so a gremlin that took the first of the two stages
    // for the removal would be here by now.
    RunSeconds(6);
    EXPECT_FALSE(Find<Gremlin>()) << "The bridge has a stage left.";
    Tap(bridge);
    // Waits for the moment when the node opens, as the delay is counted from there.
    ASSERT_TRUE(RunUntil([] { return !IsBlocked(1); }));
    for (int appearance = 0; appearance < 2; ++appearance) {
        // The gremlin must be absent after 4.7 seconds and present after 5.2. The second round
        // starts when the first gremlin is gone and expects the full delay again.
        RunSeconds(4.7f);
        EXPECT_FALSE(Find<Gremlin>());
        RunSeconds(0.5f);
        ASSERT_TRUE(Find<Gremlin>());
        ASSERT_TRUE(RunUntilGone(Find<Gremlin>()));
    }
}

TEST_F(Enemies, AGremlinMakesOffWithAPileThatNobodyWasSentFor) {
    Road(5);
    const int pile = Put(Res_Wood, 2);
    PutEnemy(kObject_Enemy_Gremlin, {4, 2}, 1);
    Play();

    ASSERT_TRUE(RunUntilGone(AwaitArrival<Gremlin>()));
    EXPECT_FALSE(Object(pile));
    EXPECT_FALSE(IsBlocked(2));
    EXPECT_EQ(Wallet().wood, kPlenty);
}

TEST_F(Enemies, AGremlinLeavesAnOrderedPileAlone) {
    Road(6);
    Put(Obj_House01, 0);
    const int pile = Put(Res_Wood, 4);
    PutEnemy(kObject_Enemy_Gremlin, {5, 4}, 1);
    Play();

    const Gremlin* gremlin = AwaitArrival<Gremlin>();
    Tap(pile);
    // The gremlin has 320 units to go to the pile and the worker 1280, so it gets there first and
    // must still leave empty-handed.
    ASSERT_TRUE(RunUntil([&] { return gremlin->Position().x < Object(pile)->Position().x + 20; }));
    EXPECT_FALSE(gremlin->IsHaveResource());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Wallet().wood, kPlenty + 2);
}

TEST_F(Enemies, AGremlinThatIsDrivenOffPaysForItsPile) {
    Road(5);
    const int house = Put(Obj_FiremanHouse01, 0);
    Put(Res_Wood, 3);
    PutEnemy(kObject_Enemy_Gremlin, {4, 3, 1}, 3);
    Play();
    Lodge(house);
    int trophies = 0;
    EnemyManager::I().gremlinAchievement.Add([&] { ++trophies; });

    Gremlin* gremlin = AwaitArrival<Gremlin>();
    // The pile is at x 160, so a gremlin left of 0 has passed it and carries the wood. Driven off
    // now, it yields the 2 wood the pile was worth.
    ASSERT_TRUE(RunUntil([&] { return gremlin->Position().x < 0; }));
    ASSERT_TRUE(gremlin->IsHaveResource());
    Tap(*gremlin);
    ASSERT_TRUE(RunUntilState(Member(house), "honk"));
    ASSERT_TRUE(RunUntilGone(gremlin));
    EXPECT_EQ(Wallet().wood, kPlenty + 2);
    EXPECT_EQ(trophies, 1);
}

TEST_F(Enemies, TwoFiremenAgainstOneRaiderLeaveItsBodyFreeForTheNextTime) {
    // The job needs two wardens, costs 1 food and takes 2 seconds. Each house lodges one fireman,
    // so both have to take part.
    WriteData("Config/config.tsv", "action\nact_kill_monster01\t0\t0\t0\t2\t1\t0\t0\t0\t2\t0\t0\t0\t0\n");
    Road(6);
    const int houses[] = {Put(Obj_FiremanHouse01, 0), Put(Obj_FiremanHouse01, 2)};
    PutEnemy(kObject_Enemy_Claw, {5, 4}, 6);
    Play();
    for (const int house : houses) Lodge(house);

    for (int appearance = 1; appearance <= 2; ++appearance) {
        ZqClaw* claw = AwaitArrival<ZqClaw>();
        Tap(*claw);
        // The claw is hit and then runs, and the job must be closed at that point, before it has
        // left the map. The second round repeats everything with the claw's next appearance and
        // takes one more food.
        ASSERT_TRUE(RunUntilState(*claw, "damage") && RunUntilState(*claw, "run"));
        EXPECT_EQ(OpenActions(), 0);
        ASSERT_TRUE(RunUntilGone(claw));
        ASSERT_TRUE(RunUntilIdle(5));
        EXPECT_EQ(Wallet().food, kPlenty - appearance);
    }
}

TEST_F(Enemies, AClawEndsTheJobForItsWholeCrew) {
    for (const bool atWork : {false, true}) {
        SCOPED_TRACE(atWork ? "caught at work" : "caught on the way");
        level = {};
        StartWith(kPlenty);
        Road(5);
        const int house = Put(Obj_House02, 0);
        const int rock = Put(Obst_Stone03, 3);
        // The node has no links, so the claw stays there until the test moves it.
        PutEnemy(kObject_Enemy_Claw, {Node({0, -500})});
        Play();
        ZqClaw* claw = AwaitArrival<ZqClaw>();

        Tap(rock);
        ASSERT_TRUE(RunUntilState(Member(house), atWork ? "Pet_Pick" : "Run"));
        // At work it lands on the worker himself, on the way 300 units ahead of him. After the
        // attack it goes back to its corner, so that it cannot catch anyone again.
        claw->SetPosition(Member(house).Position() + Vec3(atWork ? 0 : 300, 0, 0));
        ASSERT_TRUE(RunUntilState(*claw, "attack"));
        claw->SetPosition({0, -500, 0});
        ASSERT_TRUE(RunUntilIdle(5));
        // Gives the crew time to take the job up again, which it must not do. Full food means the
        // cost came back, unchanged stone that no reward was paid.
        RunSeconds(6);
        EXPECT_EQ(Wallet().food, kPlenty);
        EXPECT_EQ(Wallet().stone, kPlenty);
        ASSERT_TRUE(IsBlocked(3));
        for (const WorkPoint* point : Object<BaseMapObject>(rock)->workPoints) EXPECT_TRUE(point->IsFree());

        // The rock must not be left half claimed: a new order has to go through to the end.
        ASSERT_TRUE(Work(rock));
        EXPECT_FALSE(IsBlocked(3));
    }
}

TEST_F(Enemies, AWorkerWhoIsCaughtOnHisWayHomeStillDelivers) {
    Road(5);
    const int house = Put(Obj_House01, 0);
    const int pile = Put(Res_Wood, 4);
    PutEnemy(kObject_Enemy_Claw, {Node({0, -500})});
    Play();

    Tap(pile);
    // The job closes when the pile is picked up, while the worker still has to carry the wood
    // home. The claw waits on that stretch, at x -300.
    ASSERT_TRUE(RunUntil([] { return OpenActions() == 0; }));
    Find<ZqClaw>()->SetPosition({-300, 0, 0});
    ASSERT_TRUE(RunUntilState(*Find<ZqClaw>(), "attack"));
    ASSERT_TRUE(RunUntilIdle(5));
    EXPECT_EQ(Wallet().wood, kPlenty + 2);
    EXPECT_TRUE(Member(house).IsFree());
}

TEST_F(Enemies, AClawThatCatchesAWorkerAtAHarvestThatEndsOnAnAnimationLeavesItUnpaid) {
    Road(3);
    const int house = Put(Obj_House01, 0);
    const int id = Put(Obj_Farm01, 2);
    PutEnemy(kObject_Enemy_Claw, {Node({0, -500})});
    Play();
    const Ref<Farm> farm = Object<Farm>(id);
    ASSERT_TRUE(RunUntil([&] { return farm->productionCompleted; }));
    ZqClaw* claw = AwaitArrival<ZqClaw>();

    // A harvest that lasts as long as the farm's own animation.
    SceneObject& host = CreateObject("harvest");
    // The object is off while its components are joined, so the harvest first becomes active with
    // its part and repeat count in place.
    host.SetActive(false);
    auto& part = host.Add<BuildingAnimationCyclePart>();
    auto& harvest = host.Add<BuildingAnimation>();
    harvest.cycleParts = {part};
    // With a single repeat, one Finish of the part ends the whole harvest, so the test decides
    // when that happens.
    harvest.repeatCount = 1;
    host.SetActive(true);
    farm->workAnim = harvest;
    int ends = 0;
    harvest.event_finished.Add([&ends](BuildingAnimation&) { ++ends; });

    Worker& worker = Member<Worker>(house);
    Tap(id);
    ASSERT_TRUE(RunUntil([&] { return worker.objectToWorkHaveAnimation; }));
    // The order matters: the attack takes the worker off the job first, and only then does the
    // animation end. That late end, counted in ends, must neither pay him nor empty the farm.
    claw->Attack(worker);
    RunFrames(2);
    part.Finish();
    RunFrames(2);
    ASSERT_EQ(ends, 1);
    ASSERT_TRUE(RunUntilIdle(10));
    EXPECT_EQ(Wallet().food, kPlenty);
    EXPECT_TRUE(farm->productionCompleted);
}

TEST_F(Enemies, AWalkerInACabinTakesNoTaps) {
    for (const ObjectType kind : {kObject_Enemy_Claw, kObject_Enemy_Gremlin, Obj_None}) {
        SCOPED_TRACE(NameOf(kind));
        level = {};
        StartWith(kPlenty);
        Road(4);
        const int station = Put(Obj_Cableway, 1, 2);
        Put(Obj_Cableway, 2, 2, 1);
        const int lodge = Put(Obj_FiremanHouse01, Node({-800, 300}, {0}));
        PutEnemy(kind, {0, 3});
        Play();
        Lodge(lodge);
        Object<Cableway>(station)->Restore();

        // Obj_None makes the chest, which has to be awaited by its own type; the other two are
        // found as Raider.
        const Ref<BaseMoveableObject> walker =
            kind == Obj_None ? Ref<BaseMoveableObject>(AwaitArrival<Chest>()) : AwaitArrival<Raider>();
        ASSERT_TRUE(walker);
        // The model is switched off while the cabin carries the walker. A click there must neither
        // select it nor order a job, and once the model is back a tap selects it again.
        ASSERT_TRUE(RunUntil([&] { return !walker->modelTransform->IsActive(); }));
        Click(walker->Object());
        EXPECT_NE(GameLogicManager::I().SelectedObject(), walker.Get());
        EXPECT_EQ(OpenActions(), 0);

        ASSERT_TRUE(RunUntil([&] { return walker->modelTransform->IsActive(); }));
        Tap(*walker);
        EXPECT_EQ(GameLogicManager::I().SelectedObject(), walker.Get());
    }
}

TEST_F(Enemies, ABeatenBeastVanishesWhereThereIsNoPool) {
    Road(3);
    const int house = Put(Obj_FiremanHouse01, 0);
    const int bird = Put(Obst_Enemy_Bird, 2);
    Play();
    Lodge(house);

    ASSERT_TRUE(Work(bird));
    // The bird takes two jobs, so the unit is still there after the first.
    EXPECT_TRUE(Find<EnemyUnit>());
    ASSERT_TRUE(Work(bird));
    EXPECT_FALSE(Find<EnemyUnit>());
    EXPECT_FALSE(IsBlocked(2));
}

TEST_F(Enemies, ABeatenBeastWaitsAtThePoolUntilItIsMendedAndBecomesAWarrior) {
    Road(5);
    const int pool = Put(Obst_Pool, 0);
    Put(Obj_House02, 1);
    const int house = Put(Obj_FiremanHouse03, 2);
    const int snake = Put(Obst_Enemy_Snake, 4);
    Play();
    Lodge(house);

    ASSERT_TRUE(Work(snake));
    RunSeconds(8);
    ASSERT_TRUE(Find<EnemyUnit>());
    // The snake stood at x 480 and the pool is at -800, so the beaten beast has walked almost the
    // whole road.
    EXPECT_LT(Find<EnemyUnit>()->Position().x, -600);

    // The pool needs both stages. The beast then turns into a second warrior beside the one lodged
    // at the start, hence the count of 2.
    ASSERT_TRUE(Work(pool) && Work(pool));
    RunSeconds(8);
    EXPECT_FALSE(Find<EnemyUnit>());
    EXPECT_EQ(Wallet().fireman, 2);
    EXPECT_EQ(Object<House>(house)->workersAtHomeCount(), 2);
}

TEST_F(Enemies, BeastsWaitSideBySideAtThePoolAndLeaveItsWorkPointsFree) {
    Road(5);
    const int pool = Put(Obst_Pool, 0);
    const int house = Put(Obj_FiremanHouse01, Node({-160, 300}, {2}));
    const int snakes[] = {Put(Obst_Enemy_Snake, 3), Put(Obst_Enemy_Snake, 4)};
    Play();
    Lodge(house);

    for (const int snake : snakes) ASSERT_TRUE(Work(snake));
    RunSeconds(8);
    const std::vector<EnemyUnit*> beasts = FindAll<EnemyUnit>();
    ASSERT_EQ(beasts.size(), 2);
    // Two beasts sent to the same spot would be almost 0 apart. The pool's work points must stay
    // free because the crew that mends it needs them.
    EXPECT_GT(glm::distance(beasts[0]->Position(), beasts[1]->Position()), 80);
    for (const WorkPoint* point : Object<BaseMapObject>(pool)->workPoints) EXPECT_TRUE(point->IsFree());
}

TEST_F(Enemies, TheChestOpensAtTheThirdTapAndComesOnlyOnce) {
    Road(6);
    PutEnemy(Obj_None, {0, 5}, 1);
    // Two taps must leave the wallet alone, three must add 3 to 6 of each resource. The last check
    // waits five seconds, well past the delay of one, for a chest that must not return.
    for (const int taps : {2, 3}) {
        Play();
        const Ref<Chest> chest = AwaitArrival<Chest>();
        ASSERT_TRUE(chest);
        for (int i = 0; i < taps; ++i) {
            Tap(*chest);
            RunSeconds(0.5f);
        }
        ASSERT_TRUE(RunUntilGone(chest));
        for (const int amount : {Wallet().food, Wallet().wood, Wallet().stone, Wallet().gem}) {
            EXPECT_GE(amount - kPlenty, taps == 3 ? 3 : 0);
            EXPECT_LE(amount - kPlenty, taps == 3 ? 6 : 0);
        }
        EXPECT_FALSE(RunUntil([] { return Find<Chest>() != nullptr; }, 5));
    }
}

}  // namespace
}  // namespace hearthward
