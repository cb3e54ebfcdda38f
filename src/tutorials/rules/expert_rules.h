#pragma once

#include "data/player.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace hearthward {

/// A tutorial about the clock, which takes itself away outside expert mode.
template <class Family>
class ExpertRules : public Family {
protected:
    void Start() override {
        if (Player::I().HigthComplexity()) return this->StartHouseSearch(Family::HouseChoice::LastOfWorkers);
        LogError("The tutorial about the clock needs expert mode");
        this->Object().SetActive(false);
        this->Finish();
    }
};

}  // namespace hearthward
