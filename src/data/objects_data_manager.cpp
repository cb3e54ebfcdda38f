/*
 * Loads the action table once into rows and answers questions of cost, time and reward from them.
 * Most queries turn a kind and an action into a row with ActionRowOf and read it through RowOf.
 * Some house rewards are computed from the kind instead. Until the table is loaded, queries see
 * missing rows, so callers wait for WaitUntilLoaded first.
 */
#include "data/objects_data_manager.h"

#include "data/action_rows.h"
#include "data/config_parser.h"
#include "data/game_consts.h"
#include "engine/assets/local_file.h"
#include "engine/core/log.h"

namespace hearthward {
namespace {

using enum ActionType;

// Resource piles are taken and other things removed, so the two have their rows under different
// actions.
Act_Type_Raw ClearingRow(ObjectType type) {
    return ActionRowOf(type, GameConsts::IsResource(type) ? Act_Res_Take : Act_Obst_Remove);
}

}  // namespace

Routine ObjectsDataManager::WaitUntilLoaded() {
    while (!I().IsLoaded()) co_await NextFrame{};
}

Act_Type_Raw ObjectsDataManager::getRawActType(ObjectType type, ActionType action) {
    return ActionRowOf(type, action);
}

ResourcesAmount ObjectsDataManager::GetBuildingCost(ObjectType type) const {
    return RowOf(ActionRowOf(type, Act_Obj_Build)).cost;
}

ResourcesAmount ObjectsDataManager::GetUpgradeCost(ObjectType type) const {
    // The price stands in the row of the kind being built, not of the one being replaced.
    return RowOf(ActionRowOf(GameConsts::GetUpgradeType(type), Act_Obj_Upgrade)).cost;
}

ResourcesAmount ObjectsDataManager::GetObstRemoveCost(ObjectType type) const {
    return RowOf(ClearingRow(type)).cost;
}

int ObjectsDataManager::GetActionTime(ObjectType type, ActionType action) const {
    // For houses and production buildings the time, like the cost, stands in the row of the next
    // level. Other kinds keep their own row.
    if (action == Act_Obj_Upgrade &&
        (GameConsts::IsAnyHouse(type) || GameConsts::IsProductionBuilding(type))) {
        type = GameConsts::GetUpgradeType(type);
    }
    return RowOf(ActionRowOf(type, action)).time;
}

int ObjectsDataManager::GetProductionTime(ObjectType type) const {
    const Act_Type_Raw row = ActionRowOf(type, Act_Res_Product);
    // Workshops ask at every cycle; once a level is enough to say so.
    if (!rows.contains(row) && unpricedProducts.insert(type).second)
        LogWarning("{} has no production row for {}", configPath, NameOf(type));
    return RowOf(row).time;
}

float ObjectsDataManager::GetStunCooldownTime() const {
    return static_cast<float>(RowOf(Act_Type_Raw::act_stun_delay).time);
}

ResourcesAmount ObjectsDataManager::GetReward(ObjectType type, ActionType action) const {
    switch (action) {
        case Act_Obj_Build:
        // Demolishing reports the same positive amount as building.
        case Act_Obj_Demolish: return BuildReward(type);
        case Act_Obj_Work:
        case Act_Res_Product: return RowOf(ActionRowOf(type, Act_Res_Product)).reward;
        case Act_Res_Take: return RowOf(ActionRowOf(type, Act_Res_Take)).reward;
        case Act_Obst_Remove: return RowOf(ClearingRow(type)).reward;
        default: return {};
    }
}

ResourcesAmount ObjectsDataManager::GetAltarReward(ObjectType pile) const {
    const ResourcesAmount all = RowOf(Act_Type_Raw::act_production_altar).reward;

    // A pile and the good that it holds have the same name.
    const std::optional<ResourceType> good = FromName<ResourceType>(NameOf(pile));
    // A kind that names no good gets the whole yield.
    if (!good) return all;
    ResourcesAmount one;
    one[*good] = all[*good];
    return one;
}

void ObjectsDataManager::DoAwake() {
    StartRoutine(LoadTable());
}

Routine ObjectsDataManager::LoadTable() {
    LocalFile file = LocalFile::InData(configPath);
    co_await file.Read();
    if (file.Contents()) {
        Fill(file.AsLines());
    } else {
        LogError("Cannot read {}", file.Path());
    }
    // Set even when the file could not be read, since WaitUntilLoaded would otherwise wait
    // forever. All rows are then missing.
    isLoaded = true;
}

void ObjectsDataManager::Fill(std::string_view text) {
    const ConfigData config = ConfigParser::GetConfigData(text);
    // Assigns whole rows with an empty reward, so the costs have to be filled before the rewards
    // or they would wipe them.
    for (const auto& [type, cost, time] : config.costs.actions_resources) rows[type] = {cost, {}, time};
    for (const ODActionResources& gives : config.gives.actions_resources)
        rows[gives.type].reward = gives.amount;

    // The table has no columns for these two rewards.
    rows[Act_Type_Raw::act_remove_humanwarrior].reward.fireman = 1;
    rows[Act_Type_Raw::act_remove_trouvaille].reward.trouvaille = 1;
}

ObjectsDataManager::Row ObjectsDataManager::RowOf(Act_Type_Raw row) const {
    // Uses find, so that asking for a missing row does not add it and GetProductionTime can still
    // tell that it is absent.
    const auto found = rows.find(row);
    return found == rows.end() ? Row{} : found->second;
}

ResourcesAmount ObjectsDataManager::BuildReward(ObjectType type) const {
    // The amount is the level itself: a house of level 2 reports 2 workers, not the gain over
    // level 1.
    if (GameConsts::IsHouse(type)) return {.worker = GameConsts::GetUpgradeLevel(type)};
    if (GameConsts::IsWizardHouse(type)) return {.wizard = GameConsts::GetUpgradeLevel(type)};
    if (GameConsts::IsHumoristHouse(type)) return {.humorist = 1};
    if (GameConsts::IsFiremanHouse(type)) return {};
    return RowOf(ActionRowOf(type, Act_Obj_Build)).reward;
}

}  // namespace hearthward
