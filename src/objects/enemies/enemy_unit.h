#pragma once

#include <optional>

#include "engine/scene/scene.h"
#include "objects/crew/unit.h"
#include "objects/enemies/patrol.h"

namespace hearthward {

class AudioSource;
class Fireman;

/// The beast that stands in an animal obstacle. Once beaten it runs to a pool, to be washed into a warrior,
/// or vanishes where there is none. Taps go to its obstacle.
class EnemyUnit final : public Unit {
public:
    /// Sets the beast on the patrol of `info`. Left alone, it stands.
    void CopyStart();

    void PrepareForFireman();
    void FiremanReached(Fireman& fireman);
    void StopAttack();

    void RunToDie();
    void Washing();
    Routine Kill();
    void KillImmediate();

    bool DeInit(bool destroy, float destroyDelay) override;

    /// Ends at a place before the pool that no other beast has.
    Route GetPathToObject(BaseObject& obj) override;

    /// Finds the object of a kind that is the fewest nodes away; with `findBlocked`, also one behind an
    /// obstacle when no other can be reached. False, too, when `target` is set already and all but finished.
    static bool FindTargetObject(PathPoint* from, ObjectType objectType, Ref<BaseObject>& target,
                                 std::vector<PathPoint*>& path, bool findBlocked);

    EnemyInfo info;

    /// Growls while the beast fights.
    Ref<AudioSource> m_Audio;
    Template deathEffect;
    Template waterEffect;

private:
    void Start() override;
    void OnWorkObjectReached() override;

    void RunToPool();
    void ShowEffect(const Template& effect) const;

    Patrol patrol{*this};
    Ref<BaseObject> poolObj;
    std::optional<std::size_t> placeAtPool;
    bool isAtPool = false;
    bool isRemoved = false;
};

}  // namespace hearthward
