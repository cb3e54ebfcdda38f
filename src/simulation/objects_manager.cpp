/*
 * Builds the level's objects from their records, keeps them in lists by kind, and finds the houses
 * whose workers can reach a target. A record is checked, matched to a template, instantiated below
 * this object, filled in, initialised, registered and, if it is a house, staffed. The path graph
 * must be loaded by then, because every object needs a node. The lists hold handles that become
 * null when an object is destroyed, so the accessors return copies with only the living ones. Path
 * queries go from worker types to houses and from there to the graph.
 */
#include "simulation/objects_manager.h"

#include <algorithm>

#include "data/game_consts.h"
#include "engine/core/log.h"
#include "objects/buildings/building_area.h"
#include "objects/buildings/farm.h"
#include "objects/buildings/house.h"
#include "objects/crew/fireman.h"
#include "objects/enemies/enemy_unit.h"
#include "objects/obstacles/bees.h"
#include "objects/obstacles/catapult.h"
#include "objects/structures/portal.h"
#include "objects/structures/water_column.h"
#include "simulation/game_logic_manager.h"
#include "simulation/path_graph.h"
#include "simulation/ref_lists.h"

namespace hearthward {
namespace {

using namespace GameConsts;
using Registry = ObjectsManager;

// These kinds have one template for each upgrade level, and GetTemplate looks here before it tries
// the plain table.
constexpr std::pair<KindSet, Registry::LevelTemplates Registry::*> kTemplatesByLevel[] = {
    {IsHouse, &Registry::templates_houses},
    {IsWizardHouse, &Registry::templates_wizardHouses},
    {IsFiremanHouse, &Registry::templates_firemanHouses},
    {IsHumoristHouse, &Registry::templates_humoristHouses},
    {IsMill, &Registry::templates_mills},
    {IsSawmill, &Registry::templates_sawmills},
    {IsQuarry, &Registry::templates_quarries},
    {IsMine, &Registry::templates_mines},
};

// The first row that matches and whose template is set wins.
constexpr std::pair<KindSet, Template Registry::*> kTemplates[] = {
    {IsHall, &Registry::template_hall},
    {IsFarm, &Registry::template_farm},
    {IsBuildingPlace, &Registry::template_buildingArea},
    {IsWaterColumn, &Registry::template_waterColumn},
    {IsPortal, &Registry::template_portal},
    {IsAltar, &Registry::template_altar},
    {IsObst_Bees, &Registry::template_bees},
    {IsBeeHives, &Registry::template_beehives},
    {IsDeadTree, &Registry::template_deadTree},
    {IsGardenTree, &Registry::template_gardenTree},
    {IsStonehenge, &Registry::template_stonehenge},
    {IsMagicTree, &Registry::template_magicTree},
    {IsFishNet, &Registry::template_fishnet},
    {IsTower, &Registry::template_tower},
    {IsWharf, &Registry::template_wharf},
    {IsCableway, &Registry::template_cableway},
    {IsStatue, &Registry::template_statue},
    {IsCastle, &Registry::template_castle},
    {IsClaw, &Registry::template_claw},
    {IsGremlin, &Registry::template_gremlin},
    {IsEnemyBird, &Registry::template_enemy_bird},
    {IsEnemyWolf, &Registry::template_enemy_wolf},
    {IsEnemyLion, &Registry::template_enemy_lion},
    {IsEnemySnake, &Registry::template_enemy_snake},
    {IsPool, &Registry::template_pool},
    {IsBbq, &Registry::template_bbq},
    {IsCatapult, &Registry::template_catapult},
    {IsObst_Castle, &Registry::template_obst_castle},
    {IsObst_Bridge01, &Registry::template_obst_bridge01},
    {IsLiana, &Registry::template_obst_liana},
    {IsFire, &Registry::template_obst_fire},
    {IsBonfire, &Registry::template_obst_bonfire},
    {IsPaint, &Registry::template_obst_paint},
    {IsObst_Sleepyhead, &Registry::template_sleepyhead},
    {IsObst_Troll, &Registry::template_troll},
    {IsWaterlily, &Registry::template_waterlily},
    {IsObst_Fern, &Registry::template_fern},
    {IsObstacle | IsResource, &Registry::template_obstacle},
};

/// The values that one of a record's integers may have, for the kinds that pick a variant by it.
struct VariantRange {
    // A kind can appear in several ranges, and then its record has to satisfy all of them.
    KindSet kinds;
    int LDObject::*field;
    int min;
    int max;
};

// The largest number that, divided by 1000, still gives less than kSlots; with five slots it would
// be 4999.
constexpr int kLastTradeCode = ResourcesAmount::kSlots * 1000 - 1;

// Both bounds are included. A kind without a row may have any values.
constexpr VariantRange kVariantRanges[] = {
    {IsBuildingPlace, &LDObject::additionalInfo_1, 0, 6},
    {IsHall, &LDObject::additionalInfo_1, 0, kLastTradeCode},
    {IsHall, &LDObject::additionalInfo_2, 0, kLastTradeCode},
    {IsWaterColumn, &LDObject::additionalInfo_2, 0, 2},
    {IsBeeHives | IsObst_Bees, &LDObject::additionalInfo_2, 1, 3},
    {IsPortal, &LDObject::additionalInfo_2, 0, 5},
    {IsStonehenge, &LDObject::additionalInfo_2, 1, 4},
    {IsDeadTree, &LDObject::additionalInfo_2, 0, 3},
    {IsObst_Troll, &LDObject::additionalInfo_2, 0, 1},
    {IsObst_Bridge, &LDObject::additionalInfo_2, 0, 2},
    {IsCatapult | IsObst_Castle, &LDObject::additionalInfo_1, 0, 1},
};

/// Raiders come from the level's list of enemies.
constexpr KindSet kNeverPlaced = IsGremlin | IsClaw | KindSet{ObjectType::Obj_None};

// A type number without a name is refused, then every range for the kind is checked. A beehive
// with 0 in additionalInfo_2 fails its range of 1 to 3, while a portal with 0 passes.
bool MakesSense(const LDObject& record, ObjectType type) {
    if (kNeverPlaced(type) || type == ObjectType::Obj_MaxIndex || NameOf(type).empty()) return false;
    return std::ranges::all_of(kVariantRanges, [&](const VariantRange& range) {
        return !range.kinds(type) || (record.*range.field >= range.min && record.*range.field <= range.max);
    });
}

// Height orders objects within a group, and the fixed offsets keep the groups apart. At y = 500 a
// plain object gets 0.0005, a human warrior -0.0995 and an obstacle unit -0.1995. Fires ignore
// their height and share one depth.
float DepthOf(ObjectType type, float y) {
    constexpr float kDepthPerUnitUp = 0.000001f;
    if (IsFire(type)) return -100;
    return y * kDepthPerUnitUp - (IsObstacleUnit(type) ? 0.2f : IsHumanWarrior(type) ? 0.1f : 0);
}

/// What tells the object from others of its template; empty when the template's name says it all.
std::string_view Speciality(const BaseObject& object) {
    if (object.IsObstacle() || object.IsResource() || object.IsEnemyUnit())
        return NameOf(object.GetObjectType());
    if (const auto* place = dynamic_cast<const BuildingArea*>(&object)) return NameOf(place->objToBuild);
    if (const auto* farm = dynamic_cast<const Farm*>(&object)) return NameOf(farm->farmType);
    return {};
}

}  // namespace

void ObjectsManager::LoadData(const std::vector<LDObject>& objects) {
    for (const LDObject& record : objects) LoadObject(record);
    // Waits until all records are loaded, since a portal's partner may come later in the list.
    PairPortals();
}

void ObjectsManager::LoadObject(const LDObject& record) {
    // The stored number goes through UpdateObjType first; the checks, the template and Init all
    // work with the result.
    const auto type = static_cast<ObjectType>(UpdateObjType(record.type));
    PathPoint* node = PathGraph::I().GetPathPointById(record.object_pointId);
    // One bad record is skipped with a warning, and the rest of the level still loads.
    if (!node || !MakesSense(record, type)) {
        LogWarning("Object {} is left out: its kind, its variant or its node does not exist", record.id);
        return;
    }

    // A beast's obstacle makes the beast itself.
    const Template& source = IsObstacleUnit(type) ? template_obstacle : GetTemplate(type);
    BaseObject& object =
        Create(source, {record.pos_x, record.pos_y, Position().z + DepthOf(type, record.pos_y)});
    // The id, the variants, the spawn point and the node are all in place before Init runs, so
    // Init can rely on them.
    object.SetObjectID(record.id);
    object.additionalInfo_1 = record.additionalInfo_1;
    object.additionalInfo_2 = record.additionalInfo_2;
    object.additionalInfo_3 = record.additionalInfo_3;
    object.spawnPoint = {record.spawnPoint.x, record.spawnPoint.y, record.spawnPoint.z};
    object.SetObjectPathPoint(node);
    object.Init(type);

    if (const std::string_view speciality = Speciality(object); !speciality.empty())
        object.Object().name = fmt::format("{} ({})", source.name, speciality);
    // Listed before it is staffed, so a house can already be found in the lists while its workers
    // are made.
    Register(object);
    Staff(object, nullptr);
}

BaseObject& ObjectsManager::Create(const Template& source, Vec3 position) {
    // The root of the template must carry a BaseObject, since the result is dereferenced at once.
    return *Instantiate(source, &Object(), position).Get<BaseObject>();
}

void ObjectsManager::Register(BaseObject& object) {
    // Every object goes into the general list. The tests after it are independent of each other,
    // so an object also joins each special list that fits it.
    objectsList.emplace_back(object);
    if (auto* house = dynamic_cast<House*>(&object)) housesList.emplace_back(house);
    if (auto* well = dynamic_cast<WaterColumn*>(&object)) waterColumnsList.emplace_back(well);
    if (auto* portal = dynamic_cast<Portal*>(&object)) portalList.emplace_back(portal);
    // Keyed by the variant number, which must therefore be set before. The first swarm with a
    // number keeps the entry; a later one with the same number is found only through the general
    // list.
    if (auto* bees = dynamic_cast<Bees*>(&object)) beesList.try_emplace(bees->additionalInfo_2, bees);
    if (object.IsHall()) hallsList.emplace_back(dynamic_cast<BaseMapObject*>(&object));
}

// Objects that are not houses pass through without effect, so LoadObject can call this for
// everything.
void ObjectsManager::Staff(BaseObject& object, House* fromHouse) {
    auto* house = dynamic_cast<House*>(&object);
    if (!house) return;
    if (house->IsFiremanHouse()) {
        house->InitNewWorkers(fromHouse);
    } else {
        house->InitWorkers(fromHouse);
    }
}

void ObjectsManager::PairPortals() {
    // Goes from the last portal to the first. A match links both ends at once, so the partner is
    // skipped when its own turn comes.
    for (auto portal = portalList.rbegin(); portal != portalList.rend(); ++portal) {
        if ((*portal)->otherPortal) continue;
        auto* other = dynamic_cast<Portal*>(
            Catapult::FindTarget((*portal)->ObjectPathPoint(), {ObjectType::Obj_Portal}));
        // Without a target, or when the target already has a partner, the portal stays single and
        // existing pairs are not broken.
        if (!other || other->otherPortal) continue;
        (*portal)->otherPortal = other;
        other->otherPortal = *portal;
    }
}

void ObjectsManager::ClearAll() {
    // All objects are released before the first one is destroyed, so a DeInit never meets a
    // half-removed level. The loop walks a copy and is not upset if the list changes meanwhile.
    for (BaseObject* object : ObjectsList()) object->DeInit(false, 0);

    // Units and piles are not listed, but they too are below the registry.
    for (SceneObject* child : Object().Children()) DestroyNow(*child);
    // The objects are gone by now; this only drops the handles and lookup tables, so that the next
    // level starts with empty ones.
    objectsList.clear();
    housesList.clear();
    waterColumnsList.clear();
    hallsList.clear();
    portalList.clear();
    beesList.clear();
    firemen.clear();
    firemenToHouse.clear();
    enemiesToWashing.clear();
    taskObjectPoints.clear();
}

// The table by level is tried first, then the plain one. Upgrade levels count from 1 and array
// slots from 0, so a house of level 2 takes slot 1.
const Template& ObjectsManager::GetTemplate(ObjectType objType) const {
    for (const auto& [kinds, templates] : kTemplatesByLevel) {
        if (kinds(objType)) return (this->*templates)[static_cast<std::size_t>(GetUpgradeLevel(objType) - 1)];
    }
    for (const auto& [kinds, source] : kTemplates) {
        if (kinds(objType) && this->*source) return this->*source;
    }
    // Reached when no row matches or when the matching rows have no template set, so the caller
    // still gets a template to work with.
    return template_baseObject;
}

// Gives each template name once, in the order of first appearance: records for a farm, a hall and
// another farm yield two names.
std::vector<std::string> ObjectsManager::GetUniqTemplateList(const std::vector<LDObject>& objects) const {
    std::vector<std::string> names;
    for (const LDObject& record : objects) {
        const std::string& name = GetTemplate(static_cast<ObjectType>(record.type)).name;
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names;
}

std::vector<BaseObject*> ObjectsManager::ObjectsList() const {
    return Living(objectsList);
}

std::vector<House*> ObjectsManager::HousesList() const {
    return Living(housesList);
}

std::vector<WaterColumn*> ObjectsManager::WaterColumnsList() const {
    return Living(waterColumnsList);
}

std::vector<BaseMapObject*> ObjectsManager::HallsList() const {
    return Living(hallsList);
}

std::vector<Portal*> ObjectsManager::PortalList() const {
    return Living(portalList);
}

std::vector<Fireman*> ObjectsManager::Firemen() const {
    return Living(firemen);
}

// Walks the handles directly, hence the null test. If two objects had the same id, the one
// registered first would be returned.
BaseObject* ObjectsManager::GetObjectById(int id) const {
    for (BaseObject* object : objectsList) {
        if (object && object->ObjectID() == id) return object;
    }
    return nullptr;
}

// Register has no case for firemen, so they join their list through this call.
void ObjectsManager::AddFireman(Fireman* fireman) {
    firemen.emplace_back(fireman);
}

std::vector<HousePath> ObjectsManager::GetHousesWithPathsTo(const BaseObject* target,
                                                            const std::vector<House*>& houses,
                                                            bool ignoreObstacles) const {
    std::vector<HousePath> found;
    // A house that is itself the target gets a ready-made path of its own node, without a search
    // in the graph, so its workers can also act on their own house.
    for (House* house : houses) {
        PathInfo path = house == target
                            ? PathInfo{{target->ObjectPathPoint()}, 1}
                            : PathGraph::I().CalculatePath(house->ObjectPathPoint(),
                                                           target->ObjectPathPoint(), ignoreObstacles);
        // Houses without a way are left out, so the result can be shorter than the input or empty.
        // It keeps the order of the houses passed in.
        if (path.Exists()) found.push_back({std::move(path), house});
    }
    return found;
}

std::vector<HousePath> ObjectsManager::GetHousesWithPathsTo(const BaseObject* target,
                                                            bool ignoreObstacles) const {
    // Takes every living house as a starting point, whatever its workers are.
    return GetHousesWithPathsTo(target, HousesList(), ignoreObstacles);
}

std::vector<HousePath> ObjectsManager::GetPathsToPerformAction(
    const BaseObject* objToWork, const std::vector<ResourceType>& neededHouseTypes,
    bool ignoreObstacles) const {
    std::vector<House*> houses;
    // The outer loop runs over the worker types, so the houses come grouped in the order of the
    // request. A type must be named only once, or its houses and their paths would appear twice.
    for (const ResourceType kind : neededHouseTypes) {
        for (House* house : housesList) {
            if (house && house->workerType == kind) houses.push_back(house);
        }
    }
    return GetHousesWithPathsTo(objToWork, houses, ignoreObstacles);
}

// Obstacles count here, so only houses with an open way contribute. Their workers are pooled by
// type: two such houses with one and two workers of the same type make three, while a house behind
// an obstacle adds none.
bool ObjectsManager::PathExists(const BaseObject* objToWork, const ResourcesAmount& workersAmount) const {
    ResourcesAmount withinReach;
    for (const auto& [path, house] : GetPathsToPerformAction(objToWork, workersAmount.WorkersTypes(), false))
        withinReach[house->workerType] += house->workersCount();
    return withinReach.IsEnoughWorkers(workersAmount);
}

void ObjectsManager::OnBGColliderClicked() {
    GameLogicManager::I().ResetSelectedObject();
}

void ObjectsManager::DeInitHouses() {
    // Walks a copy, so a house that leaves the list during its DeInit does not disturb the loop.
    for (House* house : HousesList()) house->DeInit(false, 0);
}

void ObjectsManager::DeInitRaptors() {
    for (House* house : HousesList()) {
        // Houses of other kinds keep running; apart from this filter the call is the same as in
        // DeInitHouses.
        if (!house->IsFiremanHouse()) continue;
        house->DeInit(false, 0);
        LogDebug("DeInit Raptors");
    }
}

}  // namespace hearthward
