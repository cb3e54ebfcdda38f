/*
 * Each turn looks up the running tutorial afresh and either reports a newly speaking step, presses
 * what it asks for, or waits out a block on input. The step names and seen indices gathered over
 * these turns are what the search for a missed step compares.
 */
#include "playtest/tutorial_follower.h"

#include <fmt/format.h>

#include "engine/input/tap_item.h"
#include "level_ui/game_gui_manager.h"
#include "playtest/pointer.h"
#include "tutorials/steps/tutorial_step.h"
#include "tutorials/tutorials_manager.h"
#include "tutorials/zq2_tutorial_implementation.h"

namespace hearthward {
namespace {

constexpr float kGlance = 0.1f;
constexpr float kReadingTime = 0.5f;

}  // namespace

bool TutorialFollower::TakeTurn() {
    const Zq2TutorialImplementation* tutorial = TutorialsManager::I().Implementation();
    if (!tutorial || !tutorial->Object().IsActive()) return false;
    if (steps.empty()) {
        for (const SceneObject* step : tutorial->Object().Children()) steps.push_back(step->name);
    }

    const TutorialStep* step = TutorialStep::Of(*tutorial);
    // The insertion succeeds once per index, so step 3 is reported on its first speaking turn and
    // pressed from the next turn on.
    if (const int index = tutorial->StepIndex();
        step && step->IsSpeaking() && seenSteps.insert(index).second) {
        pointer.Wait(kReadingTime);
        onStep(fmt::format("step_{:02}", index));
        return true;
    }
    const bool isBlocked = GameGUIManager::I().uiBlocker->IsActive();
    if (step && step->IsSpeaking()) {
        // A hint is pressed as its target would be, but an open speech is left to go by itself.
        const TapItem* item = step->ItemToPress();
        // While input is blocked, even the OK button is pressed, since play cannot go on beneath
        // it.
        const bool isLeftOpen = leavesOpenSteps && !isBlocked && item == step->okButton.Get();
        if (!isLeftOpen && pointer.Press(item)) return true;
    }
    if (!isBlocked) return false;
    pointer.Wait(kGlance);
    return true;
}

std::optional<std::string> TutorialFollower::MissedStep() const {
    // Names are matched by position, so the third counts as seen only if index 2 spoke. With no
    // names gathered, nothing is reported missed.
    for (int index = 0; const std::string& name : steps) {
        if (!seenSteps.contains(index++)) return name;
    }
    return std::nullopt;
}

}  // namespace hearthward
