/*
 * Plays short levels and checks the panels that lie over the map: resource counters, task rows,
 * boost buttons and the star clock. A test first fills in the tasks and the `level` data, then
 * calls StartLevel, which writes and loads the level and clicks through its opening windows, so
 * data changed later needs another StartLevel. After that the test moves time on by frames, by
 * seconds or until a condition holds. Results are read from shown texts, panel fields, the player
 * and the count of sounds played.
 */
#include "engine/widgets/bars.h"
#include "level_ui/hud/tasks_panel.h"
#include "level_ui/hud/timer_panel.h"
#include "level_ui/level_ui_test.h"
#include "simulation/boosts_manager.h"

namespace hearthward {
namespace {

using testing::ElementsAre;
using BoostType = BoostsManager::BoostType;
using Hud = LevelUiTest;

TEST_F(Hud, CountersFollowTheWallet) {
    StartWith(5);
    StartLevel();
    // The counters begin at 5 and grow by different amounts, so two swapped counters would show.
    Player::I().AddResources({.food = 1, .wood = 2, .stone = 3, .gem = 100});
    EXPECT_THAT(Texts(*FindObject("ResourcesPanel")), ElementsAre("6", "7", "8", "105"));
}

TEST_F(Hud, TaskRowsDrawThemselvesWhenTheyStartAfterTheLevel) {
    AddTask(TaskType::gather_wood, 12);
    StartLevel();
    TasksPanel& early = *Find<TasksPanel>();
    // Blanks what the first panel drew, so the text found at the end can only come from the panel
    // added next.
    early.rows[0].text->SetText("");

    // The copied rows point to the same text objects, and the new panel starts in a level that is
    // already running.
    early.Object().Add<TasksPanel>().rows = early.rows;
    RunFrames(2);
    EXPECT_THAT(Texts(early.Object()), ElementsAre("Gather wood (12)"));
}

TEST_F(Hud, ASolvedTaskIsStruckThroughAndStaysSolved) {
    AddTask(TaskType::gather_wood, 3);
    AddTask(TaskType::gather_food, 4);
    StartLevel();
    const SceneObject& panel = *FindObject("TasksPanel");

    // Five wood solves the task of 3, and taking the wood away again must not reopen it. One food
    // leaves 4 - 1 = 3 to gather.
    Player::I().AddResources({.food = 1, .wood = 5});
    Player::I().DecreaseResources({.wood = 5});
    EXPECT_THAT(Texts(panel), ElementsAre("Gather wood (0)", "Gather food (3)"));

    RunSeconds(3);
    EXPECT_EQ(Texts(panel)[0], TasksPanel::GetStrikethroughText("Gather wood (0)"));
    EXPECT_EQ(Find<TasksPanel>()->rows[0].text->color, Find<TasksPanel>()->colorSolve);
    // The mark stands before the first letter and after each letter. Cyrillic letters take two
    // bytes in UTF-8, so marks set between bytes would fail here.
    EXPECT_EQ(TasksPanel::GetStrikethroughText("Да"), "\u0336Д\u0336а\u0336");
    EXPECT_EQ(platform->TimesPlayed("sound_task_completed"), 1);

    // One food has been counted already, so three more complete the 4 and win the level.
    Player::I().AddResources({.food = 3});
    AwaitWindow("FinishPanel");
}

TEST_F(Hud, ABoostButtonAnswersOnlyOnceItHasCooledDownAndSaysNoBefore) {
    level.start_condition.availableBoosts = {2, 5};
    StartLevel();
    EXPECT_EQ(FindObject("WorkBoostButton"), nullptr);

    for (const auto& [name, type] : {std::pair{"SpeedBoostButton", BoostType::MovementSpeed},
                                     {"UpgradeBoostButton", BoostType::FreeUpgrade}}) {
        Click(*FindObject(name));
        EXPECT_FALSE(BoostsManager::I().IsWorking(type)) << name;
        // The count runs on over both passes: one refusal after the first button, two after the
        // second.
        EXPECT_EQ(platform->TimesPlayed("sound_no_enough_resources"), type == BoostType::FreeUpgrade ? 2 : 1);

        BoostsManager::I().ResetCoolDown(type);
        RunSeconds(1);
        Click(*FindObject(name));
        EXPECT_TRUE(BoostsManager::I().IsWorking(type)) << name;
    }
    EXPECT_EQ(platform->TimesPlayed("sound_bonus_ready"), 2);
}

TEST_F(Hud, TheClockTakesAStarAtEachLimit) {
    level.end_condition = {0, 12, 18, 24};
    StartLevel();
    const TimerPanel& clock = TimerPanel::I();

    // The bar is not a plain share of the 24 seconds: that would leave 0.25 at 18, where 0.2 is
    // expected.
    for (const auto& [limit, stars, bar] : {std::tuple{12.0f, 2, 0.5f}, {18.0f, 1, 0.2f}, {24.0f, 0, 0.0f}}) {
        ASSERT_TRUE(RunUntil([stars = stars] { return Player::I().currStarsAmount == stars; }));
        EXPECT_FLOAT_EQ(clock.LevelTime(), limit);
        EXPECT_NEAR(clock.timeProgress->Value(), bar, 0.001f);
        // With 2 stars left, index 0 is the one put out; with 1 left it is index 1, with none left
        // index 2.
        EXPECT_FALSE(clock.stars[2 - stars]->IsActive());
    }
    EXPECT_EQ(platform->TimesPlayed("sound_clocking"), 3);
}

TEST_F(Hud, TheClockKeepsGameTimeAndStandsWhilePausedOrFrozen) {
    level.start_condition.availableBoosts = {1};
    StartLevel();
    const auto countedIn = [this](float seconds) {
        const float before = TimerPanel::I().LevelTime();
        RunSeconds(seconds);
        return TimerPanel::I().LevelTime() - before;
    };
    EXPECT_NEAR(countedIn(20), 20, 0.3f);

    // Frames that do not divide a tick must not slow the clock down.
    platform->frameSeconds = 0.07;
    const float before = TimerPanel::I().LevelTime();
    // 300 frames of 0.07 seconds make the 21 seconds expected below.
    RunFrames(300);
    EXPECT_NEAR(TimerPanel::I().LevelTime() - before, 21, 0.3f);
    platform->frameSeconds = 1.0 / 60;

    AppTimer::I().SetGameTimeScale(0);
    EXPECT_EQ(countedIn(2), 0);

    AppTimer::I().SetGameTimeScale(1);
    // Five seconds of freezing outlast the two that are measured.
    BoostsManager::I().boosts[BoostType::FreezeTime].remainingWorkTime = 5;
    EXPECT_EQ(countedIn(2), 0);
}

TEST_F(Hud, NoStarIsLostWithoutRisingLimitsOrOutsideExpertMode) {
    // The limits 2, 2, 1 do not rise, so four seconds pass all of them without costing a star.
    level.end_condition = {0, 2, 2, 1};
    StartLevel();
    RunSeconds(4);
    EXPECT_EQ(Player::I().currStarsAmount, 3);
    EXPECT_EQ(TimerPanel::I().timeProgress->Value(), 1);

    // These limits do rise and would all be passed within four seconds, so only the mode keeps the
    // three stars.
    level.end_condition = {0, 1, 2, 3};
    Player::I().SetHighComplexity(false);
    StartLevel();
    RunSeconds(4);
    EXPECT_EQ(Player::I().currStarsAmount, 3);
    EXPECT_EQ(FindObject("TimerPanel"), nullptr);
}

}  // namespace

}  // namespace hearthward
