#pragma once

#include "simulation/boosts_manager.h"
#include "tutorials/tutorial_implementation.h"

namespace hearthward {

/// The speed boost is ready from the start, and using it ends the first step.
template <class Family>
class SpeedBoostRules : public Family {
protected:
    void Awake() override {
        Family::Awake();
        this->ResetBooster(BoostsManager::BoostType::MovementSpeed);
        this->StartRoutine(AwaitBoost());
    }

private:
    Routine AwaitBoost() {
        while (BoostsManager::I().MovementSpeedCoeff() == 1) co_await NextFrame{};
        this->HideCurrent();
        this->Next();
    }
};

/// A step that uses the speed boost for the player, and a spring whose removal ends whichever step shows.
template <class Family>
class SpringRules : public Family {
public:
    void NextWithBoost() {
        BoostsManager::I().UseBoost(BoostsManager::BoostType::MovementSpeed);
        this->StopAllRoutines();
        this->Next();
    }

protected:
    void Start() override {
        this->WatchObstacle(ObjectType::Obst_Spring, Bind(this, &SpringRules::OnPitRemoved));
        Family::Start();
    }

private:
    void OnPitRemoved() { this->Next(); }
};

}  // namespace hearthward
