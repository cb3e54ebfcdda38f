
/*
 * Checks delayed plans by the text and counters they leave behind, stepping the engine by frames
 * or seconds. A plan carries a delay or, when it has a condition, a time limit, and a flag that
 * ties it to game time, whose pace AppTimer sets.
 */
#include "framework/schedule.h"
#include "framework/app_timer.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

struct Counter : Component {
    void Count() { ++count; }
    int count = 0;
};

using ScheduleTest = EngineTest;

TEST_F(ScheduleTest, APauseHoldsGameTimePlansButNotPlainOnes) {
    std::vector<float> scales;
    AppTimer::I().event_GameTimeScaleChanged.Add([&](float scale) { scales.push_back(scale); });
    AppTimer::I().SetGameTimeScale(0);
    AppTimer::I().SetGameTimeScale(0);
    std::string ran;
    Schedule::Action([&] { ran += "game "; }, 1, true);
    Schedule::Action([&] { ran += "plain "; }, 1, false);
    Schedule::Action([&] { Schedule::Action([&] { ran += "nested "; }, 0, true); }, 0, true);
    RunFrames();
    EXPECT_EQ(ran, "nested ");
    RunSeconds(3);
    AppTimer::I().SetGameTimeScale(0.5f);
    // At half pace 1.9 seconds make 0.95 game seconds, just short of the delay of 1; the next 0.2
    // bring it to 1.05.
    RunSeconds(1.9f);
    EXPECT_EQ(ran, "nested plain ");
    RunSeconds(0.2f);
    EXPECT_EQ(ran, "nested plain game ");
    // The second call with 0 changes nothing, so it raises no event.
    EXPECT_EQ(scales, (std::vector{0.0f, 0.5f}));
}

TEST_F(ScheduleTest, CancellingTakesOneObjectsPlansEvenThoseAddedJustAfter) {
    auto& cancelled = CreateObject("a").Add<Counter>();
    auto& other = CreateObject("b").Add<Counter>();
    Schedule::Action(Bind(&other, &Counter::Count), 0.1f, true);
    // Removal spares the same method of another object, but also takes the equal plan added just
    // below.
    Schedule::RemoveAction(Bind(&cancelled, &Counter::Count));
    Schedule::Action(Bind(&cancelled, &Counter::Count), 0.1f, true);
    RunSeconds(1);
    EXPECT_EQ(cancelled.count, 0);
    EXPECT_EQ(other.count, 1);
}

TEST_F(ScheduleTest, AConditionMayAddPlans) {
    int runs = 0;
    const auto addPlans = [&] {
        for (int i = 0; i < 8; ++i) Schedule::Action([&] { runs += 1; }, 0, false);
        return true;
    };
    // The condition adds plans while plans are being run; all eight still get their turn, 8 + 100.
    Schedule::Action([&] { runs += 100; }, addPlans, 1, false);
    RunFrames();
    EXPECT_EQ(runs, 108);
}

TEST_F(ScheduleTest, ATimeoutOrAClearedListDropsPlansUnrun) {
    int runs = 0;
    bool holds = false;
    Schedule::Action([&] { runs += 1; }, [&] { return holds; }, 0.1f, false);
    Schedule::Action([&] { runs += 10; }, [&] { return holds; }, 5, false);
    // Outlasts the limit of 0.1 but not that of 5, so just the second plan is left when the
    // condition turns true.
    RunSeconds(1);
    holds = true;
    Schedule::Action([] { ScheduleHelper::I().ClearTaskList(); }, 0, false);
    Schedule::Action([&] { runs += 100; }, 0, false);
    RunSeconds(1);
    EXPECT_EQ(runs, 10);
}

}  // namespace

}  // namespace hearthward
