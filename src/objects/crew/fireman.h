#pragma once

#include "engine/scene/scene.h"
#include "objects/crew/water_carrier.h"

namespace hearthward {

class EnemyUnit;
class Raider;
class Sprite;

/// The warden, who douses fires, cuts through ferns and drives enemies off with a horn. Some begin a level in
/// a cage, and join a house once a wizard has freed them.
class Fireman final : public WaterCarrier {
public:
    // The enemy's answer to `FiremanReached`.
    void OnRaiderReached(Raider& enemy);
    void OnEnemyUnitReached(EnemyUnit& enemy);

    // The events of the clips.
    void HonkOnEnemyDone();
    void HonkFinished();
    void WaterHitFinished() { needToStopWork = true; }

    void CageOn();

    /// Opens the cage, and then hands the fireman to the registry to be given a house.
    void CageOff();

    void GoToHouse() { RunToHouse(); }
    void SetWeapon(bool active);

    Ref<Sprite> cage;
    Template cage_effect_template;

private:
    void Awake() override;
    void RunToWorkObject(Callback<> callback) override;
    Routine AnimateWork(float duration, Callback<> callback) override;
    void OnJobEnded() override;
    void OnReturnedToHouse() override;
    std::string GetAnimationNameAndEnableObjects(ActionType action, const std::string& animName) override;
    void CallSoundAccordingToAnimation(const std::string& animName) override;
    bool OpensFerns() const override { return true; }

    /// The animal in the obstacle that the fireman was sent to, if it is one of those.
    EnemyUnit* TargetBeast() const;
    void HonkAt(BaseObject& enemy);
    void OnCageOpened();

    bool withWeapon = true;
    Ref<Raider> currentRaider;
    Ref<EnemyUnit> currentEnemyUnit;
};

}  // namespace hearthward
