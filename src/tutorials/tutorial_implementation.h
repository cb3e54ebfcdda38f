#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "simulation/boosts_manager.h"

namespace hearthward {

class PinchToZoomCamera2D;
class TapItem;
class TimerPanel;

/// The step engine. The children of its object are the steps, shown one at a time. While one shows, the map
/// takes no taps but those that the step's hint buttons pass on.
///
/// The public operations are what a template binds to its buttons.
class TutorialImplementation : public Component {
public:
    virtual void Launch();
    /// Starts or resumes the tutorial from an outside event.
    void LaunchEvent();
    /// Puts the whole map in view, and then shows the next step.
    void Next();
    void ShowCurrent() { SetCurrentShown(true); }
    void HideCurrent() { SetCurrentShown(false); }
    /// Hides the step and frees input. A later `Next` goes on with the following one.
    void Finish();
    void WaitEvent() { Finish(); }
    void DeactivateUIBlocker();
    void ResetBooster(BoostsManager::BoostType type);
    /// From now on, a step holds the expert-mode clock while it shows and blocks input.
    void Main();

    /// Hides the hint button and passes its tap on to the game.
    void ObjButton_Clicked(TapItem& item);
    virtual void OnTutorialButton_Clicked(TapItem& item);

    /// The step that shows or was shown last; `StepCount` or more once the tutorial is over.
    int StepIndex() const { return curTutorialIndex; }
    int StepCount() const { return static_cast<int>(tutorials.size()); }
    /// Null while no step shows.
    SceneObject* ShownStep() const;

protected:
    void Awake() override;
    void OnDisable() override;
    virtual void ApplyStep(int /*id*/) {}
    virtual void Handleevent_boostUsed(BoostsManager::BoostType /*type*/) {}
    bool IsChangingStep() const { return pendingSteps > 0; }

    int curTutorialIndex = 0;

private:
    void NextStep();
    SceneObject* CurrentStep() const;
    void SetCurrentShown(bool isShown);
    void HoldClockWhileReading();

    std::vector<Ref<SceneObject>> tutorials;
    Ref<PinchToZoomCamera2D> pinchCamera;
    Ref<TimerPanel> m_TimerPanel;
    int pendingSteps = 0;
};

class ChestTutorial final : public TutorialImplementation {};

}  // namespace hearthward
