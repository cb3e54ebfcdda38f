#pragma once

#include "data/player.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "simulation/boosts_manager.h"

namespace hearthward {

/// A tutorial about the clock, which takes itself away outside expert mode.
template <class Family>
class ExpertRules : public Family {
public:
    /// The step that shows speaks of the freeze, and goes when the clock runs again.
    void EndWithTheFreeze() { this->StartRoutine(AwaitTheThaw(this->curTutorialIndex)); }

protected:
    void Start() override {
        if (Player::I().HighComplexity()) return this->StartHouseSearch(Family::HouseChoice::LastOfWorkers);
        LogError("The tutorial about the clock needs expert mode");
        this->Object().SetActive(false);
        this->Finish();
    }

private:
    Routine AwaitTheThaw(int step) {
        while (BoostsManager::I().IsWorking(BoostsManager::BoostType::FreezeTime)) co_await NextFrame{};
        if (this->curTutorialIndex == step && !this->IsChangingStep()) this->Next();
    }
};

}  // namespace hearthward
