/*
 * Walks through the windows of a level, from the start panel by way of pause and confirmation to
 * the finish panel, and checks what their buttons do to game time, the next scene and the saved
 * progress. Press waits until a window is shown and no window animation is playing before it
 * clicks, so a click in the middle of an animation has to go through Click. Where a level is left,
 * Destination runs through the fade and asks the player for the next scene, so the button that
 * leads out must be pressed before it. Loops that play several levels set levelNumber before
 * loading, and progress carries over from one pass to the next.
 */
#include "data/localization/localization_manager.h"
#include "data/localization/string_table.h"
#include "engine/drawing/sprite.h"
#include "engine/input/taps.h"
#include "level_ui/level_ui_test.h"
#include "level_ui/windows/finish_panel.h"
#include "level_ui/windows/start_panel.h"
#include "platform/files.h"

namespace hearthward {
namespace {

using testing::Contains;
using LevelWindows = LevelUiTest;

TEST_F(LevelWindows, StartWindowShowsTheTasksAndTheLand) {
    AddTask(TaskType::gather_wood, 12);
    // Levels 39 and 40 lie on either side of a change of picture, and level 60 has one of its own.
    for (const auto& [number, picture] : {std::pair{10, "sp_world01"},
                                          {39, "sp_world03"},
                                          {40, "sp_world04"},
                                          {55, "sp_world05"},
                                          {60, "sp_level60"}}) {
        levelNumber = number;
        OpenLevel();
        const StartPanel& panel = *Find<StartPanel>();
        EXPECT_EQ(panel.startPictureSprite->SpriteName(), picture);
        EXPECT_EQ(panel.textTitleUI->GetText(), "Level " + std::to_string(number));
        EXPECT_THAT(Texts(panel.Object()), Contains("Gather wood (12)"));
        // There is a single task, so the second row has to stay hidden.
        EXPECT_FALSE(panel.tasksTexts[1]->IsLive());
    }
}

TEST_F(LevelWindows, StartMessageTakesTheMissionArrowsAwayAndStartsTheLevel) {
    OpenLevel();
    bool hasArrows = false;
    // The handlers are added after loading, as they belong to the manager of this level, and
    // before the first click, so that they catch the event.
    Gui().event_missionShown.Add([&] { hasArrows = true; });
    Gui().event_missionHidden.Add([&] { hasArrows = false; });

    Press("StartPanel", "OkButton");
    AwaitWindow("StartMessage");
    EXPECT_TRUE(hasArrows);
    EXPECT_EQ(TimeScale(), 0);

    Press("StartMessage", "StartButton");
    RunFrames(2);
    EXPECT_FALSE(hasArrows);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(LevelWindows, OnlyContinueOnTheOpenPauseWindowRunsTheGame) {
    StartLevel();
    Click(*FindObject("PauseButton"));
    // Eight frames leave the window still opening. The assertion makes sure of it, since a click
    // on an open window would rightly run the game.
    RunFrames(8);
    ASSERT_TRUE(Window("PausePanel").IsAnimatePlaying());
    Click(Button("PausePanel", "ContinueButton"));
    EXPECT_EQ(TimeScale(), 0);

    Press("PausePanel", "RestartButton");
    // Answering No leads back to the pause window, and game time has to stand still all the way.
    Press("ConfirmPanel", "NoButton");
    AwaitWindow("PausePanel");
    EXPECT_EQ(TimeScale(), 0);

    Press("PausePanel", "ContinueButton");
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(LevelWindows, PauseWindowLeadsOutOfTheLevel) {
    // Level 50 is the last to lead to the first map, and 51 the first to lead to the second.
    for (const auto& [number, button, scene] : {std::tuple{50, "MapButton", "MetaMap"},
                                                {51, "MapButton", "SecondaryMetaMap"},
                                                {3, "MenuButton", "MainMenu"}}) {
        levelNumber = number;
        StartLevel();
        Click(*FindObject("PauseButton"));
        Press("PausePanel", button);
        Press("ConfirmPanel", "YesButton");
        EXPECT_EQ(Destination(), scene);
        // Leaving without a win must not move the player on to another level.
        EXPECT_EQ(Player::I().CurrentLevel(), number);
    }
}

TEST_F(LevelWindows, RestartLoadsTheSameLevelAfresh) {
    StartLevel();
    const Ref<GameGUIManager> before = Gui();
    Click(*FindObject("PauseButton"));
    Press("PausePanel", "RestartButton");
    Press("ConfirmPanel", "YesButton");
    // The reference turns empty once the first manager is gone. Without this wait, the next line
    // could look for the window in the old scene.
    ASSERT_TRUE(RunUntil([&] { return !before; }, 2));
    AwaitWindow("StartPanel");
    EXPECT_EQ(Player::I().CurrentLevel(), levelNumber);
}

TEST_F(LevelWindows, HammeringContinueMovesOnByOneLevel) {
    StartLevel();
    Win();
    // The place is worked out once, because the clicks go on while the window and its button may
    // be going away.
    const Vec2 button = ScreenPosition(Button("FinishPanel", "ContinueButton"));
    platform->Click(button);
    // With the click above this makes 21, and together they may raise the level by one only.
    for (int i = 0; i < 20; ++i) Click(button);

    EXPECT_EQ(Destination(), "MetaMap");
    EXPECT_EQ(Player::I().CurrentLevel(), levelNumber + 1);
    EXPECT_EQ(Player::I().MaxAvailableLevel(), levelNumber + 1);
}

TEST_F(LevelWindows, AComicFollowsItsLevelOnce) {
    // Levels 10 and 60 are both won twice in a row: the first win leads to the comic, the second
    // straight to the map.
    for (const auto& [number, scene] :
         {std::pair{10, "Comics02"}, {10, "MetaMap"}, {60, "SecondaryComics02"}, {60, "SecondaryMetaMap"}}) {
        levelNumber = number;
        StartLevel();
        Win();
        Press("FinishPanel", "ContinueButton");
        EXPECT_EQ(Destination(), scene);
    }
}

TEST_F(LevelWindows, AWinIsSavedAtOnceAndNeverLowersTheStars) {
    // The passes build on each other: 2 stars are stored, a win with 1 leaves the 2, and a win
    // with 3 raises them to 3.
    for (const auto& [earned, stored] : {std::pair{2, 2}, {1, 2}, {3, 3}}) {
        StartLevel();
        Player::I().currStarsAmount = earned;
        TaskManager::I().event_tasksCompleted.Raise();
        // Reading the save back right after the event, with no frame in between, shows that the
        // win is stored before the finish window opens.
        Player::I().Load();
        EXPECT_EQ(Player::I().levelStars()[levelNumber - 1], stored);
        // From the moment of the win, nothing at the place of the pause button may take a tap.
        EXPECT_EQ(GetTaps().ItemAt(ScreenPosition(*FindObject("PauseButton"))), nullptr);

        AwaitWindow("FinishPanel");
        RunSeconds(1);
        const FinishPanel& panel = *Find<FinishPanel>();
        // The window shows the stars of this win, not the stored ones: in the second pass 1 star,
        // although 2 are stored.
        EXPECT_EQ(std::ranges::count_if(panel.stars, [](SceneObject* star) { return star->IsActive(); }),
                  earned);
        EXPECT_EQ(panel.buttonGroupExpert->IsActive(), earned == 3);
    }
}

TEST_F(LevelWindows, TutorialSwitchWorksThroughTheBlocker) {
    const int pile = Put(ObjectType::Res_Food, 2);
    tutorials = true;
    StartLevel();
    // Makes the level count as one with a tutorial. The button takes note of this only when it is
    // updated, hence the call that follows.
    Gui().hasTutorial = [](int) { return true; };
    Gui().UpdateChangeTutorialButton();
    Gui().UIBlockerSetActive(true);

    // Shows that the blocker does hold off taps on the map; otherwise the click on the tutorial
    // button would prove nothing.
    Click(Object(pile)->Object());
    EXPECT_EQ(OpenActions(), 0);

    Click(*FindObject("TutorialButton"));
    Press("ConfirmPanel", "YesButton");
    EXPECT_FALSE(Player::I().TutorialEnabled());
    EXPECT_THAT(Texts(*FindObject("TutorialButton")),
                Contains(LocalizationManager::GetLocalizedString("game_btn_enable_tutorial")));

    Win();
    // hasTutorial still answers true here, so it is the win that takes the button away.
    Gui().UpdateChangeTutorialButton();
    EXPECT_EQ(FindObject("TutorialButton"), nullptr);
}

TEST_F(LevelWindows, TheTutorialQuestionsSayThatTurningHintsOnStartsTheLevelAgain) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "starts again"}, {"fr", "recommence"}, {"de", "von vorn"}, {"ru", "заново"}};
    for (const auto& [language, again] : cases) {
        SCOPED_TRACE(language);
        // Reads the table of each language straight from its file, so the game need not be
        // restarted in that language.
        const StringTable table = ParseStringTable(
            ReadFile(fmt::format("{}/Localization_{}/string_table.csv", info.dataFolder, language)).value());
        for (const char* question : {"tutorial_dlg_enable_tutorial", "tutorial_dlg_disable_tutorial"})
            EXPECT_THAT(table.at(question), testing::HasSubstr(again)) << question;
    }
}

TEST_F(LevelWindows, TheHudComesIntoViewAtEveryShapeOfScreen) {
    level.start_condition.availableBoosts = {1, 2, 3, 4, 5};
    for (const auto& [size, useTweens] : {std::pair{glm::ivec2{1024, 768}, false}, {{1920, 1080}, true}}) {
        platform->GetGraphics().SetScreenSize(size);
        OpenLevel();
        // Has to stand between these two calls: the manager exists only once the level is loaded,
        // and the panels come in after the start windows.
        Gui().useTweens = useTweens;
        PassStartWindows();
        RunSeconds(1);
        for (const char* name : {"PauseButton", "FreezeBoostButton", "UpgradeBoostButton"}) {
            const SceneObject& button = *FindObject(name);
            EXPECT_TRUE((Rect{{0, 0}, size}.Contains(ScreenPosition(button)))) << name;
            // Being on the screen is not enough: the item that takes a tap at this place must be
            // the button itself, with nothing lying over it.
            EXPECT_EQ(GetTaps().ItemAt(ScreenPosition(button)), button.Get<TapItem>()) << name;
        }
    }
}

}  // namespace

}  // namespace hearthward
