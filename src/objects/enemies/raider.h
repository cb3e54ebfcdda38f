#pragma once

#include "objects/base_moveable_object.h"
#include "objects/enemies/patrol.h"

namespace hearthward {

class Collider;
class Fireman;
class Trigger;

/// What the gremlin and the claw share: a pooled body that patrols, stands once a fireman has set out for it,
/// and runs back to where it came from at the sound of his horn.
class Raider : public BaseMoveableObject {
public:
    /// Starts the patrol of `info`, whatever this body did before.
    virtual void CopyStart();

    virtual void PrepareForFireman();
    void FiremanReached(Fireman& fireman);
    virtual void RunToDie();

    bool DeInit(bool destroy, float destroyDelay) override;

    /// Goes back to the pool.
    void DestroySelf() override;

    float curRunSpeed() const override { return RunSpeed / 2; }

    /// A place beside the raider, on the side from which the fireman comes.
    WorkPoint* GetClosestFreeWorkPoint(Vec3 workerPosition, ResourceType unitType) override;

    EnemyInfo info;

    /// Finds its prey.
    Ref<Trigger> aCollider;

protected:
    struct States {
        const char* run;
        const char* idle;
        const char* cornered;
        const char* returnToSpawn;
    };

    explicit Raider(States states);

    void Awake() override;
    virtual void OnTouched(Collider& other) = 0;

    /// Stands still to play a state, until `GoOn`.
    void StopFor(const std::string& state);
    void GoOn();

    bool isWaitingForFireman = false;

private:
    void RunToSpawnPoint();

    States states;
    Patrol patrol{*this};
};

}  // namespace hearthward
