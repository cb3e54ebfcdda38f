#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/action_type.h"
#include "data/level_description.h"
#include "data/resources_amount.h"
#include "framework/singleton.h"
#include "simulation/path_info.h"

namespace hearthward {

class BaseMapObject;
class BaseObject;
class Bees;
class EnemyUnit;
class Fireman;
class House;
class Portal;
class WaterColumn;

/// A house and the way from it to some object.
struct HousePath {
    PathInfo path;
    House* house = nullptr;
};

/// The registry of a level's map objects. It makes them from their templates, knows which houses can reach
/// them, and applies the work that is finished on them. Its lists never show a destroyed object.
class ObjectsManager final : public zvLocalSingletonBehaviour<ObjectsManager> {
public:
    /// One template for each upgrade level.
    using LevelTemplates = std::array<Template, 3>;

    void LoadData(const std::vector<LDObject>& objects);
    void ClearAll();

    const Template& GetTemplate(ObjectType objType) const;
    std::vector<std::string> GetUniqTemplateList(const std::vector<LDObject>& objects) const;

    std::vector<BaseObject*> ObjectsList() const;
    std::vector<House*> HousesList() const;
    std::vector<WaterColumn*> WaterColumnsList() const;
    std::vector<BaseMapObject*> HallsList() const;
    std::vector<Portal*> PortalList() const;
    std::vector<Fireman*> Firemen() const;
    BaseObject* GetObjectById(int id) const;

    /// Lists an object that has been set up.
    void Register(BaseObject& object);

    /// Each fireman lists itself.
    void AddFireman(Fireman* fireman);

    /// Those of the houses (or of all houses) from which a way leads to the target.
    std::vector<HousePath> GetHousesWithPathsTo(const BaseObject* target, const std::vector<House*>& houses,
                                                bool ignoreObstacles) const;
    std::vector<HousePath> GetHousesWithPathsTo(const BaseObject* target, bool ignoreObstacles) const;
    std::vector<HousePath> GetPathsToPerformAction(const BaseObject* objToWork,
                                                   const std::vector<ResourceType>& neededHouseTypes,
                                                   bool ignoreObstacles) const;

    /// Whether the houses that can reach the object hold that many units, busy or not.
    bool PathExists(const BaseObject* objToWork, const ResourcesAmount& workersAmount) const;

    void OnBGColliderClicked();

    void HandleWorkStarted(BaseMapObject* /*obj*/, ActionType /*action*/) {}

    /// Builds, restores, upgrades, harvests or removes the object, and announces it.
    void HandleWorkFinished(BaseMapObject* obj, ActionType action);

    /// Makes the object that takes another's place, id and node.
    BaseMapObject* CreateBuilding(BaseObject* insteadOf, ObjectType objType);

    /// A freed warrior waits here until a warrior house with room can be reached.
    void AddWarrior(Fireman* fireman, bool move);
    void MoveWarriors();
    void MoveWarriors(float delay);
    void ReplaceEnemyToWarrior(EnemyUnit* enemy);

    /// A beaten beast waits here until there is a pool to run to.
    void AddEnemy(EnemyUnit* enemy);
    void WashingEnemies();

    void DeInitHouses();
    void DeInitRaptors();

    /// Where the objects stand that the level marks for its tasks.
    std::vector<Vec3> taskObjectPoints;

    Template template_baseObject;
    Template template_worker;
    Template template_fireman;
    Template template_wizard;
    Template template_humorist;
    Template template_enemy_wolf;
    Template template_enemy_snake;
    Template template_enemy_lion;
    Template template_enemy_bird;
    Template template_gremlin;
    Template template_claw;

    Template template_buildingArea;
    Template template_hall;
    Template template_farm;
    Template template_altar;
    LevelTemplates templates_houses;
    LevelTemplates templates_wizardHouses;
    LevelTemplates templates_firemanHouses;
    LevelTemplates templates_humoristHouses;
    LevelTemplates templates_mills;
    LevelTemplates templates_sawmills;
    LevelTemplates templates_quarries;
    LevelTemplates templates_mines;

    Template template_portal;
    Template template_beehives;
    Template template_waterColumn;
    Template template_deadTree;
    Template template_gardenTree;
    Template template_stonehenge;
    Template template_magicTree;
    Template template_fishnet;
    Template template_tower;
    Template template_wharf;
    Template template_statue;
    Template template_cableway;
    Template template_castle;  ///< The castle that is restored, not the obstacle.

    /// Serves every obstacle and pile that has no template of its own, or whose own is left unset.
    Template template_obstacle;
    Template template_obst_bridge01;
    Template template_obst_liana;
    Template template_obst_fire;
    Template template_obst_bonfire;
    Template template_obst_paint;
    Template template_obst_castle;
    Template template_catapult;
    Template template_bees;
    Template template_pool;
    Template template_bbq;
    Template template_waterlily;
    Template template_fern;
    Template template_sleepyhead;
    Template template_troll;

private:
    BaseObject& Create(const Template& source, Vec3 position);
    void LoadObject(const LDObject& record);
    static void Staff(BaseObject& object, House* fromHouse);
    void PairPortals();

    void Build(BaseMapObject& obj);
    void Upgrade(BaseMapObject& obj);
    void Replace(BaseMapObject& old, ObjectType newType);
    void Take(BaseMapObject& obj);
    void Clear(BaseMapObject& obj);
    void Remove(BaseObject& obj, float destroyDelay);
    void DriveOffBees(int key);

    std::vector<Ref<BaseObject>> objectsList;
    std::vector<Ref<House>> housesList;
    std::vector<Ref<WaterColumn>> waterColumnsList;
    std::vector<Ref<BaseMapObject>> hallsList;
    std::vector<Ref<Portal>> portalList;
    std::map<int, Ref<Bees>> beesList;
    std::vector<Ref<Fireman>> firemen;
    std::vector<Ref<Fireman>> firemenToHouse;
    std::vector<Ref<EnemyUnit>> enemiesToWashing;
};

}  // namespace hearthward
