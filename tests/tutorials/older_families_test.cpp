/*
 * Runs tutorial classes on small levels made for them and checks how their handlers move the step
 * index. The typed suites put one scenario to several classes that share handler names; the other
 * tests take single lessons. The order is the same throughout: lay out objects, `Begin` the level,
 * create the tutorial, then send handlers and object ids through `Hint`. `Settle` stands between
 * the tap and what is expected once the work is over.
 */
#include "data/player.h"
#include "framework/app_timer.h"
#include "objects/buildings/hall.h"
#include "objects/buildings/production_building.h"
#include "objects/enemies/gremlin.h"
#include "tutorials/older/first_tutorials.h"
#include "tutorials/older/tutorial_event_manager.h"
#include "tutorials/older/zq_tutorials.h"
#include "tutorials/tutorial_test.h"

namespace hearthward {
namespace {

using enum ObjectType;
using BoostType = BoostsManager::BoostType;

// The fixture adds nothing; the parameter is there so that each class in the list gets its own run
// of the tests.
template <class T>
class StandardMember : public TutorialTest {};
using StandardMembers =
    testing::Types<ZqTutorialImplementation03, ZqTutorialImplementation05, ZqTutorialImplementation07,
                   ZqTutorialImplementation08, ZqTutorialImplementation11, ZqTutorialImplementation12,
                   ZqTutorialImplementation14, ZqTutorialImplementation16, ZqTutorialImplementation21,
                   ZqTutorialImplementation30, ZqTutorialImplementation34, ZqTutorialImplementation38>;
TYPED_TEST_SUITE(StandardMember, StandardMembers);

// The base class depends on the type parameter, so inherited members need `this->`, and `Launch`
// needs `template` as well.
TYPED_TEST(StandardMember, TheSecondHintFreesInputAndTheSecondReturnBringsTheNextStep) {
    const int first = this->Pile();
    const int second = this->Pile();
    this->Begin();
    auto& tutorial = this->template Launch<TypeParam>();

    this->Hint(tutorial, &TypeParam::OnResourceButton_Clicked, first);
    this->Settle();
    // One finished errand is not enough: the step still shows and the input stays blocked until
    // the second hint.
    EXPECT_TRUE(tutorial.StepIndex() == 0 && tutorial.ShownStep() && this->IsInputBlocked());

    this->Hint(tutorial, &TypeParam::OnResourceButton_Clicked, second);
    // Checked before `Settle`: the second tap itself hides the step and frees the input, while the
    // index moves later.
    EXPECT_FALSE(tutorial.ShownStep() || this->IsInputBlocked());
    this->Settle();
    // Classes derived from `WorkerlessTutorial` have no worker whose return could bring the next
    // step, so they stay at 0.
    constexpr bool kFollowsAWorker = !std::is_base_of_v<WorkerlessTutorial, TypeParam>;
    EXPECT_EQ(tutorial.StepIndex(), kFollowsAWorker ? 1 : 0);
}

template <class T>
class BoostMember : public TutorialTest {};
using BoostMembers = testing::Types<ZqTutorialImplementation06, TutorialImplementation07>;
TYPED_TEST_SUITE(BoostMember, BoostMembers);

TYPED_TEST(BoostMember, TheSpeedBoostIsReadyAndEndsTheFirstStepOnce) {
    this->level.start_condition.availableBoosts = {static_cast<int>(BoostType::MovementSpeed)};
    this->Begin();
    auto& tutorial = this->template Launch<TypeParam>();
    // The second use comes 61 s later, when the boost must be usable again. The index has to stay
    // at 1 both times: the first use ends the step, and the second must not end another.
    for (int use = 0; use < 2; ++use) {
        this->RunSeconds(use == 0 ? 0.2f : 61);
        ASSERT_TRUE(BoostsManager::I().UseBoost(BoostType::MovementSpeed));
        this->RunSeconds(1);
        EXPECT_EQ(tutorial.StepIndex(), 1);
    }
}

template <class T>
class OpeningMember : public TutorialTest {};
using OpeningMembers = testing::Types<ZqTutorialImplementation01, TutorialImplementation01>;
TYPED_TEST_SUITE(OpeningMember, OpeningMembers);

TYPED_TEST(OpeningMember, LeadsFromTwoPilesOverABlockedWayToARock) {
    const int piles[] = {this->Pile(), this->Pile()};
    const int rock = this->Thing(Obst_Stone01);
    const int beyond = this->ThingBehind(Res_Food);
    this->Begin();
    auto& tutorial = this->template Launch<TypeParam>();

    for (const int pile : piles) this->Hint(tutorial, &TypeParam::OnResourceButton_Clicked, pile);
    // Unlike in the standard family, the input stays blocked after the second pile, although the
    // step is hidden.
    EXPECT_TRUE(!tutorial.ShownStep() && this->IsInputBlocked());
    this->Settle();
    ASSERT_EQ(tutorial.StepIndex(), 1);

    // Called directly, with no hint to tap. The tap that follows is an ordinary one on the food
    // behind the rock, and the step index must reach 2 while the rock is still there.
    tutorial.OnFarmOk_Clicked();
    this->Tap(beyond);
    this->Settle();
    ASSERT_EQ(tutorial.StepIndex(), 2);

    this->Hint(tutorial, &TypeParam::OnRemoveObstacle_Clicked, rock);
    this->Settle();
    EXPECT_EQ(tutorial.StepIndex(), 3);
}

using OlderFamilies = TutorialTest;

TEST_F(OlderFamilies, TheFirstLevelsErrandsEndAsTheirHandlersSay) {
    const int piles[] = {Pile(), Pile(), Pile(), Pile()};
    Begin();
    using T = ZqTutorialImplementation01;
    T& tutorial = Launch<T>();
    // The handler switches this arrow on, so the test supplies one and hides it first, to see it
    // appear.
    tutorial.pitArrow = CreateObject("PitArrow");
    tutorial.pitArrow->SetActive(false);

    Hint(tutorial, &T::OnStoneClick, piles[0]);
    Settle();
    EXPECT_TRUE(tutorial.pitArrow->IsActive());
    // The first errand brings up the arrow and ends no step; the handler after it does.
    EXPECT_EQ(tutorial.StepIndex(), 0);

    Hint(tutorial, &T::OnPitClickTen, piles[1]);
    Settle();
    // This handler needs two errands for one step: the index is still 1 before the second pile and
    // becomes 2 after it.
    for (const int pile : {piles[2], piles[3]}) {
        EXPECT_EQ(tutorial.StepIndex(), 1);
        Hint(tutorial, &T::OnStoneClickSecond, pile);
        Settle();
    }
    EXPECT_EQ(tutorial.StepIndex(), 2);
}

TEST_F(OlderFamilies, TheQueueLessonsHoldTheGameFromOneHintToAnother) {
    const int piles[] = {Pile(), Pile(), Pile(), Pile()};
    Begin();
    // Generic, because the two classes share the course of the lesson but not the handler names.
    // `start` must stop game time and pass the first step; `stop` must pass the second.
    const auto play = [&](auto& tutorial, auto start, auto stop, int firstPile) {
        Hint(tutorial, start, piles[firstPile]);
        // Runs a fixed span instead of `Settle`, as the game is expected to stand still by the end
        // of it.
        RunSeconds(1.2f);
        EXPECT_EQ(AppTimer::I().gameTimeScale(), 0);
        EXPECT_EQ(tutorial.StepIndex(), 1);
        Hint(tutorial, stop, piles[firstPile + 1]);
        Settle();
        EXPECT_EQ(tutorial.StepIndex(), 2);
    };
    play(Launch<ZqTutorialImplementation02>(), &ZqTutorialImplementation02::OnResourceButton_AndStartPause,
         &ZqTutorialImplementation02::OnResourceButton_AndStopPause, 0);
    // Takes piles 2 and 3, as the first lesson has used 0 and 1.
    play(Launch<TutorialImplementation03>(), &TutorialImplementation03::OnActionQueueButton_Clicked,
         &TutorialImplementation03::OnActionDequeueButton_Clicked, 2);
}

TEST_F(OlderFamilies, ThreeOrdersEndAStepAndTakingOneBackAnother) {
    const int piles[] = {Pile(), Pile(), Pile()};
    Begin();
    using T = TutorialImplementation09;
    T& tutorial = Launch<T>();
    // The three orders together pass one step and taking back the last passes another, which makes
    // 2 in the end.
    for (const int pile : piles) Hint(tutorial, &T::OnActionQueueButton_Clicked, pile);
    Hint(tutorial, &T::OnActionDequeueButton_Clicked, piles[2]);
    // Asked before `Settle`, while the two remaining orders are still open.
    EXPECT_EQ(OpenActions(), 2);
    Settle();
    EXPECT_EQ(tutorial.StepIndex(), 2);
}

TEST_F(OlderFamilies, BuildingASawmillLeadsOnToTheHouse) {
    constexpr int kSawmillPlan = 6;
    const int plot = Thing(Obj_BuildingPlace, kSawmillPlan);
    const int piles[] = {Pile(), Pile(), Pile()};
    StartWith(20);
    level.start_condition.house01 = 2;
    level.start_condition.sawmill01 = 1;
    Begin();
    using T = TutorialImplementation02;
    T& tutorial = Launch<T>();

    Hint(tutorial, &T::OnResourceButton_Clicked, piles[0]);
    Settle();
    ASSERT_EQ(tutorial.StepIndex(), 1);
    // Both piles count towards a single step, from 1 to 2.
    for (const int pile : {piles[1], piles[2]}) Hint(tutorial, &T::HandleRes2Clicked, pile);
    Settle();
    ASSERT_EQ(tutorial.StepIndex(), 2);
    Hint(tutorial, &T::OnBuildingArea_Clicked, plot);
    Settle();
    ASSERT_EQ(tutorial.StepIndex(), 3);

    // However many piles it takes to gather the wood, that passes one step.
    Wallet().wood = 0;
    // Raises the event by hand instead of waiting for the building to produce. With no wood in the
    // wallet, two products must leave the index at 3.
    for (int pile = 0; pile < 2; ++pile) Find<ProductionBuilding>()->productCreated_event.Raise();
    RunSeconds(kStepChange);
    ASSERT_EQ(tutorial.StepIndex(), 3);
    Wallet().wood = 20;
    // Twice the time of a step change, so that a second step passed by mistake would have time to
    // show.
    RunSeconds(2 * kStepChange);
    ASSERT_EQ(tutorial.StepIndex(), 4);

    Hint(tutorial, &T::HandleButtonAndHide, house);
    Settle();
    EXPECT_EQ(tutorial.StepIndex(), 5);
}

TEST_F(OlderFamilies, TheMarketsHintComesBackForTheSecondTap) {
    // Each side of the trade is packed as 1000 times the resource's number plus the amount, so 2
    // of a resource numbered 3 would be 3002. Here 1 food buys 2 wood.
    const int market = Thing(Obj_Hall, 1000 * ToNumber(ResourceType::Res_Food) + 1,
                             1000 * ToNumber(ResourceType::Res_Wood) + 2);
    level.start_condition.food = 1;
    Begin();
    using T = TutorialImplementation10;
    T& tutorial = Launch<T>();

    const TapItem& hint = Hint(tutorial, &T::OnHallBtn_clicked, market);
    RunFrames(2);
    // The first tap opens the trade panel and orders nothing. The same hint must then take a
    // second tap, which makes the trade and ends the step.
    EXPECT_EQ(OpenActions(), 0);
    EXPECT_TRUE(Find<Hall>()->tradePanel->IsActive());
    Click(hint.Object());
    Settle();
    EXPECT_EQ(Wallet().wood, 2);
    EXPECT_EQ(tutorial.StepIndex(), 1);
}

TEST_F(OlderFamilies, AStepCanUseTheSpeedBoostForThePlayer) {
    level.start_condition.availableBoosts = {static_cast<int>(BoostType::MovementSpeed)};
    Begin();
    auto& tutorial = Launch<ZqTutorialImplementation07>();
    tutorial.ResetBooster(BoostType::MovementSpeed);
    RunSeconds(0.5f);

    // No tap and no `UseBoost` here: the tutorial itself has to set off the boost, which shows in
    // the speed coefficient rising above 1.
    tutorial.NextWithBoost();
    RunSeconds(kStepChange);
    EXPECT_GT(BoostsManager::I().MovementSpeedCoeff(), 1);
    EXPECT_EQ(tutorial.StepIndex(), 1);
}

TEST_F(OlderFamilies, ClearingTheSpringEndsAStep) {
    const int spring = Thing(Obst_Spring);
    StartWith(9);
    Begin();
    auto& tutorial = Launch<ZqTutorialImplementation07>();
    Hint(tutorial, &ZqTutorialImplementation07::ObjButton_Clicked, spring);
    Settle();
    EXPECT_EQ(tutorial.StepIndex(), 1);
}

TEST_F(OlderFamilies, TheArrowRidesOnTheFirstGremlinUntilTheTipIsTapped) {
    // `Road` runs first inside the braces, so its nodes exist before the path names them. It
    // returns the id of the first, and 2 and 3 follow it.
    PutEnemy(kObject_Enemy_Gremlin, {Road(3, {-300, 300}), 2, 3}, 4);
    Begin();
    using T = TutorialImplementation12;
    // `Make` leaves the tutorial unlaunched, so that the tip and the arrow are in place when
    // `Launch` needs them.
    T& tutorial = Make<T>();
    tutorial.tip = CreateObject("Tip");
    tutorial.arrow = tutorial.tip->AddChild("Arrow");
    tutorial.Launch();
    EXPECT_FALSE(IsInputBlocked() || tutorial.tip->IsActive());

    ASSERT_TRUE(RunUntil([] { return IsInputBlocked(); }));
    // As a child of the gremlin, the arrow moves along with it. After the tap it must be back
    // under the tip, or it would depend on what becomes of the gremlin.
    EXPECT_EQ(tutorial.arrow->Parent(), &Find<Gremlin>()->Object());
    Hint(tutorial, &T::OnTip_clicked, house);
    RunSeconds(kStepChange);
    EXPECT_EQ(tutorial.arrow->Parent(), tutorial.tip);
    EXPECT_EQ(tutorial.StepIndex(), 1);
}

TEST_F(OlderFamilies, EachClassOfEventManagerStartsARaidersTutorialOnce) {
    Road(3, {-300, 300});
    PutEnemy(kObject_Enemy_Gremlin, {1, 2, 3}, 4);
    PutEnemy(kObject_Enemy_Claw, {3, 2, 1}, 4);
    Begin();
    // The first class is added twice to show that a duplicate changes nothing: both raiders'
    // tutorials must still stand at 2.
    SceneObject& managers = CreateObject("Managers");
    managers.Add<ZqTutorialEventManager>();
    managers.Add<ZqTutorialEventManager>();
    managers.Add<Zq2TutorialEventManager>();
    // Made but not launched, since starting them is the managers' part.
    const auto& gremlins = Make<ZqTutorialImplementation21>();
    const auto& claws = Make<ZqTutorialImplementation34>();
    // The level has a gremlin and a claw as its enemies, so nothing should start this one.
    const auto& birds = Make<ZqTutorialImplementation12>();

    RunSeconds(60);
    EXPECT_EQ(gremlins.StepIndex(), 2);
    EXPECT_EQ(claws.StepIndex(), 2);
    EXPECT_FALSE(birds.ShownStep());
}

TEST_F(OlderFamilies, TheClocksTutorialTakesItselfAwayOutsideExpertMode) {
    Begin();
    // Set before the launch, at which the tutorial has to find that it is not wanted. It must
    // leave the input free, or the player would be stuck with nothing on the screen to tap.
    Player::I().SetHighComplexity(false);
    EXPECT_FALSE(Launch<ZqTutorialImplementation30>().ShownStep());
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_EQ(TakeLogged("expert mode"), 1);
}

}  // namespace

}  // namespace hearthward
