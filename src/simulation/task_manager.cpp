/*
 * Turns a level's task list into up to four counters and announces when all of them are met.
 * LoadData files a slot under a resource or an object kind and subscribes to the player's and the
 * game logic's events; the handlers then update progress, raise task-changed and schedule a
 * completion check. The ZqTaskManager functions keep a separate set of marked families, which the
 * creation and destruction handlers consult before counting. ClearAll empties both parts, so it
 * has to run between two levels, before the next level's marks are added.
 */
#include "simulation/task_manager.h"

#include <algorithm>
#include <functional>
#include <set>
#include <span>

#include "data/player.h"
#include "data/task_type.h"
#include "engine/core/log.h"
#include "framework/lookup.h"
#include "framework/schedule.h"
#include "objects/buildings/building_area.h"
#include "objects/structures/garden_tree.h"
#include "simulation/game_logic_manager.h"

namespace hearthward {
namespace {

using enum ObjectType;
using namespace GameConsts;

constexpr float kCompletionCheckDelay = 0.1f;

constexpr std::pair<TaskType, ResourceType> kGatherTasks[] = {
    {TaskType::gather_food, ResourceType::Res_Food},
    {TaskType::gather_wood, ResourceType::Res_Wood},
    {TaskType::gather_stone, ResourceType::Res_Stone},
    {TaskType::gather_gem, ResourceType::Res_Gem},
};

// A kind listed here must be the one that Fold returns for its family in kCountedAlike, since
// Count folds the object's kind but not the table's. Stones are listed as Obst_Stone01 for this
// reason; a row naming another stone would not advance.
constexpr std::pair<TaskType, ObjectType> kObjectTasks[] = {
    {TaskType::build_worker_house01, Obj_House01},
    {TaskType::build_worker_house02, Obj_House02},
    {TaskType::build_worker_house03, Obj_House03},
    {TaskType::remove_humanwarrior, Obst_HumanWarrior},
    {TaskType::remove_bonfire, Obst_Bonfire},
    {TaskType::remove_wires, Obst_Wires},
    {TaskType::build_fireman_house01, Obj_FiremanHouse01},
    {TaskType::build_fireman_house02, Obj_FiremanHouse02},
    {TaskType::build_fireman_house03, Obj_FiremanHouse03},
    {TaskType::build_mill01, Obj_Mill01},
    {TaskType::build_mill02, Obj_Mill02},
    {TaskType::build_mill03, Obj_Mill03},
    {TaskType::build_sawmill01, Obj_Sawmill01},
    {TaskType::build_sawmill02, Obj_Sawmill02},
    {TaskType::build_sawmill03, Obj_Sawmill03},
    {TaskType::build_quarry01, Obj_Quarry01},
    {TaskType::build_quarry02, Obj_Quarry02},
    {TaskType::build_quarry03, Obj_Quarry03},
    {TaskType::build_mine01, Obj_Mine01},
    {TaskType::build_mine02, Obj_Mine02},
    {TaskType::build_humorist_house01, Obj_HumoristHouse01},
    {TaskType::remove_enemy_bird, Obst_Enemy_Bird},
    {TaskType::remove_enemy_wolf, Obst_Enemy_Wolf},
    {TaskType::remove_gate, Obst_Gate},
    {TaskType::remove_pool, Obst_Pool},
    {TaskType::remove_spring, Obst_Spring},
    {TaskType::remove_bbq, Obst_Bbq},
    {TaskType::remove_catapult, Obst_Catapult},
    {TaskType::remove_enemybase03, Obst_Enemybase03},
    {TaskType::remove_lizard, kObject_Enemy_Gremlin},
    {TaskType::remove_switch, Obst_Switch},
    {TaskType::remove_sprocket, Obst_Sprocket},
    {TaskType::build_mine03, Obj_Mine03},
    {TaskType::remove_stone, Obst_Stone01},
    {TaskType::remove_wood, Obst_Wood01},
    {TaskType::remove_swamp, Obst_Swamp01},
    {TaskType::remove_pit, Obst_Pit01},
    {TaskType::build_bridge, Obst_Bridge01},
    {TaskType::take_seed, Obj_MagicTree},
    {TaskType::restore_beehive, Obj_Behives},
    {TaskType::enable_portal, Obj_Portal},
    {TaskType::restore_wharf, Obj_Wharf},
    {TaskType::plant_tree, Obj_GardenTree},
    {TaskType::restore_tree, Obj_DeadTree},
    {TaskType::plant_waterlily, Obst_Waterlily},
    {TaskType::build_megalith, Obj_Stoneheadge},
    {TaskType::restore_farm, Obj_Farm01},
    {TaskType::burn_signal_fire, Obst_Signalfire},
    {TaskType::restore_net, Obj_FishNet},
    {TaskType::restore_altar, Obj_Altar},
    {TaskType::restore_well, Obj_WaterColumn},
    {TaskType::set_table, Obst_Table},
    {TaskType::build_statue, Obj_Statue},
    {TaskType::build_cableway, Obj_Cableway},
    {TaskType::remove_troll, Obst_Troll},
    {TaskType::restore_castle, Obj_Castle},
    {TaskType::remove_fire, Obst_Fire},
    {TaskType::remove_paint, Obst_Paint},
    {TaskType::remove_enemy_lion, Obst_Enemy_Lion},
    {TaskType::remove_drums, Obst_Drums},
    {TaskType::remove_castle, Obst_Castle},
    {TaskType::remove_totem, Obst_Totem},
    {TaskType::remove_egg, Obst_Egg},
    {TaskType::remove_repeater, Obst_Repeater},
    {TaskType::remove_enemy_snake, Obst_Enemy_Snake},
    {TaskType::remove_hieratic, Obst_Hieratic},
    {TaskType::remove_bulb, Obst_Bulb},
    {TaskType::remove_trouvaille, Obst_Trouvaille},
};

using Family = std::pair<KindSet, ObjectType>;

/// Kinds that a task counts as one.
constexpr Family kCountedAlike[] = {
    {IsFarm, Obj_Farm01},     {IsObst_Swamp, Obst_Swamp01}, {KindSet{Obst_Wood02, Obst_Wood03}, Obst_Wood01},
    {IsObst_Pit, Obst_Pit01}, {IsObst_Stone, Obst_Stone01}, {IsObst_Bridge, Obst_Bridge01},
};

/// Kinds that are marked as one.
constexpr Family kMarkedAlike[] = {
    {IsObst_Swamp, Obst_Swamp01},         {IsObst_Wood, Obst_Wood01},     {IsObst_Pit, Obst_Pit01},
    {IsObst_Stone, Obst_Stone01},         {IsObst_Bridge, Obst_Bridge01}, {IsHouse, Obj_House01},
    {IsFiremanHouse, Obj_FiremanHouse01}, {IsMill, Obj_Mill01},           {IsMine, Obj_Mine01},
    {IsSawmill, Obj_Sawmill01},           {IsQuarry, Obj_Quarry01},
};

// A catapult is not among them: its one job, the repair, is what its task asks for.
constexpr KindSet kStagedByFirstInteger =
    IsObstacleUnit | IsCatapultedObjects | IsObst_Castle | IsPaint | IsPool | IsRepeater;
constexpr KindSet kStagedBySecondInteger = IsObst_Bridge02 | IsObst_Bridge03;

// Returns the representative of the first family whose set accepts the kind, or the kind itself
// when none does. With kCountedAlike, Obst_Wood03 becomes Obst_Wood01, while Obj_House02 stays as
// it is, so that each house level can be a task of its own.
ObjectType Fold(std::span<const Family> families, ObjectType type) {
    const auto found =
        std::ranges::find_if(families, [&](const Family& family) { return family.first(type); });
    return found == families.end() ? type : found->second;
}

// An additionalInfo_3 of 0 means unmarked, and matters only if the object's family is in the
// marked set. Once a swamp is marked, a swamp with 0 is passed over; while no swamp is marked,
// they all count.
bool IsUnmarkedInMarkedFamily(const BaseObject& obj) {
    return obj.additionalInfo_3 == 0 &&
           ZqTaskManager::IsHaveObjectSpecialTask(obj.GetObjectType(), obj.additionalInfo_1);
}

struct MarkedFamilies {
    std::set<ObjectType> objectsToDestroy;
};

}  // namespace

ObjectType CountedKind(int taskType) {
    return Lookup(kObjectTasks, static_cast<TaskType>(taskType)).value_or(Obj_None);
}

void TaskManager::LoadData(const LDStartCondition& /*start_condition*/, const LDEndCondition& end_condition,
                           const std::vector<LDTask>& level_tasks) {
    endConditionAmount03 = end_condition.end_condition_amount03;
    endConditionAmount02 = end_condition.end_condition_amount02;
    endConditionAmount01 = end_condition.end_condition_amount01;
    endConditionAmountTotal = endConditionAmount01;

    // Tasks past the fourth are dropped, as the slot arrays have no room for them. Slots past the
    // end of a shorter list are not reset here, so ClearAll must have emptied them and the two
    // maps.
    for (std::size_t slot = 0; slot < std::min(level_tasks.size(), taskType.size()); ++slot) {
        taskType[slot] = level_tasks[slot].task_type;
        taskAmount[slot] = level_tasks[slot].task_amount;
        taskHaveAmount[slot] = 0;
        AddToDictionaries(slot);
    }

    Player::I().event_resourcesAmountChanged.Add(
        Bind(this, &TaskManager::Handleevent_resourcesAmountChanged));
    GameLogicManager& logic = GameLogicManager::I();
    logic.event_afterObjectCreated.Add(Bind(this, &TaskManager::Handleevent_afterObjectCreated));
    logic.event_beforeObjectDestroyed.Add(Bind(this, &TaskManager::Handleevent_beforeObjectDestroyed));
    event_taskChanged.Raise();
}

void TaskManager::AddToDictionaries(std::size_t slot) {
    const auto task = static_cast<TaskType>(taskType[slot]);
    if (const auto resource = Lookup(kGatherTasks, task)) {
        resourcesIndexes[slot] = *resource;
    } else if (const auto kind = Lookup(kObjectTasks, task)) {
        objectsIndexes[slot] = *kind;
    } else if (task != TaskType::NONE) {
        // The slot lands in neither map, so no handler moves its progress from 0.
        LogError("Case for {} undefined", NameOf(task));
    }
}

void TaskManager::ClearAll() {
    endConditionAmount03 = endConditionAmount02 = endConditionAmount01 = endConditionAmountTotal = 0;
    taskType = taskAmount = taskHaveAmount = {};
    resourcesIndexes.clear();
    objectsIndexes.clear();
    savedIndexes.clear();
    // The marks are kept outside this object and would otherwise carry over into the next level.
    ZqTaskManager::Clear();

    Player::I().event_resourcesAmountChanged.Remove(
        Bind(this, &TaskManager::Handleevent_resourcesAmountChanged));
    GameLogicManager& logic = GameLogicManager::I();
    logic.event_afterObjectCreated.Remove(Bind(this, &TaskManager::Handleevent_afterObjectCreated));
    logic.event_beforeObjectDestroyed.Remove(Bind(this, &TaskManager::Handleevent_beforeObjectDestroyed));
}

void TaskManager::Handleevent_resourcesAmountChanged() {
    for (const auto& [slot, resource] : resourcesIndexes) {
        // Progress is the stock at this moment, not the sum gathered, so it can fall: with 5 wood
        // in stock and 2 then spent, the slot goes from 5 to 3.
        taskHaveAmount[slot] = Player::I().ResourcesHave()[resource];
        event_taskChanged.Raise();
    }
    CheckSoon();
}

void TaskManager::Handleevent_afterObjectCreated(BaseObject* obj) {
    const auto* tree = dynamic_cast<GardenTree*>(obj);
    // A garden tree counts as planted only if it is created in the state tree; in another state it
    // is skipped.
    if (IsUnmarkedInMarkedFamily(*obj) || (tree && tree->state != GardenTree::State::tree)) return;
    Count(obj->GetObjectType());
}

void TaskManager::Handleevent_beforeObjectDestroyed(BaseObject* obj) {
    // An object with stages left is not finished by this destruction. A pool whose
    // additionalInfo_1 is 2 is not counted, and one with 0 is.
    if (!IsUnmarkedInMarkedFamily(*obj) && !Check(obj)) Count(obj->GetObjectType());
}

// Counted ids are kept until ClearAll, so a second report of the same enemy changes nothing.
// Unlike the creation and destruction handlers, this one looks at neither marks nor stages, and
// LoadData does not subscribe it.
void TaskManager::Handleevent_afterEnemyKilled(BaseObject* obj, int id) {
    if (std::ranges::find(savedIndexes, id) != savedIndexes.end()) return;
    savedIndexes.push_back(id);
    Count(obj->GetObjectType());
}

// Two slots that count the same kind both advance. The check is scheduled even when no slot
// matched.
void TaskManager::Count(ObjectType kind) {
    for (const auto& [slot, counted] : objectsIndexes) {
        if (counted != Fold(kCountedAlike, kind)) continue;
        ++taskHaveAmount[slot];
        event_taskChanged.Raise();
    }
    CheckSoon();
}

// The delay moves the check out of the handler that changed the progress, so tasks-completed is
// not raised in the midst of an object's creation or destruction.
void TaskManager::CheckSoon() {
    Schedule::Action(Bind(this, &TaskManager::CheckIfTasksCompleted), kCompletionCheckDelay, false);
}

bool TaskManager::CheckIfTasksCompleted() {
    // Compares progress with need slot by slot. Progress {6, 2, 0, 0} meets {5, 2, 0, 0}: a
    // surplus is allowed, and unused slots pass as 0 >= 0. With an empty task list the first check
    // therefore succeeds.
    if (!std::ranges::equal(taskHaveAmount, taskAmount, std::greater_equal())) return false;
    event_tasksCompleted.Raise();
    return true;
}

bool TaskManager::Check(const BaseObject* obj) {
    // Which field holds the remaining stages depends on the kind; kinds in neither set give false.
    return (obj->Is(kStagedByFirstInteger) && obj->additionalInfo_1 > 0) ||
           (obj->Is(kStagedBySecondInteger) && obj->additionalInfo_2 > 0);
}

void TaskManager::Edt_ForceWin() {
    LogDebug("stope");
    event_tasksCompleted.Raise();
}

void ZqTaskManager::AddToList(ObjectType objType, int additionalInfo) {
    // Stores the result of the same GetType that the lookup uses. The two must go on agreeing, or
    // marks would not be found.
    PerEngine<MarkedFamilies>().objectsToDestroy.insert(GetType(objType, additionalInfo));
}

ObjectType ZqTaskManager::GetType(ObjectType objType, int additionalInfo) {
    // A building place stands for the building planned on it, or for itself when there is none.
    // The planned kind is returned without going through Fold.
    if (IsBuildingPlace(objType)) return BuildingArea::PlannedBuilding(additionalInfo).value_or(objType);
    return Fold(kMarkedAlike, objType);
}

bool ZqTaskManager::IsHaveObjectSpecialTask(ObjectType objType, int additionalInfo) {
    return PerEngine<MarkedFamilies>().objectsToDestroy.contains(GetType(objType, additionalInfo));
}

void ZqTaskManager::Clear() {
    PerEngine<MarkedFamilies>().objectsToDestroy.clear();
}

}  // namespace hearthward
