/*
 * Builds seven tutorials as scene templates, one function for each, in the words of Script. Each
 * function adds its tutorial component to the root and then its steps, in the order in which they
 * are written. Several of them use one target in two steps with different handlers or flags, so
 * the handler belongs to the moment in the lesson and not to the object. The ids and the speed
 * boost are the only values the functions share with the rest of the level.
 */
#include "scenes/tutorials/valley_scripts.h"

#include "data/player.h"
#include "scenes/tutorials/script.h"
#include "tutorials/levels/level_tutorials.h"

namespace hearthward {
namespace {

using namespace targets;

constexpr auto kSpeed = BoostsManager::BoostType::MovementSpeed;
/// Beside the clock, since an arrow from below would point at the level's tag that hangs under it.
constexpr auto kBesideTheClock = TutorialHint::Side::Right;

}  // namespace

void FirstStepsScript(SceneObject& root) {
    using T = Zq2TutorialImplementation01;
    // Counts up from 101, so kPit is 103 and kThirdPit 108. Add new names at the end, or the later
    // ones no longer match the pinned ids.
    enum { kFood = 101, kRock, kPit, kStone, kQuarry, kBerries, kSecondPit, kThirdPit };
    // Two operations for one tap, in this order: the tutorial's own first, then the default hint
    // handler, which needs the tapped item. Script passes both arguments because a hint's callback
    // carries the TapItem.
    const auto tryTheWay = [](T* tutorial, TapItem& hint) {
        tutorial->OnFarmOk_Clicked();
        tutorial->ObjButton_Clicked(hint);
    };

    Script<T> script(root);
    script.Say("tutorial_01_welcome").PointAt(Hud("TasksPanel")).HoldClock().Ok();
    script.Say("tutorial_01_food").Tap(Thing(kFood), &T::OnStoneClickNew);
    script.Say("tutorial_01_store").PointAt(Hud("ResourcesPanel")).Ok();
    script.Say("tutorial_01_rock").Tap(Thing(kRock), &T::OnStoneClickNew);
    // The first of two taps on the pit. It comes before the stone step and is expected to be
    // refused, so the hint needs EvenIfRefused to show at all; the later tap on the same pit has
    // its own handler and no such flag.
    script.Say("tutorial_01_price").Tap(Thing(kPit), &T::OnTutorialButton_Clicked).EvenIfRefused();
    script.Say("tutorial_01_stone").Tap(Thing(kStone), &T::OnStoneClickNew);
    script.Say("tutorial_01_pit").Tap(Thing(kPit), &T::OnPitClick);
    // The hint aims at PileOf the quarry and not at the quarry's Thing, as the other steps here
    // do.
    script.Say("tutorial_01_quarry").Tap(PileOf(kQuarry), &T::OnStoneQuarryClickNew);
    script.Say("tutorial_01_berries").Tap(Thing(kBerries), tryTheWay).EvenIfRefused();
    // The warning about the way stands just above the far pit.
    script.Say("tutorial_01_way")
        .PointAt(Thing(kSecondPit))
        .PointAt(Thing(kThirdPit))
        .From(TutorialHint::Side::Right)
        .Ok();
}

void QueueScript(SceneObject& root) {
    using T = Zq2TutorialImplementation02;
    enum { kFarFood = 101, kLog, kBigLog, kWood, kSwamp, kNearFood };

    Script<T> script(root);
    // HoldClock belongs to the step and not to the hint, so it may stand after the Tap.
    script.Say("tutorial_02_send").Tap(Thing(kFarFood), &T::OnResourceButton_AndStartPause).HoldClock();
    script.Say("tutorial_02_queue").Tap(Thing(kLog), &T::OnResourceButton_Click);
    script.Say("tutorial_02_more").Tap(Thing(kBigLog), &T::OnResourceButton_Click);
    // The same log as in the step before, tapped again to take the order back. That starts no
    // work, hence EvenIfRefused.
    script.Say("tutorial_02_cancel").Tap(Thing(kBigLog), &T::OnResourceButton_Click).EvenIfRefused();
    script.Say("tutorial_02_refund").Tap(Thing(kWood), &T::OnResourceButton_AndStopPause);
    script.Say("tutorial_02_busy")
        .Tap(Thing(kNearFood), &T::OnResourceButton_Extend)
        .Tap(Thing(kSwamp), &T::OnResourceButton_Extend);
}

void BuildingScript(SceneObject& root) {
    using T = Zq2TutorialImplementation03;
    enum { kNearWood = 101, kFarWood, kPlot, kHouse };

    Script<T> script(root);
    // KeepBlocked has to come after both Taps, since it adds the block to the hints already made.
    // Placed between them, it would leave the second hint out.
    script.Say("tutorial_03_wood")
        .Tap(Thing(kNearWood), &T::OnResourceButton_Clicked)
        .Tap(Thing(kFarWood), &T::OnResourceButton_Clicked)
        .KeepBlocked()
        .HoldClock();
    script.Say("tutorial_03_plot").Tap(Thing(kPlot), &T::OnResourceButton_Clicked);
    script.Say("tutorial_03_house").Tap(Thing(kHouse));
    script.Say("tutorial_03_crew").PointAt(Thing(kHouse)).Ok();
    // Read once, while the template is being built: with high complexity the tutorial has five
    // steps, otherwise four. A later change of the setting does not alter a template already
    // built.
    if (Player::I().HighComplexity())
        script.Say("tutorial_03_stars").PointAt(Hud("TimerPanel")).From(kBesideTheClock).Ok();
}

void MarketScript(SceneObject& root) {
    using T = Zq2TutorialImplementation05;
    enum { kLeftFood = 101, kRightFood, kMarket, kCorn };

    Script<T> script(root);
    script.Say("tutorial_05_food")
        .Tap(Thing(kLeftFood), &T::OnResourceButton_Clicked)
        .Tap(Thing(kRightFood), &T::OnResourceButton_Clicked)
        .KeepBlocked()
        .HoldClock();
    // The market is tapped in two steps running, and only the handler tells them apart: this one
    // for the offer, the next for the trade.
    script.Say("tutorial_05_offer").Tap(Thing(kMarket), &T::OnTutorialButton_Clicked);
    script.Say("tutorial_05_trade").Tap(Thing(kMarket), &T::OnResourceButton_Clicked);
    script.Say("tutorial_05_again").PointAt(Thing(kCorn)).Ok();
}

void SpeedBoostScript(SceneObject& root) {
    using T = Zq2TutorialImplementation06;
    enum { kFarFood = 101 };

    Script<T> script(root);
    // No handler is given, so the boost button gets ObjButton_Clicked, just as a map object would.
    script.Say("tutorial_06_boost").Tap(BoostButton(kSpeed)).HoldClock();
    script.Say("tutorial_06_run").Tap(Thing(kFarFood), &T::OnTutorialButton_Clicked);
    script.Say("tutorial_06_refill").PointAt(BoostButton(kSpeed)).Ok();
}

void SpringScript(SceneObject& root) {
    using T = Zq2TutorialImplementation07;
    enum { kStone = 101, kFood, kSpring, kPlot };

    Script<T> script(root);
    script.Say("tutorial_07_stone").Tap(Thing(kStone), &T::OnResourceButton_Clicked).HoldClock();
    script.Say("tutorial_07_boost").Tap(BoostButton(kSpeed));
    script.Say("tutorial_07_food").Tap(Thing(kFood), &T::OnResourceButton_Clicked);
    // Input stays blocked between this tap and the closing step, so the player cannot act before
    // the words about it appear.
    script.Say("tutorial_07_spring").Tap(Thing(kSpring), &T::OnResourceButton_Clicked).KeepBlocked();
    script.Say("tutorial_07_rest").PointAt(Thing(kPlot)).Ok();
}

void JesterScript(SceneObject& root) {
    using T = Zq2TutorialImplementation08;
    enum { kWood = 101, kStone, kBoulder, kHouse, kMill };

    Script<T> script(root);
    // The boulder opens the lesson as a refused tap and returns after the house with the same
    // target and handler, but without EvenIfRefused.
    script.Say("tutorial_08_boulder")
        .Tap(Thing(kBoulder), &T::OnTutorialButton_Clicked)
        .EvenIfRefused()
        .HoldClock();
    // Both piles are hints of one step, and KeepBlocked at the end covers the two of them.
    script.Say("tutorial_08_piles")
        .Tap(Thing(kWood), &T::OnResourceButton_Clicked)
        .Tap(Thing(kStone), &T::OnResourceButton_Clicked)
        .KeepBlocked();
    script.Say("tutorial_08_house").Tap(Thing(kHouse), &T::OnResourceButton_Clicked);
    script.Say("tutorial_08_together").Tap(Thing(kBoulder), &T::OnTutorialButton_Clicked);
    script.Say("tutorial_08_jester").Tap(Thing(kMill), &T::OnTutorialButton_Clicked);
    script.Say("tutorial_08_encore").PointAt(Thing(kMill)).Ok();
}

}  // namespace hearthward
