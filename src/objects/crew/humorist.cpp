/*
 * Marks buildings as cheered by setting himself as their current humorist, and unmarks them when
 * he goes. The target is marked on arrival and released when the job ends. Buildings that his
 * collider touches on the way are kept in passing and released on exit or when he is disabled.
 */
#include "objects/crew/humorist.h"

#include <utility>

#include "data/audio/audio_manager.h"
#include "engine/input/collider.h"
#include "engine/scene/scene_object.h"
#include "framework/app_timer.h"
#include "objects/buildings/altar.h"
#include "objects/buildings/house.h"

namespace hearthward {

float Humorist::SpeedUpTime() const {
    switch (objectHouse ? objectHouse->level : 1) {
        case 1: return 20;
        case 2: return 4;
        case 3: return 5;
        default: return 6;
    }
}

void Humorist::RunToWorkObject(Callback<> callback) {
    AudioManager::I().PlaySound(AudioClipId::sound_humorist);
    Unit::RunToWorkObject(std::move(callback));
}

void Humorist::OnWorkObjectReached() {
    _targetProductionBuilding = dynamic_cast<ProductionBuilding*>(target.Get());
    if (_targetProductionBuilding) _targetProductionBuilding->SetCurrentHumorist(this);

    // He goes into a workshop, but performs before an altar.
    if (target && target->IsProductionBuilding()) SetVisibleCharacterModel(false);
    if (auto* altar = dynamic_cast<Altar*>(target.Get())) altar->PlayAnimation();
    Unit::OnWorkObjectReached();
}

Routine Humorist::AnimateWork(float /*duration*/, Callback<> callback) {
    // The stay runs on plain game time: unlike in Unit::AnimateWork, work boosts do not shorten it
    // and he waits for no company.
    PlayAnimation(currentAction, "Work");
    for (float left = SpeedUpTime(); left > 0;) {
        co_await NextFrame{};
        left -= AppTimer::I().gameDTime();
        ShowTimeLeft(left);
    }
    callback();
}

void Humorist::OnJobEnded() {
    // The field is emptied first, so the building no longer counts as his target.
    Leave(std::exchange(_targetProductionBuilding, nullptr));
}

void Humorist::OnTriggerEnter(Collider& other) {
    auto* building = other.Object().Get<ProductionBuilding>();
    // A building that already has a humorist keeps him, and only those claimed here enter the
    // list.
    if (!building || building->CurrentHumorist()) return;
    building->SetCurrentHumorist(this);
    passing.emplace_back(building);
}

void Humorist::OnTriggerExit(Collider& other) {
    auto* building = other.Object().Get<ProductionBuilding>();
    std::erase(passing, building);
    // Contact with the target may break while he performs, so that building is left to OnJobEnded.
    if (building != _targetProductionBuilding) Leave(building);
}

// Reaching home deactivates him. The list is taken out before the loop, so it is empty afterwards.
void Humorist::OnDisable() {
    // His door may be within reach of a workshop.
    for (ProductionBuilding* building : std::exchange(passing, {})) Leave(building);
}

void Humorist::Leave(ProductionBuilding* building) const {
    // Another humorist may have taken over since, and his claim must stand.
    if (building && building->CurrentHumorist() == this) building->SetCurrentHumorist(nullptr);
}

}  // namespace hearthward
