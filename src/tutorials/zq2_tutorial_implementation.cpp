/*
 * Keeps the tutorial from getting stuck. Each frame Update adds up how long IsStalled has held
 * without a break, and past a limit it stops waiting and calls Next itself. IsStalled weighs
 * pending step changes, open windows, what the shown step offers and whether anyone is still out
 * working. Start begins the searches for the house and the quarry.
 */
#include "tutorials/zq2_tutorial_implementation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/app_timer.h"
#include "framework/windows/window_manager.h"
#include "level_ui/game_gui_manager.h"
#include "objects/buildings/house.h"
#include "objects/buildings/production_building.h"
#include "objects/crew/unit.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/objects_manager.h"
#include "tutorials/steps/tutorial_step.h"

namespace hearthward {
namespace {

constexpr float kPauseAfterWork = 0.5f;
/// Long enough for a freed warden to find a house, or for a cleared obstacle to leave the road.
constexpr float kPatienceWithAHint = 3;

bool IsCrewOut() {
    const auto hasUnitOut = [](const House* house) {
        return std::ranges::any_of(house->workers, [](const Unit* unit) { return unit && !unit->isAtHome; });
    };
    // Either sign is enough: an action in progress, or a unit away from home. Empty worker slots
    // are skipped.
    return !ActionsQueueManager::I().ActionsInProgress().empty() ||
           std::ranges::any_of(ObjectsManager::I().HousesList(), hasUnitOut);
}

}  // namespace

void Zq2TutorialImplementation::Start() {
    if (useCachedHouse) StartHouseSearch(HouseChoice::FirstOfWorkers);
    StartRoutine(FindQuarry());
}

Routine Zq2TutorialImplementation::FindQuarry() {
    while (!cachedQuarry) {
        for (BaseObject* object : ObjectsManager::I().ObjectsList()) {
            // The list is walked to its end, so with several quarries the last one is kept.
            if (object->IsQuarry()) cachedQuarry = dynamic_cast<ProductionBuilding*>(object);
        }
        co_await NextFrame{};
    }
}

void Zq2TutorialImplementation::Update() {
    // One frame that is not stalled starts the count over.
    stalledTime = IsStalled() ? stalledTime + FrameTime() : 0;

    const TutorialStep* step = TutorialStep::Of(*this);
    // A step with unpressed hints gets 3 seconds and anything else half a second: at 0.1 seconds a
    // frame, about 30 frames against 5.
    if (stalledTime < (step && step->IsWaitingForTarget() ? kPatienceWithAHint : kPauseAfterWork)) return;
    stalledTime = 0;
    StopWaiting();
    Next();
}

bool Zq2TutorialImplementation::IsStalled() const {
    const GameGUIManager& gui = GameGUIManager::I();
    // During a zoom the next step is already on its way, and a second Next would skip one.
    if (IsChangingStep() || IsEventComing() || !gui.windowManager->isContainersEmpty()) return false;

    const TutorialStep* step = TutorialStep::Of(*this);
    // A shown step without a TutorialStep cannot tell what it offers, so it is never taken as
    // stalled.
    if (ShownStep() && (!step || step->ItemToPress() || step->IsTargetComing())) return false;
    // Tested before the blocker, so a step whose targets are all gone is passed even while the map
    // takes taps.
    if (step && step->HasLostItsTargets()) return true;

    // In a pause, nobody who is out will come home.
    return gui.uiBlocker->IsActive() && (AppTimer::I().gameTimeScale() == 0 || !IsCrewOut());
}

}  // namespace hearthward
