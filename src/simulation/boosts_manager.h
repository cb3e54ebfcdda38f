#pragma once

#include <map>
#include <vector>

#include "engine/core/event.h"
#include "framework/singleton.h"

namespace hearthward {

/// The short advantages that the player fires from the HUD, with their working times and cooldowns in game
/// time. Each kind has a "Bonused" twin that does the same.
class BoostsManager final : public zvLocalSingletonBehaviour<BoostsManager> {
public:
    /// Level files store the numbers.
    enum class BoostType {
        None,
        FreezeTime,
        MovementSpeed,
        WorkSpeed,
        FreeResources,
        FreeUpgrade,
        FreezeTimeBonused,
        MovementSpeedBonused,
        WorkSpeedBonused,
        FreeResourcesBonused,
        FreeUpgradeBonused,
    };

    struct Boost {
        bool isWorking() const { return isAvailable && remainingWorkTime > 0; }
        bool isReadyToUse() const {
            return isAvailable && remainingCooldownTime <= 0 && remainingWorkTime <= 0;
        }

        BoostType type = BoostType::None;
        bool isAvailable = false;

        /// Its button arms and disarms it.
        bool isToggled = false;

        float remainingCooldownTime = 0;
        float remainingWorkTime = 0;
    };

    BoostsManager();

    static float BoostWorkTime(BoostType type);
    static float BoostCooldownTime(BoostType type);

    void LoadData(const std::vector<int>& availableBoosts);

    /// True when the boost was fired or armed.
    bool UseBoost(BoostType boostType);

    /// Uses up the armed free upgrade.
    void OffFreeUpgrade();

    void ResetCoolDown(BoostType boostType);
    void AddBonusedBoost();

    /// Whether the kind or its twin is working.
    bool IsWorking(BoostType type) const;

    float MovementSpeedCoeff() const;
    float WorkSpeedCoeff() const;
    void UpdateUnitsSpeed();

    /// Every kind but `None`; none is available before the level is loaded.
    std::map<BoostType, Boost> boosts;

    Event<BoostType> event_boostUsed;

private:
    void Update() override;

    void InitBoosts();
    bool Fire(Boost& boost);
    bool Toggle(Boost& boost);
};

}  // namespace hearthward
