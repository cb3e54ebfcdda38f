#pragma once

#include <map>
#include <set>
#include <string_view>

#include "data/act_type_raw.h"
#include "data/action_type.h"
#include "data/object_type.h"
#include "data/resources_amount.h"
#include "framework/singleton.h"

namespace hearthward {

/// What each action costs, gives and takes, from the action table. A missing row is free, empty and has a
/// time of 0, which means the action's default.
class ObjectsDataManager final : public zvLocalSingletonBehaviour<ObjectsDataManager> {
public:
    using Act_Type_Raw = hearthward::Act_Type_Raw;

    static constexpr std::string_view configPath = "Config/config.tsv";

    /// The table is read as the manager is created, but on a phone that takes time. The level loader awaits
    /// this before it builds anything; on a desktop it costs no frame.
    static Routine WaitUntilLoaded();
    bool IsLoaded() const { return isLoaded; }

    static Act_Type_Raw getRawActType(ObjectType type, ActionType action);

    ResourcesAmount GetBuildingCost(ObjectType type) const;

    /// What the kind one level above `type` costs.
    ResourcesAmount GetUpgradeCost(ObjectType type) const;
    ResourcesAmount GetObstRemoveCost(ObjectType type) const;

    /// The cost of any row.
    ResourcesAmount GetRemove(Act_Type_Raw row) const { return RowOf(row).cost; }

    ResourcesAmount GetTreeGrowCost() const { return GetRemove(Act_Type_Raw::act_water_seedbed); }
    ResourcesAmount GetTreeRestoreCost() const { return GetRemove(Act_Type_Raw::act_restore_tree); }
    ResourcesAmount GetGremlinKillCost() const { return GetRemove(Act_Type_Raw::act_kill_monster01); }
    ResourcesAmount GetSignalTowerBurnCost() const { return GetRemove(Act_Type_Raw::act_burn_signal_fire); }
    ResourcesAmount GetRemoveKrakenCost() const { return GetRemove(Act_Type_Raw::act_kill_kraken); }
    ResourcesAmount GetBuildArcheopteryxCost() const { return GetRemove(Act_Type_Raw::act_build_catapult); }
    ResourcesAmount GetBuildCastleCost() const { return GetRemove(Act_Type_Raw::act_build_castle); }
    ResourcesAmount GetSpeedUpProductionCost() const {
        return GetRemove(Act_Type_Raw::act_speedup_production);
    }
    ResourcesAmount GetWaterlilyPlantCost() const { return GetRemove(Act_Type_Raw::act_plant_waterlily); }

    // In seconds.
    int GetActionTime(ObjectType type, ActionType action) const;
    int GetProductionTime(ObjectType type) const;
    float GetStunCooldownTime() const;

    ResourcesAmount GetReward(ObjectType type, ActionType action) const;

    /// The altar's yield of the good that a pile of this kind holds; of all four for any other kind.
    ResourcesAmount GetAltarReward(ObjectType pile) const;

private:
    struct Row {
        ResourcesAmount cost;
        ResourcesAmount reward;
        int time = 0;
    };

    void DoAwake() override;
    Routine LoadTable();
    void Fill(std::string_view text);
    Row RowOf(Act_Type_Raw row) const;
    ResourcesAmount BuildReward(ObjectType type) const;

    std::map<Act_Type_Raw, Row> rows;
    mutable std::set<ObjectType> unpricedProducts;  ///< The kinds whose missing row has been logged.
    bool isLoaded = false;
};

}  // namespace hearthward
