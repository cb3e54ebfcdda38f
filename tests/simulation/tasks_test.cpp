/*
 * Checks when finished work counts towards the tasks of a level and when the level is won. The
 * fixture lays a road of four nodes with a house at node 0 and a stock of 30. Tests add tasks
 * before Play, and Progress reads their counts by slot, in the order in which they were added.
 */
#include "simulation/task_manager.h"
#include "support/level_test.h"

namespace hearthward {
namespace {

using enum ObjectType;

class Tasks : public LevelTest {
protected:
    Tasks() {
        StartWith(30);
        Road(4);
        Put(Obj_House02, 0);
    }

    static int Progress(std::size_t slot = 0) { return TaskManager::I().taskHaveAmount[slot]; }
};

TEST_F(Tasks, TheLevelIsWonWhenTheLastOfThemIsDone) {
    const int log = Put(Obst_Wood02, 1);
    const int pile = Put(Res_Gem, 2);
    AddTask(TaskType::remove_wood, 1);
    // The stock already counts as 30 of the 31, so this task stays open until the pile comes in.
    AddTask(TaskType::gather_gem, 31);
    Play();
    bool isWon = false;
    TaskManager::I().event_tasksCompleted.Add([&isWon] { isWon = true; });

    ASSERT_TRUE(Work(log));
    EXPECT_EQ(Progress(0), 1);
    EXPECT_EQ(Progress(1), 30);
    EXPECT_FALSE(isWon);

    Tap(pile);
    EXPECT_TRUE(RunUntil([&] { return isWon; }));
}

TEST_F(Tasks, WhatTakesStagesCountsAtTheLast) {
    const int bridge = Put(Obst_Bridge03, 1);
    AddTask(TaskType::build_bridge, 2);
    Play();

    for (int stage = 0; stage < 3; ++stage) {
        // Checked before each of the three stages, so a count after the first or second would be
        // caught.
        EXPECT_EQ(Progress(), 0);
        ASSERT_TRUE(Work(bridge));
    }
    EXPECT_EQ(Progress(), 1);
}

TEST_F(Tasks, OnlyMarkedObjectsCountInAMarkedFamilyAndOnlyInThatLevel) {
    const int plain = Put(Obst_Stone01, 1);
    // The last argument is the mark. One marked stone is enough to stop the plain ones from
    // counting.
    const int marked = Put(Obst_Stone02, 2, 0, 0, 1);
    AddTask(TaskType::remove_stone, 2);
    Play();
    ASSERT_TRUE(Work(plain));
    EXPECT_EQ(Progress(), 0);
    ASSERT_TRUE(Work(marked));
    EXPECT_EQ(Progress(), 1);

    // The marked stone was put last, so this clears the only mark, and the plain stone counts in
    // the next level.
    level.objects.back().additionalInfo_3 = 0;
    Play();
    ASSERT_TRUE(Work(plain));
    EXPECT_EQ(Progress(), 1);
}

TEST_F(Tasks, ATreeCountsOnceItIsWateredWhichTakesAWell) {
    Put(Obj_FiremanHouse01, 1);
    const int well = Put(Obj_WaterColumn, 2, 1);
    const int bed = Put(Obj_GardenTree, 3);
    AddTask(TaskType::plant_tree, 2);
    Play();

    ASSERT_TRUE(Work(bed));
    EXPECT_EQ(Progress(), 0);
    // The bed is planted but the well is still broken, so the watering cannot be done.
    EXPECT_FALSE(Work(bed));
    ASSERT_TRUE(Work(well));
    ASSERT_TRUE(Work(bed));
    EXPECT_EQ(Progress(), 1);
}

TEST_F(Tasks, AGremlinThatComesBackCountsOnce) {
    AddTask(TaskType::remove_lizard, 3);
    Play();
    auto& gremlin = CreateObject("Gremlin").Add<BaseObject>();
    gremlin.SetObjectType(kObject_Enemy_Gremlin);

    // One object is reported three times, and the id decides: the second 7 is the same gremlin
    // again, so the count is 2.
    for (const int id : {7, 7, 8}) TaskManager::I().Handleevent_afterEnemyKilled(&gremlin, id);
    EXPECT_EQ(Progress(), 2);
}

}  // namespace
}  // namespace hearthward
