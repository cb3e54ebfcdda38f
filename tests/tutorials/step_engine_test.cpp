/*
 * Plays small levels under scripted tutorials and checks when a step shows, which taps it lets
 * through, what ends it and what it does to the clock. The StepEngine tests put their things on
 * the map first, since Begin writes and loads the level, and launch a script afterwards; launching
 * runs a few frames, so a test starts with the tutorial under way. Taps go through the screen with
 * Click, or straight to an object's item with SimulateClick where they must get past a step. The
 * later tests cover tutorials made by loading a level, and components on steps and scene objects.
 */
#include "data/player.h"
#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "framework/app_timer.h"
#include "level_ui/hud/timer_panel.h"
#include "level_ui/popups/action_panels_manager.h"
#include "objects/buildings/house.h"
#include "objects/buildings/production_building.h"
#include "objects/enemies/gremlin.h"
#include "scenes/tutorials/script.h"
#include "simulation/task_manager.h"
#include "tutorials/levels/level_tutorials.h"
#include "tutorials/mission_implementation.h"
#include "tutorials/scene_scripts/scene_scripts.h"
#include "tutorials/scene_scripts/zq_animator.h"
#include "tutorials/steps/step_components.h"
#include "tutorials/steps/tutorial_step.h"
#include "tutorials/tutorial_test.h"
#include "tutorials/tutorials_manager.h"

namespace hearthward {
namespace {

using enum ObjectType;
using Plain = Zq2TutorialImplementation03;

class StepEngine : public TutorialTest {
protected:
    template <class T = Plain>
    T& LaunchScript(const std::function<void(Script<T>&)>& write) {
        // The builder holds `write` by reference, which is enough because Launch instantiates the
        // tutorial, and so runs the builder, before it returns.
        return Launch<T>([&write](SceneObject& root) {
            Script<T> script(root);
            write(script);
        });
    }

    // An ASSERT leaves only the method it stands in, so a failure here skips the click but does
    // not stop the calling test.
    void PressStep(const TutorialImplementation& tutorial) {
        ASSERT_TRUE(TutorialStep::Of(tutorial));
        ASSERT_TRUE(Pointer::PlaceToPress(TutorialStep::Of(tutorial)->ItemToPress()));
        Click(*Pointer::PlaceToPress(TutorialStep::Of(tutorial)->ItemToPress()));
    }

    /// A step under which the player plays on, once it shows.
    TutorialStep& SpeakWhileThePlayerPlays() {
        auto& tutorial = LaunchScript<Plain>([](auto& script) { script.Say(kText).FreeInput().Ok(); });
        // EXPECT and not ASSERT, since ASSERT needs a method that returns nothing.
        EXPECT_TRUE(RunUntil([&] { return TutorialStep::Of(tutorial)->IsSpeaking(); }));
        return *TutorialStep::Of(tutorial);
    }

    /// Moves the speech so that a part of it, by its place in the speech, is over the thing.
    static void PutSpeechOn(const TutorialStep& step, const SceneObject& thing, Vec2 part) {
        // The speech is placed in interface units, so the thing's place on the screen is taken
        // back through the layer's transform. With the thing at (100, 50) and a part at (125, 20),
        // the speech goes to (-25, 30), which brings that part over the thing.
        const Vec2 place = LayerToScreen(Layer::Interface).Inverse()(ScreenPosition(thing));
        step.speech->localPosition = {place - part, step.speech->localPosition.z};
    }

