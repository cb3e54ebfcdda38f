/*
 * Plays shipped levels with an automatic player and checks their tutorials along the way: where
 * the speech sits, what pausing, restarting and switching off do, and whether the texts fit. The
 * fixture loads the level given as the parameter and leaves it at its start windows. `LevelPlayer`
 * goes on from there, and either calls back at milestones or stops at one. A win removes the
 * tutorial, so what is needed from it must be read before that.
 */
#include "data/localization/localization_item.h"
#include "data/localization/string_table.h"
#include "data/player.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/text.h"
#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene.h"
#include "framework/app_timer.h"
#include "framework/windows/window_manager.h"
#include "level_ui/game_gui_manager.h"
#include "level_ui/hud/timer_panel.h"
#include "level_ui/popups/action_panels_manager.h"
#include "platform/files.h"
#include "playtest/level_player.h"
#include "support/level_test.h"
#include "tutorials/steps/tutorial_hint.h"
#include "tutorials/steps/tutorial_step.h"
#include "tutorials/tutorials_manager.h"
#include "tutorials/zq2_tutorial_implementation.h"

namespace hearthward {
namespace {

/// Plays the shipped levels that have a tutorial, on the narrowest screen.
class CampaignTutorial : public LevelTest, public testing::WithParamInterface<int> {
protected:
    // `Load` is used without `WriteLevel`, so the level is the shipped file that the data folder
    // links to.
    void SetUp() override {
        platform->GetGraphics().SetScreenSize({1024, 768});
        tutorials = true;
        levelNumber = GetParam();
        Load();
        // A failure here keeps the test body from running, and the body dereferences the tutorial
        // freely.
        ASSERT_TRUE(TutorialsManager::I().Implementation());
    }

    // Must not be called once the tutorial is gone, as after a win; `PlayToStep` therefore asks
    // for the pointer first.
    static Zq2TutorialImplementation& Tutorial() { return *TutorialsManager::I().Implementation(); }

    /// Any win will do, so the playtester spares itself the search for a quick one.
    LevelResult PlayLevel(PlayStyle style = {}) {
        style.effort = 0.04f;
        return LevelPlayer(pointer, std::move(style)).Play();
    }

    // Index 3 stops at the milestone "step_03". The play can also end without getting there, so
    // the step is checked afterwards.
    [[nodiscard]] bool PlayToStep(int index) {
        PlayLevel({.stopAt = fmt::format("step_{:02}", index)});
        return TutorialsManager::I().Implementation() && Tutorial().StepIndex() == index;
    }

    // Presses in the order given and stops at the first button that fails. Unlike the inherited
    // `Press`, which this hides, it leaves it to the caller to report the failure.
    [[nodiscard]] bool Press(std::initializer_list<const char*> buttons) {
        return std::ranges::all_of(buttons,
                                   [this](const char* name) { return pointer.PressButton(name, 3); });
    }

