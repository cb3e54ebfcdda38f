/*
 * Runs a tutorial as a list of child objects, one step at a time. Next requests a change and may
 * first wait for the camera to zoom out; NextStep then hides the old step, advances the index and
 * shows the new one. The clock's pause is worked out from both the shown step and the input
 * blocker, so it has to be worked out again whenever either changes. Hint buttons pass their tap
 * on to the game before the tutorial moves.
 */
#include "tutorials/tutorial_implementation.h"

#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/tap_item.h"
#include "engine/input/taps.h"
#include "engine/scene/scene.h"
#include "framework/camera/pinch_to_zoom_camera_2d.h"
#include "level_ui/game_gui_manager.h"
#include "level_ui/hud/timer_panel.h"
#include "tutorials/steps/tutorial_hint.h"

namespace hearthward {
namespace {

constexpr float kZoomOutTime = 0.27f;

void ClickAllUnderPointer() {
    // The items are gathered before the first click, because a click can destroy others in the
    // list. The null check skips those, and colliders that have no item.
    std::vector<Ref<TapItem>> items;
    for (const Collider* hit : RayCast(GetInput().PointerPosition()))
        items.emplace_back(hit->Object().Get<TapItem>());
    for (TapItem* item : items) {
        if (item) item->SimulateClick();
    }
}

}  // namespace

void TutorialImplementation::Awake() {
    pinchCamera = Find<PinchToZoomCamera2D>();
    for (SceneObject* step : Object().Children()) {
        step->SetActive(false);
        // Child order is step order.
        tutorials.emplace_back(step);
    }
}

void TutorialImplementation::OnDisable() {
    // Without this, a tutorial disabled in mid-step would leave the clock stopped.
    if (m_TimerPanel) m_TimerPanel->PauseTimer = false;
}

void TutorialImplementation::Launch() {
    // One before the first step: NextStep raises it to 0, and Next skips the zoom for it.
    curTutorialIndex = -1;
    Next();
}

void TutorialImplementation::LaunchEvent() {
    ShowCurrent();
    GameGUIManager::I().UIBlockerSetActive(true);
    Next();
}

void TutorialImplementation::Next() {
    // Counted until NextStep runs, so IsChangingStep holds through the whole zoom and a stalled
    // tutorial is not advanced twice.
    ++pendingSteps;
    if (pinchCamera && curTutorialIndex != -1) {
        pinchCamera->FullZoomOut(kZoomOutTime, Bind(this, &TutorialImplementation::NextStep));
    } else {
        NextStep();
    }
}

void TutorialImplementation::NextStep() {
    --pendingSteps;
    // Must come before the index moves, or the old step would stay on screen.
    HideCurrent();
    ApplyStep(++curTutorialIndex);

    const bool goesOn = Object().IsActive() && CurrentStep();
    // Set before the step is shown, because HoldClockWhileReading reads the blocker.
    GameGUIManager::I().UIBlockerSetActive(goesOn);
    if (goesOn) ShowCurrent();
    // With 3 steps this holds at index 3 only; a further Next moves past it and does not update
    // the button again.
    if (curTutorialIndex == StepCount()) GameGUIManager::I().UpdateChangeTutorialButton();
}

SceneObject* TutorialImplementation::CurrentStep() const {
    if (curTutorialIndex < 0 || curTutorialIndex >= StepCount()) return nullptr;
    return tutorials[static_cast<std::size_t>(curTutorialIndex)];
}

SceneObject* TutorialImplementation::ShownStep() const {
    SceneObject* step = CurrentStep();
    return step && step->IsActiveInHierarchy() ? step : nullptr;
}

void TutorialImplementation::SetCurrentShown(bool isShown) {
    if (SceneObject* step = CurrentStep()) step->SetActive(isShown);
    // Runs even when there is no current step, so moving past the last one releases the clock.
    HoldClockWhileReading();
}

void TutorialImplementation::HoldClockWhileReading() {
    // A step under which the player plays on must not stop the clock for the rest of the level.
    if (m_TimerPanel)
        m_TimerPanel->PauseTimer = ShownStep() != nullptr && GameGUIManager::I().uiBlocker->IsActive();
}

void TutorialImplementation::Finish() {
    HideCurrent();
    DeactivateUIBlocker();
}

void TutorialImplementation::DeactivateUIBlocker() {
    GameGUIManager::I().UIBlockerSetActive(false);
    HoldClockWhileReading();
}

void TutorialImplementation::ResetBooster(BoostsManager::BoostType type) {
    BoostsManager::I().ResetCoolDown(type);
}

void TutorialImplementation::Main() {
    m_TimerPanel = Find<TimerPanel>();
}

void TutorialImplementation::ObjButton_Clicked(TapItem& item) {
    // Once inactive, the hint drops out of the step's open hints and is not offered again.
    item.Object().SetActive(false);
    // A hint that knows its target neither misses it nor hits its neighbour, wherever it was pressed.
    if (const auto* hint = item.Object().Get<TutorialHint>()) {
        hint->ClickTarget();
    } else {
        ClickAllUnderPointer();
    }
}

void TutorialImplementation::OnTutorialButton_Clicked(TapItem& item) {
    // The tap goes first, while the view is still the one that was pressed; Next may start a zoom.
    ObjButton_Clicked(item);
    Next();
}

}  // namespace hearthward
