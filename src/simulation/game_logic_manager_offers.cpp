// What each object offers the player: its action, the price and the reward.

#include "data/objects_data_manager.h"
#include "objects/buildings/altar.h"
#include "objects/buildings/building_area.h"
#include "objects/buildings/farm.h"
#include "objects/buildings/hall.h"
#include "objects/structures/dead_tree.h"
#include "objects/structures/garden_tree.h"
#include "objects/structures/portal.h"
#include "objects/structures/restorable.h"
#include "objects/structures/water_column.h"
#include "simulation/boosts_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/level_data_manager.h"

namespace hearthward {
namespace {

using enum ActionType;

// Every kind listed here must derive from BaseBuilding, because AwaitsUpgrade casts to it without
// a check.
constexpr KindSet kUpgradeable = GameConsts::IsProductionBuilding | GameConsts::IsHouse |
                                 GameConsts::IsFiremanHouse | GameConsts::IsWizardHouse;

// The first class that matches decides alone: a structure already restored returns false at once
// and is not asked whether it is a building place. A new class with a broken or unbuilt state
// needs its own line here, or it is offered no building.
bool AwaitsBuilding(const BaseObject& obj) {
    if (const auto* structure = dynamic_cast<const Restorable*>(&obj)) return !structure->isRestore;
    if (const auto* portal = dynamic_cast<const Portal*>(&obj)) return !portal->isActivated;
    if (const auto* altar = dynamic_cast<const Altar*>(&obj)) return !altar->isRestored;
    if (const auto* well = dynamic_cast<const WaterColumn*>(&obj)) return well->isDestroyed;
    if (const auto* deadTree = dynamic_cast<const DeadTree*>(&obj)) return !deadTree->isRestored;
    // A garden tree is built from its bed and upgraded from its sprout; in any other state it
    // offers neither.
    if (const auto* tree = dynamic_cast<const GardenTree*>(&obj))
        return tree->state == GardenTree::State::bed;
    return obj.IsBuildingPlace();
}

bool AwaitsUpgrade(const BaseObject& obj) {
    // Mending a destroyed farm counts as an upgrade, and it is the only upgrade a farm offers,
    // since its level is not looked at.
    if (const auto* farm = dynamic_cast<const Farm*>(&obj)) return farm->isDestroyed;
    if (const auto* tree = dynamic_cast<const GardenTree*>(&obj))
        return tree->state == GardenTree::State::sprout;
    if (!obj.Is(kUpgradeable)) return false;

    const auto& building = static_cast<const BaseBuilding&>(obj);
    // Both limits must allow it: a building of level 1 with a maximum of 3 still offers nothing if
    // the level's data does not include its upgrade.
    return building.level < building.maxLevel &&
           LevelDataManager::I().IsBuildingPresent(GameConsts::GetUpgradeType(obj.GetObjectType()));
}

/// For a building place the building that will rise on it, else the object's own kind.
ObjectType KindToBuild(const BaseObject& obj) {
    const auto* place = dynamic_cast<const BuildingArea*>(&obj);
    return place ? place->objToBuild : obj.GetObjectType();
}

// Dead trees and towers have prices of their own; anything else is looked up by kind, a building
// place by what will rise on it.
ResourcesAmount BuildingCost(const BaseObject& obj) {
    ObjectsDataManager& table = ObjectsDataManager::I();
    if (obj.IsDeadTree()) return table.GetTreeRestoreCost();
    if (obj.IsTower()) return table.GetSignalTowerBurnCost();
    return table.GetBuildingCost(KindToBuild(obj));
}

// Mending a farm is priced here as well, so a working free upgrade pays for that too.
ResourcesAmount UpgradeCost(const BaseObject& obj) {
    ObjectsDataManager& table = ObjectsDataManager::I();
    // The boost gives the upgrade away on a sprout too, or it would give nothing there.
    if (BoostsManager::I().IsWorking(BoostsManager::BoostType::FreeUpgrade)) return {};
    if (obj.IsGardenTree()) return table.GetTreeGrowCost();
    return table.GetUpgradeCost(obj.GetObjectType());
}

ResourcesAmount RemovalCost(const BaseObject& obj) {
    // A hall trades: the player gives res_from, and GetReward hands out res_to. The worker count
    // is overwritten, so one worker goes whatever the trade itself says.
    if (const auto* hall = dynamic_cast<const Hall*>(&obj)) {
        ResourcesAmount price = hall->res_from;
        price.worker = 1;
        return price;
    }

    // Some kinds have a row of their own for a stage.
    ObjectsDataManager& table = ObjectsDataManager::I();
    // What counts as a stage differs by kind: wolves, lions and birds change price at any stage
    // above 0, the others only at the exact numbers tested. An enemy base at stage 3, for example,
    // falls through to the plain price of its kind at the end.
    const int stage = obj.additionalInfo_1;
    if (obj.IsWaterlily() && stage == 1) return table.GetRemoveKrakenCost();
    if (obj.IsCatapult() && stage == 1) return table.GetBuildArcheopteryxCost();
    if (obj.IsObst_Castle() && stage == 1) return table.GetBuildCastleCost();
    if (obj.IsEnemySnake() && stage == 1) return table.GetRemove(Act_Type_Raw::act_remove_enemy_snake);
    if (obj.IsEnemyWolf() && stage > 0) return table.GetRemove(Act_Type_Raw::act_remove_enemy_wolf);
    if (obj.IsEnemyLion() && stage > 0) return table.GetRemove(Act_Type_Raw::act_remove_enemy_lion);
    if (obj.IsEnemyBird() && stage > 0) return table.GetRemove(Act_Type_Raw::act_remove_enemy_bird);
    if (obj.IsEnemybase() && stage == 2) return table.GetRemove(Act_Type_Raw::act_remove_enemybase03);
    if (obj.IsEnemybase() && stage == 1) return table.GetRemove(Act_Type_Raw::act_remove_enemybase02);
    return table.GetObstRemoveCost(obj.GetObjectType());
}

}  // namespace

// The tests run from fixed kinds to changing states, and the first match wins. An obstacle is
// therefore always offered for removal, whatever its state, and a destroyed farm is offered its
// repair before any finished harvest.
ActionType GameLogicManager::GetAvailableAction(const BaseObject* obj, bool ignoreCurrentAction) const {
    // An object that is being worked on offers nothing, unless the caller asks to look past that.
    if (!obj || (obj->currentAction_passive != Act_None && !ignoreCurrentAction)) return Act_None;
    if (obj->IsObstacle() || obj->IsEnemyUnit()) return Act_Obst_Remove;
    if (obj->IsResource() || obj->IsHall()) return Act_Res_Take;
    if (obj->IsGremlin() || obj->IsClaw()) return Act_Obj_Demolish;
    if (AwaitsBuilding(*obj)) return Act_Obj_Build;
    if (AwaitsUpgrade(*obj)) return Act_Obj_Upgrade;

    const auto* farm = dynamic_cast<const Farm*>(obj);
    return farm && farm->productionCompleted ? Act_Obj_Work : Act_None;
}

// Looks past the action under way, so being worked on does not hide what an object offers. An
// altar that is not restored gives Act_Obj_Build; once restored it has no action left, and a tap
// speeds it up.
ActionType GameLogicManager::GetTapAction(const BaseObject* obj) const {
    const ActionType action = GetAvailableAction(obj, true);
    const bool isProducer = obj && (obj->IsProductionBuilding() || obj->IsAltar());
    return action == Act_None && isProducer ? Act_Obj_SpeedUpProduction : action;
}

// The price holds the workers as well as the goods. An action that does not fit the object, such
// as demolishing something that is neither gremlin nor claw, gives an empty price, not an error.
ResourcesAmount GameLogicManager::GetResourcesAmountForAction(ActionType action,
                                                              const BaseObject* obj) const {
    if (!obj) obj = selectedObject;
    if (!obj) return {};

    switch (action) {
        case Act_Obj_Build: return BuildingCost(*obj);
        case Act_Obj_Upgrade: return UpgradeCost(*obj);
        // Halls come through here too, as their action is Act_Res_Take; RemovalCost tells them
        // apart.
        case Act_Res_Take:
        case Act_Obst_Remove: return RemovalCost(*obj);
        case Act_Obj_Work: return {.worker = 1};
        case Act_Obj_SpeedUpProduction:
            if (!obj->IsProductionBuilding() && !obj->IsAltar()) return {};
            return ObjectsDataManager::I().GetSpeedUpProductionCost();
        case Act_Obj_Demolish:
            if (!obj->IsGremlin() && !obj->IsClaw()) return {};
            return ObjectsDataManager::I().GetGremlinKillCost();
        default: return {};
    }
}

// The crew is cut out of the full price, so a change to a price's workers also changes which crew
// the path search uses. For a hall that is one worker.
ResourcesAmount GameLogicManager::GetWorkersAmountForAction(const BaseObject* objToWork,
                                                            ActionType action) const {
    return GetResourcesAmountForAction(action, objToWork).ResetAllButWorkers();
}

// A null object earns nothing here; it is not replaced by the selected one, as it is for the
// price.
ResourcesAmount GameLogicManager::GetReward(ActionType action, const BaseObject* obj) const {
    if (!obj || action == Act_Obj_Upgrade || obj->IsGremlin()) return {};
    // Only taking from a hall pays out the trade; any other action on it goes to the table.
    if (const auto* hall = dynamic_cast<const Hall*>(obj); hall && action == Act_Res_Take)
        return hall->res_to;
    // A building place is rewarded as the building that rises on it, the same kind that set its
    // price.
    return ObjectsDataManager::I().GetReward(
        action == Act_Obj_Build ? KindToBuild(*obj) : obj->GetObjectType(), action);
}

}  // namespace hearthward
