/*
 * Builds eight tutorials as scene templates, one function for each, out of the words of Script.
 * Constructing the Script adds the tutorial component to the given root, and each Say then adds an
 * inactive child step in the order written. The words after a Say work on that step, and From and
 * EvenIfRefused on its latest hint only, so moving a word along a chain can change what it applies
 * to. The Script itself dies when the function returns; the handlers are bound to the component,
 * which stays on the root.
 */
#include "scenes/tutorials/journey_scripts.h"

#include "scenes/tutorials/script.h"
#include "simulation/boosts_manager.h"
#include "tutorials/levels/level_tutorials.h"

namespace hearthward {
namespace {

using namespace targets;

/// Beside the clock, since an arrow from below would point at the level's tag that hangs under it.
constexpr auto kBesideTheClock = TutorialHint::Side::Right;

}  // namespace

void WardenScript(SceneObject& root) {
    using T = Zq2TutorialImplementation11;
    // The names count up from 101, so kStone is 102 and kFern 106. A name put in the middle shifts
    // the ones after it away from the ids pinned in the levels.
    enum { kWood = 101, kStone, kPlot, kGem, kCage, kFern };

    Script<T> script(root);
    script.Say("tutorial_11_caged").PointAt(Thing(kCage)).HoldClock().Ok();
    // Two Taps make two separate hint buttons on one step, both with the default handler.
    script.Say("tutorial_11_piles").Tap(Thing(kWood)).Tap(Thing(kStone));
    script.Say("tutorial_11_house").Tap(Thing(kPlot), &T::OnUpgradeClick);
    script.Say("tutorial_11_shaman").PointAt(Shaman()).Ok();
    script.Say("tutorial_11_gem").Tap(Thing(kGem));
    script.Say("tutorial_11_cage").Tap(Thing(kCage));
    script.Say("tutorial_11_fern").Tap(Thing(kFern));
    script.Say("tutorial_11_beds").PointAt(Thing(kPlot)).Ok();
}

void BeastsScript(SceneObject& root) {
    using T = Zq2TutorialImplementation12;
    enum { kFood = 101, kGem, kCage, kSnake, kBird };

    Script<T> script(root);
    script.Say("tutorial_12_snake").PointAt(Thing(kSnake)).HoldClock().Ok();
    script.Say("tutorial_12_piles").Tap(Thing(kFood)).Tap(Thing(kGem));
    script.Say("tutorial_12_cage").Tap(Thing(kCage));
    script.Say("tutorial_12_shoo").Tap(Thing(kSnake));
    script.Say("tutorial_12_bird").PointAt(Thing(kBird)).Ok();
}

void FireScript(SceneObject& root) {
    using T = Zq2TutorialImplementation14;
    enum { kCage = 101, kStone, kWell, kFire, kFarWell };

    Script<T> script(root);
    script.Say("tutorial_14_stone").HoldClock().Tap(Thing(kStone));
    script.Say("tutorial_14_cage").Tap(Thing(kCage));
    // The fire is a target twice: here, before the well, where the hint must show although the tap
    // is refused, and again after the well as an ordinary hint with the default handler.
    script.Say("tutorial_14_dry").Tap(Thing(kFire), &T::OnTutorialButton_Clicked).EvenIfRefused();
    script.Say("tutorial_14_well").Tap(Thing(kWell));
    script.Say("tutorial_14_fire").Tap(Thing(kFire));
    script.Say("tutorial_14_far").PointAt(Thing(kFarWell)).Ok();
}

void PortalScript(SceneObject& root) {
    using T = Zq2TutorialImplementation16;
    enum { kStone = 101, kGem, kPortal, kWood, kMinePlot };

    Script<T> script(root);
    // One id serves both arrows, the second through TwinOf. A From added after them would move
    // only the second.
    script.Say("tutorial_16_chasm").PointAt(Thing(kPortal)).PointAt(TwinOf(kPortal)).HoldClock().Ok();
    script.Say("tutorial_16_piles").Tap(Thing(kStone)).Tap(Thing(kGem));
    script.Say("tutorial_16_portal").Tap(Thing(kPortal));
    script.Say("tutorial_16_across").Tap(Thing(kWood));
    script.Say("tutorial_16_mine").PointAt(Thing(kMinePlot)).Ok();
}

void SnatcherScript(SceneObject& root) {
    using T = Zq2TutorialImplementation21;
    constexpr int kCage = 101;

    Script<T> script(root);
    script.Say("tutorial_21_cage").Tap(Thing(kCage), &T::OnTutorialButton_Clicked);
    // FreeInput is itself a WhenShown, so this step gets two shown handlers, and neither replaces
    // the other.
    script.Say("tutorial_21_snatcher")
        .FreeInput()
        .WhenShown(&T::EndWhenARaiderIsDrivenOff)
        .Tap(AnyRaider(), &T::OnTutorialButton_Clicked);
    // HoldClock comes only with this last step, so the cage and raider steps do not ask for the
    // clock to stand.
    script.Say("tutorial_21_more").PointAt(Hud("TasksPanel")).HoldClock().Ok();
}

void FreezeScript(SceneObject& root) {
    using T = Zq2TutorialImplementation30;
    enum { kFood = 101, kWood };
    // A constant expression, so the lambda below can name it without a capture.
    constexpr auto kFreeze = BoostsManager::BoostType::FreezeTime;

    Script<T> script(root);
    script.Say("tutorial_30_clock").PointAt(Hud("TimerPanel")).From(kBesideTheClock).HoldClock().Ok();
    script.Say("tutorial_30_busy")
        .Tap(Thing(kFood), &T::OnResourceButton_Clicked)
        .Tap(Thing(kWood), &T::OnResourceButton_Clicked);
    // The booster is reset as the step is shown, not when the template is built. The lambda gets
    // the tutorial from Script, which passes it as the first argument.
    script.Say("tutorial_30_freeze")
        .WhenShown([](T* tutorial) { tutorial->ResetBooster(kFreeze); })
        .Tap(BoostButton(kFreeze), &T::OnTutorialButton_Clicked);
    // From stands between the two PointAts on purpose: it turns the clock's arrow and leaves the
    // boost button's arrow on its default side.
    script.Say("tutorial_30_frozen")
        .PointAt(Hud("TimerPanel"))
        .From(kBesideTheClock)
        .PointAt(BoostButton(kFreeze))
        .FreeInput()
        .WhenShown(&T::EndWithTheFreeze)
        .Ok();
}

void RaptorScript(SceneObject& root) {
    using T = Zq2TutorialImplementation34;
    constexpr int kCage = 101;

    Script<T> script(root);
    script.Say("tutorial_34_cage").Tap(Thing(kCage), &T::OnTutorialButton_Clicked);
    script.Say("tutorial_34_raptor")
        .FreeInput()
        .WhenShown(&T::EndWhenARaiderIsDrivenOff)
        .Tap(AnyRaider(), &T::OnTutorialButton_Clicked);
    script.Say("tutorial_34_again").HoldClock().Ok();
}

void CatapultScript(SceneObject& root) {
    using T = Zq2TutorialImplementation38;
    enum { kCatapult = 101, kStone, kGate, kMinePlot };

    Script<T> script(root);
    script.Say("tutorial_38_gate").PointAt(Thing(kGate)).HoldClock().Ok();
    script.Say("tutorial_38_catapult").Tap(Thing(kCatapult));
    script.Say("tutorial_38_stone").Tap(Thing(kStone));
    script.Say("tutorial_38_shoot").Tap(Thing(kGate));
    script.Say("tutorial_38_more").PointAt(Thing(kMinePlot)).Ok();
}

}  // namespace hearthward
