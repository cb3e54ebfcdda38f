#pragma once

#include "data/audio_clip_id.h"
#include "level_ui/effects/effect_type.h"
#include "objects/crew/water_carrier.h"

namespace hearthward {

class Sprite;

/// The ordinary member of the crew, who digs, chops, builds and carries, and whom a claw can scare off a job.
class Worker final : public WaterCarrier {
public:
    void StartRunToWorkObject(BaseObject& objTowork) override;

    /// A claw has got hold of the worker, who stands still until `GoHome`.
    void Attack();

    /// The claw lets go, and the job that the worker was on is cancelled.
    void GoHome();

    void ZqRunToHouse() { CancelJob(); }

    // The events of the work clips.
    void Spawn_PickEffect();
    void Spawn_HummerEffect();
    void Spawn_AxeEffect();
    void Spawn_TakeEffect();
    void WaterHitFinished() { needToStopWork = true; }

    /// The body that a claw can catch.
    Ref<SceneObject> _collider;

    /// Where the tool strikes, from the feet of a worker who faces right.
    Vec2 toolOffset{};

    /// The load, held overhead.
    Ref<Sprite> ico_res;

private:
    void OnWorkComplete() override;
    void OnReturnedToHouse() override;
    std::string GetAnimationNameAndEnableObjects(ActionType action, const std::string& animName) override;

    void Strike(EffectType effect, AudioClipId sound) const;
};

}  // namespace hearthward