    // Made from the engine and platform of the base class. `Load` keeps both, while
    // `EngineTest::Restart` would replace them, so the tests here reload the scene instead.
    Pointer pointer{*engine, *platform};
};

TEST_P(CampaignTutorial, HintsLeadThroughEveryStepAndEveryPauseToAWin) {
    // Called during the play, at each milestone. It pauses and resumes the game, so it has to
    // leave everything as it found it for the play to go on.
    const auto atStep = [this](const std::string& milestone) {
        if (!milestone.starts_with("step")) return;
        SCOPED_TRACE(milestone);
        if (const TutorialStep* step = TutorialStep::Of(Tutorial())) {
            // The bounds are local to the speech and must be brought into world space before they
            // are compared.
            const Rect speech = step->speech->WorldTransform()(step->speechBounds);
            for (const TutorialHint* hint : step->hints) {
                // A hint may stay hidden if it has a button. It is then skipped, as the next check
                // needs the object that a shown hint points to.
                EXPECT_TRUE(hint->IsShown() || hint->button) << "An arrow has nothing to point at";
                if (!hint->IsShown()) continue;
                EXPECT_FALSE(speech.Overlaps(*InterfaceBoundsOf(*hint->target().object)));
            }
            for (const char* strip :
                 {"ResourcesPanel", "TimerPanel", "ButtonsPanel", "TasksPanel", "BoostsPanel"}) {
                for (const Collider* part : FindObject(strip)->GetAllInChildren<Collider>()) {
                    // Parts of the panels that are not live at the moment may lie under the
                    // speech.
                    if (part->IsLive()) {
                        EXPECT_FALSE(speech.Overlaps(*InterfaceBoundsOf(part->Object()))) << strip;
                    }
                }
            }
            // A warning that the last hint brought up is often what Orla speaks of.
            for (const Rect& warning : InterfaceBoundsOfPictures(*ActionPanelsManager::I().panelsContainer))
                EXPECT_FALSE(speech.Overlaps(warning));
        }
        // A step may hold game time still, so the scale to come back to is the one from before the
        // pause, not necessarily 1.
        const float scale = AppTimer::I().gameTimeScale();
        EXPECT_TRUE(Press({"PauseButton"}));
        // A window dims the whole level, the tutorial's arrows and rings with Orla.
        const DrawOrder backdrop = DrawOrder::Of(*GameGUIManager::I().windowManager->shadow);
        // A lower draw order is drawn earlier, so each live piece must come before the backdrop to
        // be dimmed by it.
        for (const Graphic* piece : Tutorial().Object().GetAllInChildren<Graphic>()) {
            if (piece->IsLive()) {
                EXPECT_LT(DrawOrder::Of(piece->Object()), backdrop) << piece->Object().name;
            }
        }
        EXPECT_TRUE(Press({"ContinueButton"}));
        EXPECT_EQ(AppTimer::I().gameTimeScale(), scale);
    };

    // The narrowest screen crowds the speech most; the most common one puts it elsewhere.
    for (const glm::ivec2& screen : {glm::ivec2{1024, 768}, glm::ivec2{1280, 800}}) {
        SCOPED_TRACE(screen.x);
        platform->GetGraphics().SetScreenSize(screen);
        // The scene is loaded anew for each size; the second round also has to leave the level won
        // in the first.
        Load();
        const LevelResult result = PlayLevel({.onMilestone = atStep});
        EXPECT_TRUE(result.isWon) << result.waitingFor;
        // A win alone is not enough, since a level can be won past a step that never showed.
        EXPECT_EQ(result.missedStep, std::nullopt);
    }
}

TEST_P(CampaignTutorial, RestartingOrSwitchingOffAtAnyStepLeavesALevelThatCanBeWon) {
    // As on a slow machine, which halves the frames of all these plays.
    platform->frameSeconds = 1.0 / 30;
    // Read up front, because each round ends with a win that takes the tutorial away.
    const int steps = Tutorial().StepCount();
    for (int index = 0; index < steps; ++index) {
        SCOPED_TRACE(index);
        // `SetUp` has loaded the level for the first round. Later rounds need `Load` also because
        // it switches tutorials on again, which the round before switched off.
        if (index > 0) Load();
        ASSERT_TRUE(PlayToStep(index));
        ASSERT_TRUE(Press({"PauseButton", "RestartButton", "YesButton"}));
        // The restart brings back the start windows; past them the tutorial must be at its first
        // step again.
        ASSERT_TRUE(LevelPlayer::Begin(pointer));
        ASSERT_EQ(Tutorial().StepIndex(), 0);

        ASSERT_TRUE(PlayToStep(index));
        ASSERT_TRUE(Press({"TutorialButton", "YesButton"}));
        // Switching off in the middle of a step has to undo what the step did: hide it, unblock
        // the input and let game time run.
        ASSERT_FALSE(Tutorial().ShownStep());
        ASSERT_FALSE(GameGUIManager::I().uiBlocker->IsActive());
        ASSERT_EQ(AppTimer::I().gameTimeScale(), 1);
        const LevelResult result = PlayLevel();
        ASSERT_TRUE(result.isWon) << result.waitingFor;
    }
}

/// Watches, frame by frame, the level's clock and how far the tutorial has come.
class TutorialWitness final : public Component {
public:
    int framesClockStoodInPlay = 0;
    // Stays at -1 if no tutorial is ever seen, so the test's check for 0 fails in that case too.
    // After the win it keeps the value of the last frame that had a tutorial.
    int stepsLeft = -1;
    int framesSkipOfferedAfterTheEnd = 0;

private:
    void Update() override {
        // A stopped clock is accepted while the input is blocked, since the player cannot act then
        // either.
        if (TimerPanel::I().PauseTimer && !GameGUIManager::I().uiBlocker->IsActive())
            ++framesClockStoodInPlay;
        // A win takes the tutorial away.
        if (const auto* tutorial = TutorialsManager::I().Implementation())
            stepsLeft = tutorial->StepCount() - tutorial->StepIndex();
        if (stepsLeft == 0 && GameGUIManager::I().changeTutorialEnabledButton->IsActive())
            ++framesSkipOfferedAfterTheEnd;
    }
};

/// The levels whose tutorials have steps under which the player plays on.
using OpenStepsTutorial = CampaignTutorial;

// The alias shares the fixture but names a suite of its own, so this test runs just for the levels
// listed for that suite.
TEST_P(OpenStepsTutorial, APlayerWhoLeavesThemOpenKeepsTheClockGoingAndSeesEveryStepGo) {
    ASSERT_TRUE(LevelPlayer::Begin(pointer));
    // Added once the start windows are gone, so the frames before play are not counted.
    const Ref<TutorialWitness> witness = CreateObject("Witness").Add<TutorialWitness>();
    const LevelResult result = PlayLevel({.leavesOpenSteps = true});
    EXPECT_TRUE(result.isWon) << result.waitingFor;
    ASSERT_TRUE(witness);
    EXPECT_EQ(witness->framesClockStoodInPlay, 0);
    EXPECT_EQ(witness->stepsLeft, 0) << "A step still showed at the win";
    EXPECT_EQ(witness->framesSkipOfferedAfterTheEnd, 0) << "There was no tutorial left to skip";
}

TEST_P(CampaignTutorial, EverySpeechFitsItsBubbleInEveryLanguage) {
    for (const char* language : {"en", "fr", "de", "ru"}) {
        // The table is read from the file and its texts are put into the labels directly, so
        // neither a change of language nor a play is needed. A missing table throws here and fails
        // the test.
        const StringTable table = ParseStringTable(
            ReadFile(fmt::format("{}/Localization_{}/string_table.csv", info.dataFolder, language)).value());
        for (const LocalizationItem* label : Tutorial().Object().GetAllInChildren<LocalizationItem>()) {
            SCOPED_TRACE(label->StringId() + " in " + language);
            ASSERT_TRUE(table.contains(label->StringId()));
            Text& text = *label->Object().Get<Text>();
            text.SetText(table.at(label->StringId()));
            EXPECT_TRUE(text.Fits());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Level, OpenStepsTutorial, testing::Values(21, 30, 34),
                         testing::PrintToStringParamName());
// The name generator ends each test's name with the level number, "/21" for instance, instead of
// its place in the list.
INSTANTIATE_TEST_SUITE_P(Level, CampaignTutorial,
                         testing::Values(1, 2, 3, 5, 6, 7, 8, 11, 12, 14, 16, 21, 30, 34, 38),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace hearthward
