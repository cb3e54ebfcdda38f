/*
 * Works out the text and amounts of the info pop-up for a map object. ObjectInfo::Of first lets
 * ChooseLabels decide whether there is anything to tell, then adds the cost of the available
 * action, the stage suffix and the reward. Houses and production buildings go their own way,
 * because their reward depends on whether the level offers an upgrade. The rest get theirs from
 * RewardOf.
 */
#include "level_ui/popups/object_info.h"

#include <fmt/core.h>

#include "data/objects_data_manager.h"
#include "framework/lookup.h"
#include "objects/buildings/altar.h"
#include "objects/buildings/building_area.h"
#include "objects/buildings/farm.h"
#include "objects/obstacles/obstacle.h"
#include "objects/structures/dead_tree.h"
#include "objects/structures/garden_tree.h"
#include "objects/structures/portal.h"
#include "objects/structures/restorable.h"
#include "simulation/game_logic_manager.h"
#include "simulation/level_data_manager.h"

namespace hearthward {
namespace {

using enum ActionType;
using enum ObjectType;

// A KindSet is also called like a predicate, as YieldOf does with this one.
constexpr KindSet kCrewHouses = GameConsts::IsHouse | GameConsts::IsWizardHouse | GameConsts::IsFiremanHouse;
constexpr KindSet kUpgradeable =
    kCrewHouses | GameConsts::IsProductionBuilding | KindSet{Obj_HumoristHouse01};
constexpr KindSet kGiving = GameConsts::IsFarm | GameConsts::IsResource | GameConsts::IsObst_Stone |
                            KindSet{Obst_Wood01, Obst_Wood02, Obst_Wood03, Obst_HumanWarrior};
// Kinds that never get a pop-up, whatever their state.
constexpr KindSet kSilent{Obj_None,
                          Obj_Hall,
                          Obst_Bees,
                          kObject_Enemy_Gremlin,
                          kObject_Enemy_Claw,
                          Obj_HumoristHouse02,
                          Obj_HumoristHouse03,
                          Obst_Trex2};

// Keyed by the building that is to stand on the place, not by the place itself. A building without
// an entry gets no pop-up.
constexpr std::pair<ObjectType, const char*> kBuildingPlaceTitles[] = {
    {Obj_House01, "game_hnt_build_area01"},        {Obj_WizardHouse01, "game_hnt_build_area02"},
    {Obj_FiremanHouse01, "game_hnt_build_area03"}, {Obj_Mill01, "game_hnt_build_area04"},
    {Obj_Sawmill01, "game_hnt_build_area05"},      {Obj_Quarry01, "game_hnt_build_area06"},
    {Obj_Mine01, "game_hnt_build_area07"},         {Obj_HumoristHouse01, "game_hnt_build_area09"},
};

template <class T>
const T* As(const BaseMapObject& obj) {
    // Null when the object is of another class, so the callers use the result as their type test.
    return dynamic_cast<const T*>(&obj);
}

/// Whether the one job that the object offers has been done.
bool IsComplete(const BaseMapObject& obj) {
    if (const auto* structure = As<Restorable>(obj)) return structure->isRestore;
    if (const auto* tree = As<DeadTree>(obj)) return tree->isRestored;
    if (const auto* tree = As<GardenTree>(obj)) return tree->state == GardenTree::State::tree;
    if (const auto* altar = As<Altar>(obj)) return altar->isRestored;
    if (const auto* portal = As<Portal>(obj)) return portal->isActivated;
    return false;
}

/// An info with only its labels filled in.
std::optional<ObjectInfo> ChooseLabels(const BaseMapObject& obj) {
    if (obj.Is(kSilent) || IsComplete(obj)) return {};
    if (const auto* place = As<BuildingArea>(obj)) {
        const auto title = Lookup(kBuildingPlaceTitles, place->objToBuild);
        if (!title) return {};
        return ObjectInfo{*title, "game_hnt_build", "game_hnt_give"};
    }

    const std::string name = GameConsts::ObjectTypeToInfoName(obj.GetObjectType());
    const auto* farm = As<Farm>(obj);
    // Tested before the kind sets: kGiving includes farms, and a destroyed one would otherwise get
    // the need label in place of the build label.
    if (farm && farm->isDestroyed) return ObjectInfo{name, "game_hnt_build", "game_hnt_give"};
    if (obj.Is(kUpgradeable)) return ObjectInfo{name, "game_hnt_upgrade", "game_hnt_give"};
    if (obj.Is(kGiving)) return ObjectInfo{name, "game_hnt_need", "game_hnt_give"};
    if (obj.IsWaterlily() && obj.additionalInfo_1 == 1)
        return ObjectInfo{"game_hnt_obstacle06", "game_hnt_need"};
    // No give label is set here or for the waterlily, yet Of still fills in the reward.
    return ObjectInfo{obj.IsFern() ? "game_hnt_obstacle10" : name, "game_hnt_need"};
}

/// A house gives its crew when it is built; any other building gives what its work brings.
ResourcesAmount YieldOf(ObjectType building) {
    return ObjectsDataManager::I().GetReward(building, kCrewHouses(building) ? Act_Obj_Build : Act_Obj_Work);
}

ResourcesAmount RewardOf(const BaseMapObject& obj, ActionType action) {
    // A building place and a farm show what the building will yield, whatever action is available
    // now.
    if (const auto* place = As<BuildingArea>(obj)) return YieldOf(place->objToBuild);
    if (obj.IsFarm()) return YieldOf(obj.GetObjectType());

    const auto* pile = As<Obstacle>(obj);
    // A pile made by no other object has its own reward for the action. One with a creator takes
    // its reward from that creator: the altar by the kind of pile, others by what they produce.
    if (!pile || pile->creator == Obj_None) return GameLogicManager::I().GetReward(action, &obj);
    if (pile->creator == Obj_Altar) return ObjectsDataManager::I().GetAltarReward(obj.GetObjectType());
    return ObjectsDataManager::I().GetReward(pile->creator, Act_Res_Product);
}

std::string StageSuffix(const BaseMapObject& obj) {
    const auto stages = [](int done, int all) { return fmt::format(" ({}/{})", done, all); };
    // For most kinds this counts the stages still to come after the current one, so a three-stage
    // object starts at 2: 2 gives " (0/3)", 1 gives " (1/3)" and 0 gives " (2/3)". A new kind
    // needs its own line here, or it gets no suffix.
    const int left = obj.additionalInfo_1;
    // The two bridges keep their count in additionalInfo_2 instead.
    if (obj.IsObst_Bridge02()) return stages(1 - obj.additionalInfo_2, 2);
    if (obj.IsObst_Bridge03()) return stages(2 - obj.additionalInfo_2, 3);
    if (obj.IsEnemySnake()) return stages(0, 1);
    // The sign is dropped for these enemies, so -1 and 1 give the same stage.
    if (obj.IsEnemyBird()) return stages(1 - std::abs(left), 2);
    if (obj.IsEnemyWolf()) return stages(2 - std::abs(left), 3);
    if (obj.IsEnemyLion()) return stages(3 - std::abs(left), 4);
    if (obj.IsPool() || obj.IsPaint() || obj.IsObst_Castle()) return stages(1 - left, 2);
    if (obj.IsRepeater()) return stages(2 - left, 3);
    // Here the count includes the current stage: 3 gives " (0/3)" and 0 gives " (3/3)".
    if (obj.IsCatapultedObjects()) return stages(3 - left, 3);
    return {};
}

}  // namespace

std::optional<ObjectInfo> ObjectInfo::Of(const BaseMapObject& obj) {
    std::optional<ObjectInfo> info = ChooseLabels(obj);
    if (!info) return {};

    // The cost and, through RewardOf, the reward are looked up for this same action, so they
    // belong to one job.
    const ActionType action = GameLogicManager::I().GetAvailableAction(&obj, true);
    info->need = GameLogicManager::I().GetResourcesAmountForAction(action, &obj);
    info->titleSuffix = StageSuffix(obj);

    if (!obj.Is(kCrewHouses | GameConsts::IsProductionBuilding)) {
        info->give = RewardOf(obj, action);
        return info;
    }

    const ObjectType upgraded = GameConsts::GetUpgradeType(obj.GetObjectType());
    // An upgrade counts only if the building has a next type and this level has that type.
    const bool canUpgrade = upgraded != Obj_None && LevelDataManager::I().IsBuildingPresent(upgraded);
    // With an upgrade ahead, the pop-up promises the yield of the next building; without one, it
    // tells what the present building gives.
    info->give = YieldOf(canUpgrade ? upgraded : obj.GetObjectType());
    // With nothing left to buy the cost is dropped, and the panel then hides its need row.
    if (!canUpgrade) info->need.Clear();
    return info;
}

}  // namespace hearthward
