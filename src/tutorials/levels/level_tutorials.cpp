/*
 * Carries out the special steps of three campaign tutorials. Level 1 waits for the quarry's next
 * product, level 7 for a boost and level 11 for an obstacle to be removed, and these waits end in
 * Next. The quarry and boost handlers are taken off before Next is called, so that a later product
 * or boost does not pass a further step.
 */
#include "tutorials/levels/level_tutorials.h"

#include <utility>

#include "objects/buildings/production_building.h"

namespace hearthward {
namespace {

constexpr int kBoostStepOfLevel07 = 1;

}  // namespace

void Zq2TutorialImplementation01::OnQuarryClick(TapItem& item) {
    ObjButton_Clicked(item);
    Hide(_mineUpdateHelper);
    // The flag is set only if there is a quarry, and it keeps a second click from adding the
    // handler again.
    if (cachedQuarry && !std::exchange(cachedQuarryEventAssociated, true))
        cachedQuarry->productCreated_event.Add(
            Bind(this, &Zq2TutorialImplementation01::AfterQuarryProductCreated));
    HideCurrent();
}

void Zq2TutorialImplementation01::OnMineHumorist_Clicked(TapItem& item) {
    OnTutorialButton_Clicked(item);
    HideCurrent();
}

void Zq2TutorialImplementation01::AfterQuarryProductCreated() {
    StopWaiting();
    Next();
}

bool Zq2TutorialImplementation01::IsEventComing() const {
    return cachedQuarryEventAssociated && cachedQuarry && !cachedQuarry->product;
}

void Zq2TutorialImplementation01::StopWaiting() {
    Zq2TutorialImplementation::StopWaiting();
    // Clears the flag even if the quarry is gone, so a repeated call does not try to remove the
    // handler twice.
    if (std::exchange(cachedQuarryEventAssociated, false) && cachedQuarry)
        cachedQuarry->productCreated_event.Remove(
            Bind(this, &Zq2TutorialImplementation01::AfterQuarryProductCreated));
}

Zq2TutorialImplementation07::Zq2TutorialImplementation07() {
    picksToFinish = 3;
    skippedReturns = {3};
}

void Zq2TutorialImplementation07::ApplyStep(int id) {
    LogDebug("ApplyStep {}", id);
    if (id != kBoostStepOfLevel07) return;
    ResetBooster(BoostsManager::BoostType::MovementSpeed);
    // Subscribed only when this step is applied, so boosts used before it do not reach the
    // handler.
    BoostsManager::I().event_boostUsed.Add(Bind(this, &Zq2TutorialImplementation07::Handleevent_boostUsed));
}

void Zq2TutorialImplementation07::HandleWorkerReturnedHome() {
    LogDebug("HandleWorkerReturnedHome");
    SpringRules::HandleWorkerReturnedHome();
}

void Zq2TutorialImplementation07::Handleevent_boostUsed(BoostsManager::BoostType /*type*/) {
    // A boost used while another step shows is ignored, and the handler stays on.
    if (curTutorialIndex != kBoostStepOfLevel07) return;
    BoostsManager::I().event_boostUsed.Remove(
        Bind(this, &Zq2TutorialImplementation07::Handleevent_boostUsed));
    HideCurrent();
    Next();
}

void Zq2TutorialImplementation11::Start() {
    WatchObstacle(ObjectType::Obst_HumanWarrior,
                  Bind(this, &Zq2TutorialImplementation11::OnHumanWarriorRemoved));
    StartHouseSearch(HouseChoice::LastOfWorkers);
    Zq2TutorialImplementation::Start();
}

}  // namespace hearthward