    static constexpr const char* kText = "tutorial_01_food";
    // Offsets from the speech's own position, in interface units: the portrait lies to its left,
    // the bubble to its right.
    static constexpr Vec2 kPortraitPlace{-400, 4};
    static constexpr Vec2 kBubblePlace{125, 20};
};

TEST_F(StepEngine, AStepSwallowsEveryTapOnTheMapButItsHint) {
    const int hinted = Pile();
    const int other = Pile();
    Begin();
    auto& tutorial =
        LaunchScript<Plain>([&](auto& script) { script.Say(kText).Tap(targets::Thing(hinted)); });

    // The other pile has to be tried first: the tap on the hint ends the step, and with it the
    // swallowing of taps.
    Click(Object(other)->Object());
    EXPECT_EQ(OpenActions(), 0);
    Click(Object(hinted)->Object());
    EXPECT_EQ(OpenActions(), 1);

    // Settle waits for the crew to come home, and the second after it leaves time for the only
    // step to close and free the input.
    Settle();
    RunSeconds(1);
    EXPECT_FALSE(tutorial.ShownStep());
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(StepEngine, AStepThatCannotBeDoneIsPassedOverUnseen) {
    const int unpayable = Thing(Obst_Stone01);
    const int unreachable = ThingBehind(Res_Food);
    Begin();
    auto& tutorial = LaunchScript<Plain>([&](auto& script) {
        // A rock that the wallet cannot pay for, a pile shut in behind it, and an id that no thing
        // has. With the raider's step they take the indexes 0 to 3, so the first step that can
        // speak is number 4.
        for (const int id : {unpayable, unreachable, 999}) script.Say(kText).Tap(targets::Thing(id));
        script.Say(kText).Tap(targets::AnyRaider());
        script.Say(kText).Ok();
    });

    ASSERT_TRUE(RunUntil([&] { return TutorialStep::Of(tutorial)->IsSpeaking(); }, 15));
    EXPECT_EQ(tutorial.StepIndex(), 4);
}

TEST_F(StepEngine, ASecondReturnThatWillNeverComeDoesNotHoldTheInput) {
    const int pile = Pile();
    const int laterPile = Pile();
    Begin();
    auto& tutorial = LaunchScript<Plain>([&](auto& script) {
        script.Say(kText).Tap(targets::Thing(pile), &Plain::OnResourceButton_Clicked);
        script.Say(kText).FreeInput().Ok();
    });
    PressStep(tutorial);
    // Only one pile has been tapped, so the input has to come free without a second trip to wait
    // for.
    ASSERT_TRUE(RunUntil([] { return !IsInputBlocked(); }, 15));

    // Nor does the wait that was given up end a later step.
    Object(laterPile)->uiItem->SimulateClick();
    // Gives the trip to the second pile time to end, and a step change that it might wrongly set
    // off time to show in the index.
    Settle();
    EXPECT_EQ(tutorial.StepIndex(), 1);
}

TEST_F(StepEngine, AHintWaitsForAPileThatIsBeingMade) {
    const int quarry = Thing(Obj_Quarry01);
    Begin();
    using T = Zq2TutorialImplementation01;
    T& tutorial = LaunchScript<T>([&](auto& script) {
        script.Say(kText).Tap(targets::PileOf(quarry), &T::OnQuarryClick);
        script.Say(kText).Ok();
    });
    // The hint has nothing to press until the quarry has made a pile, so the wait is for the item
    // and not just for the step. The index is still 0 because a pile in the making is waited for,
    // while a thing that does not exist is passed over.
    ASSERT_TRUE(RunUntil([&] { return TutorialStep::Of(tutorial)->ItemToPress(); }));
    ASSERT_EQ(tutorial.StepIndex(), 0);

    PressStep(tutorial);
    Settle();
    // Two seconds are well over the 0.35 that a step change takes, so an index still at 0 means
    // that the step is waiting and not merely slow to change.
    RunSeconds(2);
    EXPECT_EQ(tutorial.StepIndex(), 0) << "The next pile is not there yet";
    EXPECT_TRUE(RunUntil([&] { return tutorial.StepIndex() == 1; }, 15));
}

TEST_F(StepEngine, ADoubleClickOnOkPassesOneStep) {
    Begin();
    auto& tutorial = LaunchScript<Plain>([](auto& script) {
        // Three steps leave room to see the mistake: had both clicks counted, the index would be
        // 2.
        for (int i = 0; i < 3; ++i) script.Say(kText).Ok();
    });
    RunSeconds(0.5f);
    // Read once, before the first click, so that the second lands on the same spot while the step
    // is already changing.
    const Vec2 ok = ScreenPosition(TutorialStep::Of(tutorial)->okButton->Object());
    Click(ok);
    Click(ok);
    RunSeconds(2);
    EXPECT_EQ(tutorial.StepIndex(), 1);
}

TEST_F(StepEngine, TwoStepChangesAtOncePassTwoSteps) {
    Begin();
    // Launched without a builder, the tutorial gets the eight empty steps that Make gives by
    // default, enough for both calls to move on.
    auto& tutorial = Launch<Plain>();
    tutorial.Next();
    // Only three frames part the two calls, against a step change of 0.35 seconds, and neither
    // call may be lost.
    RunFrames(3);
    tutorial.Next();
    RunSeconds(kStepChange);
    EXPECT_EQ(tutorial.StepIndex(), 2);
}

TEST_F(StepEngine, ReadingCostsNoTimeOnceTheClockIsHeld) {
    Begin();
    auto& tutorial = LaunchScript<Plain>([](auto& script) { script.Say(kText).HoldClock().Ok(); });
    const float before = TimerPanel::I().LevelTime();
    RunSeconds(5);
    // Exactly equal, not nearly: a held clock must not gain even one frame.
    EXPECT_EQ(TimerPanel::I().LevelTime(), before);

    PressStep(tutorial);
    RunSeconds(5);
    // Asks for four of the five seconds, which leaves one for the step to close and let go of the
    // clock.
    EXPECT_GT(TimerPanel::I().LevelTime(), before + 4);
}

TEST_F(StepEngine, TheClockRunsWhileAStepLetsThePlayerPlay) {
    Begin();
    auto& tutorial = LaunchScript<Plain>([](auto& script) {
        // The first step holds the clock so that the second has to find it released; a free step
        // alone would not show a hold that outlives its step.
        script.Say(kText).HoldClock().Ok();
        script.Say(kText).FreeInput().Ok();
    });
    PressStep(tutorial);
    RunSeconds(1);
    // A step is up and yet the input is open, which is the state in which the clock is measured
    // below.
    ASSERT_TRUE(tutorial.ShownStep());
    ASSERT_FALSE(IsInputBlocked());

    const float before = TimerPanel::I().LevelTime();
    RunSeconds(5);
    EXPECT_GT(TimerPanel::I().LevelTime(), before + 4);
}

TEST_F(StepEngine, ASpeechOverTheMapLetsTapsThroughWhileThePlayerPlays) {
    const int piles[] = {Pile(), Pile()};
    Begin();
    const TutorialStep& step = SpeakWhileThePlayerPlays();

    // Orla stands on the first pile, then her bubble on the second.
    for (int row = 0; const Vec2& over : {kPortraitPlace, kBubblePlace}) {
        // `row` goes up here, so the check below expects 1 and then 2: each tap has to open one
        // more panel beside those already open.
        const SceneObject& pile = Object(piles[row++])->Object();
        PutSpeechOn(step, pile, over);
        RunFrames(2);
        Click(pile);
        EXPECT_EQ(OpenActions(), row);
    }
}

/// Pictures that touch do not overlap, though a change of units may say they do.
Rect Shrunk(const Rect& rect) {
    // Half a unit comes off each side. A picture from (10, 0) to (20, 10) becomes (10.5, 0.5) to
    // (19.5, 9.5), so a neighbour whose edge comes out at 10.001 instead of 10 does not count as
    // overlapping.
    return {rect.min + 0.5f, rect.max - 0.5f};
}

TEST_F(StepEngine, AWarningStandsClearOfTheSpeechThatATapWentThrough) {
    const int rock = Thing(Obst_Stone01);
    const int blockedPile = ThingBehind(Res_Food);
    Begin();
    const TutorialStep& step = SpeakWhileThePlayerPlays();

    // Through the bubble a rock that costs food, which there is none of; through Orla a pile behind it.
    for (const auto& [tapped, over] : {std::pair{rock, kBubblePlace}, {blockedPile, kPortraitPlace}}) {
        SCOPED_TRACE(tapped);
        const SceneObject& thing = Object(tapped)->Object();
        PutSpeechOn(step, thing, over);
        RunSeconds(0.5f);
        Click(thing);
        RunSeconds(0.5f);

        const std::vector<Rect> warning =
            InterfaceBoundsOfPictures(*ActionPanelsManager::I().panelsContainer);
        // Without pictures the loops below would have nothing to compare and would pass though no
        // warning had shown.
        ASSERT_FALSE(warning.empty());
        for (const Rect& speech : InterfaceBoundsOfPictures(*step.speech)) {
            for (const Rect& part : warning) EXPECT_FALSE(speech.Overlaps(Shrunk(part)));
        }
        // Otherwise the second pass would measure the first warning along with its own.
        ActionPanelsManager::I().HideAll();
    }
}

TEST_F(StepEngine, TheRaidersStepEndsWhicheverWayARaiderIsDrivenOff) {
    const int wardens = Thing(Obj_FiremanHouse01);
    const int near = Node({-300, 350}, {0});
    PutEnemy(kObject_Enemy_Gremlin, {Node({300, 350}, {near}), near}, 1);
    StartWith(5);
    using T = Zq2TutorialImplementation21;

    // Begin loads the level anew in each pass, so the second order of events gets a raider and a
    // warden of its own.
    for (const bool isWardenSentEarlier : {true, false}) {
        SCOPED_TRACE(isWardenSentEarlier);
        Begin();
        Wallet().fireman = 1;
        Object<House>(wardens)->DeInit(false, 0);
        auto& tutorial = LaunchScript<T>([](auto& script) {
            script.Say(kText).Ok();
            script.Say(kText)
                .FreeInput()
                .WhenShown(&T::EndWhenARaiderIsDrivenOff)
                .Tap(targets::AnyRaider(), &T::OnTutorialButton_Clicked);
            script.Say(kText).Ok();
        });
        ASSERT_TRUE(RunUntil([] { return Find<Gremlin>() != nullptr; }));
        // Looks the raider up at the moment of the click and taps his item directly, so it works
        // even while the first step swallows taps on the map.
        const auto sendWarden = [] { Find<Gremlin>()->uiItem->SimulateClick(); };

        // Past the hint: sent before the step, or by a tap on the raider's edge.
        if (isWardenSentEarlier) sendWarden();
        // The OK ends step 0. In the first pass the warden is already sent by now, before the step
        // that listens for him has shown.
        PressStep(tutorial);
        ASSERT_TRUE(RunUntil([&] { return tutorial.StepIndex() == 1 && tutorial.ShownStep(); }));
        if (!isWardenSentEarlier) sendWarden();
        // The hint itself was not tapped in either pass, so it is the driving off that has to
        // bring the index to 2.
        EXPECT_TRUE(RunUntil([&] { return tutorial.StepIndex() == 2; }, 30));
    }
}

TEST_F(StepEngine, TheRaidersStepShowsOnlyWhileThereIsARaiderToTap) {
    const int wardens = Thing(Obj_FiremanHouse01);
    const int near = Node({-300, 350}, {0});
    PutEnemy(kObject_Enemy_Gremlin, {Node({300, 350}, {near}), near}, 4);
    StartWith(5);
    Begin();
    Wallet().fireman = 1;
    Object<House>(wardens)->DeInit(false, 0);
    using T = Zq2TutorialImplementation34;
    auto& tutorial = LaunchScript<T>([](auto& script) {
        script.Say(kText)
            .FreeInput()
            .WhenShown(&T::EndWhenARaiderIsDrivenOff)
            .Tap(targets::AnyRaider(), &T::OnTutorialButton_Clicked);
        script.Say(kText).Ok();
    });
    const auto isSpeaking = [&] { return TutorialStep::Of(tutorial)->IsSpeaking(); };

    // The raider comes, goes home with nobody sent after him, and comes again.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(RunUntil([] { return Find<Gremlin>() != nullptr; }, 15));
        // The limit of 1 is part of the check: the speech must follow the raider's coming closely,
        // while 15 and 30 only bound how long he takes to come and go.
        EXPECT_TRUE(RunUntil(isSpeaking, 1));
        ASSERT_TRUE(RunUntil([] { return Find<Gremlin>() == nullptr; }, 30));
        RunFrames(2);
        EXPECT_FALSE(isSpeaking());
    }
    // Nobody drove him off, so neither visit may count as the end of the step.
    EXPECT_EQ(tutorial.StepIndex(), 0);
}

TEST_F(StepEngine, AScriptedPauseEndsWithTheLastStep) {
    const int pile = Pile();
    Begin();
    using T = Zq2TutorialImplementation02;
    T& tutorial = LaunchScript<T>([&](auto& script) {
        script.Say(kText).Tap(targets::Thing(pile), &T::OnResourceButton_AndStartPause);
        // No thing has the id 999, so this step is passed over and the click that would stop the
        // pause does not come. The end of the tutorial has to set the time going instead.
        script.Say(kText).Tap(targets::Thing(999), &T::OnResourceButton_AndStopPause);
    });
    PressStep(tutorial);
    RunSeconds(0.5f);
    EXPECT_EQ(AppTimer::I().gameTimeScale(), 0);
    // Frames go on at a time scale of 0, so the step change can still run its course and end the
    // pause.
    RunSeconds(5);
    EXPECT_EQ(AppTimer::I().gameTimeScale(), 1);
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(TutorialTest, SwitchingTutorialsOnStartsTheLevelAfreshWithItsTutorial) {
    levelNumber = 1;
    Load();
    ASSERT_TRUE(LevelPlayer::Begin(pointer));
    EXPECT_FALSE(TutorialsManager::I().Implementation());

    // YesButton is looked for only once TutorialButton has been pressed, since `&&` stops at the
    // first failure. The level then waits at its start windows again, which is why Begin is called
    // a second time.
    ASSERT_TRUE(pointer.PressButton("TutorialButton") && pointer.PressButton("YesButton"));
    ASSERT_TRUE(TutorialsManager::I().Implementation());
    EXPECT_FALSE(TutorialsManager::I().Implementation()->ShownStep()) << "Not before the level runs";
    ASSERT_TRUE(LevelPlayer::Begin(pointer));
    EXPECT_TRUE(TutorialsManager::I().Implementation()->ShownStep());
}

TEST_F(TutorialTest, AWinEndsTheTutorialWhateverStepItIsAt) {
    tutorials = true;
    levelNumber = 1;
    Load();
    ASSERT_TRUE(LevelPlayer::Begin(pointer));
    // Kept as a Ref and tested again below, because the end of the tutorial may destroy the step
    // or only hide it, and both count as gone.
    const Ref<SceneObject> step = TutorialsManager::I().Implementation()->ShownStep();
    ASSERT_TRUE(step);

    // Raises the win directly, so that it comes while the first step is still up.
    TaskManager::I().event_tasksCompleted.Raise();
    RunFrames(2);
    EXPECT_FALSE(step && step->IsActiveInHierarchy());
}

TEST_F(TutorialTest, TheClocksLevelHasItsTutorialInExpertModeOnly) {
    tutorials = true;
    levelNumber = 30;
    Load();
    EXPECT_TRUE(TutorialsManager::I().Implementation());

    // The tutorial is made as a level loads, so the change of mode is followed by another Load.
    Player::I().SetHighComplexity(false);
    Load();
    EXPECT_FALSE(TutorialsManager::I().Implementation());
    EXPECT_FALSE(TutorialsManager::I().HasImplementationForLevel(30));
}

TEST_F(TutorialTest, MissionArrowsStandOverTheMarkedThingsUntilTheLevelBegins) {
    Pile();
    // The rock is put with a last argument of 1 and the pile without one; the single arrow
    // expected below is the rock's.
    Put(Obst_Stone01, Node({300, 200}, {0}), 0, 0, 1);
    WriteLevel();
    Load();
    const auto arrows = [] { return ZqMissionImplementation::Instance->parent->Children(); };

    ASSERT_TRUE(pointer.PressButton("OkButton"));
    ASSERT_EQ(arrows().size(), 1u);
    // The arrow stands 150 above the rock, which was put at (300, 200).
    EXPECT_EQ(Vec2(arrows()[0]->Position()), Vec2(300, 350));
    ASSERT_TRUE(pointer.PressButton("StartButton"));
    EXPECT_FALSE(arrows()[0]->IsActive());

    ZqMissionImplementation::Instance->OpenPanel();
    // Still one: opening the panel again must not add a second arrow to the first.
    ASSERT_EQ(arrows().size(), 1u);
    EXPECT_TRUE(arrows()[0]->IsActive());
}

// Makes an animator whose motions last a second and move nothing, so that a test can look at the
// name of the state alone.
Animator& AnimatorWith(std::initializer_list<const char*> states) {
    Animator& animator = CreateObject("Animated").Add<Animator>();
    for (const char* state : states)
        animator.AddMotion(state, {.length = 1, .pose = [](SceneObject&, float) {}});
    return animator;
}

TEST_F(TutorialTest, StepComponentsShowTheirArrowsForAsLongAsTheirStep) {
    Begin();
    auto& panels = CreateObject("Panels").Add<ZqAnimator>();
    panels.buttonAnimation = AnimatorWith({"tutorialMode"});
    SceneObject& childArrow = CreateObject("Menu").AddChild("Arrow");
    childArrow.SetActive(false);
    auto& pictureArrow = CreateObject("ArrowTutorial").Add<Sprite>("tutorial_arrow");
    pictureArrow.SetEnabled(false);
    SceneObject& handlersArrow = CreateObject("PitArrow");

    auto& tutorial = Launch<ChestTutorial>([&](SceneObject& root) {
        // Make looks for the tutorial on the root once the builder has run, so the builder has to
        // add it along with the steps.
        root.Add<ChestTutorial>();
        SceneObject& step = root.AddChild("Step");
        step.Add<Zq2ButtonTutorial>().findObjName = "Menu";
        // No object has this name; a component that finds nothing must not keep the others from
        // working.
        step.Add<Zq2ButtonTutorial>().findObjName = "Nothing";
        step.Add<ZqButtonTutorial>();
        step.Add<ZqTutorialArrowEnable>().arrow = handlersArrow;
        step.Add<PanelTutorialLevel4>();
    });
    EXPECT_TRUE(childArrow.IsActive() && pictureArrow.IsEnabled() && handlersArrow.IsActive());
    EXPECT_EQ(panels.buttonAnimation->State(), "tutorialMode");
    EXPECT_FLOAT_EQ(tutorial.ShownStep()->Position().x, TimerPanel::I().Position().x - 600);

    // No frame runs between this and the check, so the arrows must be gone by the time Finish
    // returns.
    tutorial.Finish();
    EXPECT_FALSE(childArrow.IsActive() || pictureArrow.IsEnabled() || handlersArrow.IsActive());
}

TEST_F(TutorialTest, SceneScriptsGrantGoodsFoldThePanelsAndFollowTheSeason) {
    // Set before Begin, which writes the level out and loads it.
    level.start_condition.snow = 1;
    Begin();
    auto& grant = CreateObject("Grant").Add<AddResources>();
    grant.gem = 2;
    grant.stone = 3;
    Animator& picked = AnimatorWith({"dig", "dig_snow"});
    picked.defaultState = "dig";
    picked.Object().Add<ZqPickAnimation>();
    Text& text = CreateObject("Text").Add<Text>(TextStyle{.color = kBlack});
    text.Object().Add<ZqChangeStartTextColor>();
    // The scripts do their work in these frames, without a call from the test.
    RunFrames(2);
    EXPECT_EQ(Wallet().gem, 2);
    EXPECT_EQ(Wallet().stone, 3);
    EXPECT_EQ(picked.State(), "dig_snow");
    EXPECT_EQ(text.color.r, 1);

    auto& panels = CreateObject("Panels").Add<ZqAnimator>();
    panels.hidePanel = GameGUIManager::I().resourcesPanelAnim;
    panels.bottomPanel = GameGUIManager::I().bottomPanelAnim;
    panels.buttonAnimation = AnimatorWith({"empty", "pulsation"});
    for (const bool useTweens : {false, true}) {
        panels.useTweens = useTweens;
        // OpenOrClosePanels toggles, and the panels start open, so the first call folds them and
        // the second opens them. Each pass thus leaves them as the next one needs them.
        for (const bool isOpen : {false, true}) {
            panels.OpenOrClosePanels();
            RunSeconds(1.5f);
            EXPECT_EQ(Pointer::FindButton("PauseButton") != nullptr, isOpen);
            // Only panels folded without tweens leave the button pulsating; the other three cases
            // end in "empty".
            EXPECT_EQ(panels.buttonAnimation->State(), isOpen || useTweens ? "empty" : "pulsation");
        }
    }
}

}  // namespace

}  // namespace hearthward
