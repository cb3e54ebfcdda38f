#pragma once

#include <vector>

#include "objects/buildings/production_building.h"

namespace hearthward {

/// Once restored it makes its resources in turn, but only while a humorist performs at it.
class Altar final : public ProductionBuilding {
public:
    void Init(ObjectType objType) override;
    WorkPoint* GetClosestFreeWorkPoint(Vec3 workerPosition, ResourceType unitType) override;

    void Restore();
    void Restored();
    void PlayAnimation();

    bool isRestored = false;

private:
    bool IsManned() const override { return isRestored && CurrentHumorist(); }
    int GetProductionTime() const override;
    ObjectType GetResType() override;
    AudioClipId GetAudioClipId() const override { return AudioClipId::sound_altar; }

    void ReadProductionDigits();

    int minProductionDelay = 0;
    int maxProductionDelay = 0;
    std::vector<ResourceType> productionResources;
    std::size_t currentResourceIndex = 0;
};

}  // namespace hearthward
