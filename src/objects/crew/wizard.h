#pragma once

#include "engine/scene/scene.h"
#include "objects/crew/unit.h"

namespace hearthward {

class Sprite;

/// The shaman, whose every job is one cast, stretched over the job's time. At home he stands in the open.
class Wizard final : public Unit {
public:
    void StartRunToWorkObject(BaseObject& objTowork) override;
    float GetAnimationSpeed(const std::string& animName) const override;

    // The events of the cast.
    void SpawnCastEffect();
    void CastEffectEnded() { needToStopWork = true; }

    Template effect_cast;

    /// The find that he carries home.
    Ref<Sprite> ico_res;

private:
    Routine AnimateWork(float duration, Callback<> callback) override;
    void OnWorkComplete() override;
    void OnReturnedToHouse() override;
    std::string GetAnimationNameAndEnableObjects(ActionType action, const std::string& animName) override;
};

}  // namespace hearthward
