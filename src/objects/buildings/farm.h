#pragma once

#include "objects/buildings/base_building.h"

namespace hearthward {

/// A field that grows its crop on game time and then waits, ripe, for a worker.
class Farm final : public BaseBuilding {
public:
    void Init(ObjectType objType) override;

    /// Starts a new crop, after a harvest or a repair.
    void InitFarm();
    void Restore();

    FarmType farmType = FarmType::strawberry;
    bool isDestroyed = false;
    bool productionCompleted = false;

private:
    void Update() override;

    float timeSinceLastProduct = 0;
    float timeBetweenProduct = 0;
    Ref<EffectBase> growthEffect;
};

}  // namespace hearthward
