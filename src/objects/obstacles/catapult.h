#pragma once

#include <vector>

#include "objects/obstacles/obstacle.h"

namespace hearthward {

/// Once repaired, it is where the crew stands to shoot at the gate or enemy base on a neighbouring node.
class Catapult final : public Obstacle {
public:
    static constexpr const char* kAnim_Destroyed = "Destroyed";
    static constexpr const char* kAnim_Idle = "Idle";
    static constexpr const char* kAnim_Work = "Work";

    /// The first object of one of those kinds on a node next to `point`.
    static BaseObject* FindTarget(const PathPoint* point, const std::vector<ObjectType>& objectTypes,
                                  bool debug = false);

    /// The catapult that shoots at `obj`, or null.
    static Catapult* FindCatapult(const BaseObject* obj);

    void Init(ObjectType objType) override;
    bool DeInit(bool destroy, float destroyDelay) override;

    bool IsBroken() const { return additionalInfo_1 == 1; }
    BaseObject* Target() const { return target; }

    /// Fires. The shot lands at the clip's `OnWorkEnd`.
    void Activate();
    void OnWorkEnd();

    /// Shows the target as it is with that many hit points.
    void Downgrade(int lvl);

    /// Takes a hit point from the target; the last one opens its node.
    void DowngradeHP();

    void Restore();

    Ref<SceneObject> Arrow;
    Ref<Animator> animator;

private:
    void Start() override;
    void Aim();

    Ref<BaseObject> target;
};

}  // namespace hearthward
