/*
 * Reads the running level into a Survey, whose nodes, jobs, sources, homes and markets refer to
 * each other by index. The order of the steps matters: roads come first because everything else
 * looks up its node there, then the objects, then the ties between jobs, which need the list of
 * jobs on objects to be complete, and last the level's tasks. What is noted for an object depends
 * on its class and on the action that the game offers for it. Indexes hold within one survey only;
 * a job's id is what can be found again in the next.
 */
#include "playtest/survey.h"

#include <algorithm>
#include <map>

#include "data/objects_data_manager.h"
#include "data/player.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "objects/buildings/building_area.h"
#include "objects/buildings/farm.h"
#include "objects/buildings/hall.h"
#include "objects/buildings/house.h"
#include "objects/buildings/production_building.h"
#include "objects/crew/fireman.h"
#include "objects/darkness/bonfire_pyrophoric.h"
#include "objects/obstacles/catapult.h"
#include "objects/structures/cableway.h"
#include "objects/structures/portal.h"
#include "objects/structures/water_column.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/level_data_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/path_graph.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

using Job = Survey::Job;
using enum ActionType;

constexpr float kWellTrip = 5;
constexpr float kChase = 4;
constexpr int kFiremenToHire = 2;

// The order matters beyond this function: NoteTasks picks a good by its number, counted from the
// task for food.
Goods GoodsOf(const ResourcesAmount& amount) {
    return {amount.food, amount.wood, amount.stone, amount.gem};
}

// Works only while the callings stand in the same order as the worker resources, starting from
// Res_Worker.
Calling CallingOf(ResourceType kind) {
    return static_cast<Calling>(ToNumber(kind) - ToNumber(ResourceType::Res_Worker));
}

bool IsBusy(const BaseObject& object) {
    return ActionsQueueManager::I().HasAction(&object);
}

// An obstacle with a creator is the output of something else. It gets no job of its own and does
// not count as blocking a road.
bool IsProduct(const BaseObject& object) {
    const auto* pile = dynamic_cast<const Obstacle*>(&object);
    return pile && pile->creator != ObjectType::Obj_None;
}

/// False for what has been cleared, and for a pile that is shrinking away or being carried off.
bool CanBeWorked(const BaseObject& object) {
    const Collider* collider = object.uiItem ? object.uiItem->Object().Get<Collider>() : nullptr;
    const bool isShrinking = object.IsResource() && object.Object().localScale.y < 1;
    return collider && collider->IsLive() && !isShrinking;
}

// The counter on most staged objects leaves out the stage at hand, so a value of 2 means three
// stages. For catapulted objects it is the number itself, and a 0 there makes NoteRemoval add
// nothing.
int StagesLeft(const BaseObject& object) {
    using namespace GameConsts;
    if (object.IsCatapultedObjects()) return object.additionalInfo_1;
    if (object.Is(IsObst_Bridge02 | IsObst_Bridge03)) return object.additionalInfo_2 + 1;
    return object.Is(IsObstacleUnit | IsRepeater | IsPaint | IsPool | IsObst_Castle)
               ? object.additionalInfo_1 + 1
               : 1;
}

class Surveyor {
public:
    Survey Take(const std::function<bool(const BaseObject&)>& isVisible) {
        survey.wallet = GoodsOf(Player::I().ResourcesHave());
        // Begins with the firemen in the wallet. NoteHome takes one off for each that it finds in
        // a house, and the rest have no home.
        survey.homelessFiremen = Player::I().ResourcesHave().fireman;
        MapRoads();
        for (BaseObject* object : objects) {
            if (object->ObjectPathPoint() && !IsProduct(*object)) Note(*object);
        }
        // Waits until all objects are noted, since a job may be tied to one on an object that
        // comes later in the list.
        for (Job& job : survey.jobs) Connect(job, isVisible);
        // Has to follow the loop above: these jobs have no object set, and Connect dereferences
        // it.
        NoteTasks();
        // Empties the member, so a Surveyor is good for one survey.
        return std::move(survey);
    }

private:
    int NodeOf(const PathPoint* point) const {
        const auto found = nodeIndex.find(point);
        return found == nodeIndex.end() ? Survey::kNone : found->second;
    }

    int NodeOf(const BaseObject* object) const {
        return object ? NodeOf(object->ObjectPathPoint()) : Survey::kNone;
    }

    // Finds the first job on the object, which is its earliest stage because stages are added in
    // order. Null and objects without a job give kNone.
    int JobOn(const BaseObject* object) const {
        const auto found = std::ranges::find(survey.jobs, object, &Job::object);
        return object && found != survey.jobs.end() ? static_cast<int>(found - survey.jobs.begin())
                                                    : Survey::kNone;
    }

    void MapRoads() {
        std::vector<const PathPoint*> points;
        for (const LDPathPoint& record : LevelDataManager::I().LevelData().path_points) {
            const PathPoint* point = PathGraph::I().GetPathPointById(record.id);
            // The size before the push is the index that the new point is about to get. A point
            // that turns up twice is entered once, so the map and the list stay in step.
            if (nodeIndex.emplace(point, points.size()).second) points.push_back(point);
        }
        // A second pass, because a road can lead to a point that comes later in the records and
        // would have no index yet.
        for (const PathPoint* point : points) {
            Survey::Node& node = survey.nodes.emplace_back();
            node.isBlocked = point->Blocker() && !IsProduct(*point->Blocker());
            for (const PathJoint* joint : point->Joints()) {
                const PathPoint* end = joint->OtherEnd(point);
                const bool isJump = IsPortal(*point) && IsPortal(*end);
                // Going from portal to portal takes no time, however far apart the two are. Other
                // roads are as long as the straight line, turned into seconds at running speed.
                const float length = isJump ? 0 : glm::distance(point->PointPosition(), end->PointPosition());
                node.roads.push_back({NodeOf(end), length / Unit::RunSpeed});
            }
        }
    }

    static bool IsPortal(const PathPoint& point) {
        return point.IsActivatedPortalPoint() || point.IsDeactivatedPortalPoint();
    }

    void Note(BaseObject& object) {
        const ActionType action = GameLogicManager::I().GetAvailableAction(&object, true);
        // The first class that fits decides. An altar is kept from being a producer and goes on to
        // the later tests. Whatever is none of these buildings must be workable: clearing and
        // taking are removals, and any other action is a repair.
        if (auto* house = dynamic_cast<House*>(&object)) {
            NoteHome(*house);
        } else if (auto* producer = dynamic_cast<ProductionBuilding*>(&object);
                   producer && !object.IsAltar()) {
            NoteProducer(*producer);
        } else if (auto* farm = dynamic_cast<Farm*>(&object)) {
            NoteFarm(*farm);
        } else if (auto* hall = dynamic_cast<Hall*>(&object)) {
            NoteMarket(*hall);
        } else if (const auto* plot = dynamic_cast<BuildingArea*>(&object)) {
            NotePlot(object, plot->objToBuild);
        } else if (CanBeWorked(object) && (action == Act_Obst_Remove || action == Act_Res_Take)) {
            NoteRemoval(object, action);
        } else if (CanBeWorked(object) && action != Act_None) {
            NoteRepair(object, action);
        }
        // Comes after the branches above, so that a repair just noted for the column is found as
        // the job the well waits for. It is kNone if the column needs no work.
        if (object.IsWaterColumn()) survey.wells.push_back({NodeOf(&object), JobOn(&object)});
    }

    /// The next job on the object, which follows the one added just before if that was on it too.
    Job& AddJob(BaseObject& object, ObjectType kind, ActionType action, const ResourcesAmount& price,
                int stagesAfter = 0) {
        // Looks at the last job only, so the jobs of one object must be added in a row. The
        // reference returned is good until the next job is added, as the vector may then move.
        const bool isFirst = survey.jobs.empty() || survey.jobs.back().object != &object;
        const std::vector<ResourceType> callings = price.WorkersTypes();
        // Where the table has no time above zero for this kind, the general time of the action is
        // used.
        const int seconds = table.GetActionTime(kind, action);
        Job job{.id = {object.ObjectID(), stagesAfter},
                .object = &object,
                .node = NodeOf(&object),
                .calling = callings.empty() ? Calling::Worker : CallingOf(callings.front()),
                .crew = callings.empty() ? 1 : price[callings.front()],
                .cost = GoodsOf(price),
                .seconds = seconds > 0 ? static_cast<float>(seconds) : GameConsts::GetActionTime(action),
                .isUnderWay = isFirst && IsBusy(object),
                .after = isFirst ? Survey::kNone : static_cast<int>(survey.jobs.size()) - 1};
        return survey.jobs.emplace_back(std::move(job));
    }

    static void Credit(Job& job, ObjectType kind) {
        const BaseObject& object = *job.object;
        const bool isMarkedFamily =
            ZqTaskManager::IsHaveObjectSpecialTask(object.GetObjectType(), object.additionalInfo_1);
        // In a family that has a special task, objects whose additionalInfo_3 is 0 do not count
        // toward any task.
        if (isMarkedFamily && object.additionalInfo_3 == 0) return;
        for (int slot = 0; slot < Survey::kTasks; ++slot)
            job.countsFor[slot] = CountedKind(TaskManager::I().taskType[slot]) == kind;
    }

    void NoteRemoval(BaseObject& object, ActionType action) {
        const ObjectType kind = object.GetObjectType();
        const ResourcesAmount price = GameLogicManager::I().GetResourcesAmountForAction(action, &object);
        const int stages = StagesLeft(object);
        // A price without workers means that nobody can be sent, so there is no job.
        if (!price.haveWorkers()) return;
        // Three stages get the ids 2, 1 and 0. Once the first is done, the next survey gives the
        // remaining two 1 and 0 again, and a remembered plan still finds them.
        for (int stage = 1; stage <= stages; ++stage) {
            // The game is asked for the price of the stage at hand, while later stages take theirs
            // from the table.
            Job& job = AddJob(object, kind, action, stage == 1 ? price : table.GetObstRemoveCost(kind),
                              stages - stage);
            // The reward is counted per head: 3 food with a crew of 2 makes 6.
            job.reward = GoodsOf(GameLogicManager::I().GetReward(action, &object)) * job.crew;
            job.needsWell = object.IsFire();
            job.seconds += job.needsWell ? kWellTrip : 0;
            job.freesFireman = object.IsHumanWarrior();
            // The way is usually free only after the last stage, but at a pool or paint each stage
            // opens the node.
            if (stage == stages || object.IsPool() || object.IsPaint()) job.opens = {NodeOf(&object)};
            if (stage == stages)
                Credit(job, kind == ObjectType::Obst_Wood00 ? kind : ZqTaskManager::GetType(kind, 0));
        }
    }

    void NoteRepair(BaseObject& object, ActionType action) {
        const ObjectType kind = object.GetObjectType();
        const GameLogicManager& logic = GameLogicManager::I();
        // A tree that is still to be built gets two jobs, the building and then the upgrade. Only
        // the second needs a well, opens the node and counts for a task. A tree past building gets
        // that one alone.
        if (object.IsGardenTree() && action == Act_Obj_Build) {
            AddJob(object, kind, action, logic.GetResourcesAmountForAction(action, &object), 1);
            action = Act_Obj_Upgrade;
        }
        Job& job = AddJob(object, kind, action, logic.GetResourcesAmountForAction(action, &object));
        job.needsWell = object.IsGardenTree();
        job.opens = {job.node};
        Credit(job, kind);
    }

    /// The jobs that make `kind` and each grade above it that the level allows.
    void NoteGrades(BaseObject& object, ObjectType kind, int home, int source) {
        const int topGrade = GameConsts::IsHumoristHouse(kind) || GameConsts::IsWizardHouse(kind) ? 1 : 3;
        for (bool isPlot = object.IsBuildingPlace(); kind != ObjectType::Obj_None;
             kind = GameConsts::GetUpgradeType(kind)) {
            const int grade = GameConsts::GetUpgradeLevel(kind);
            // On a plot the first round is a new building, which is not checked against the level.
            // Every later round is an upgrade, and the first one that the level lacks or that is
            // above the top grade ends the chain.
            const bool isUpgrade = !std::exchange(isPlot, false);
            if (isUpgrade && (grade > topGrade || !LevelDataManager::I().IsBuildingPresent(kind))) return;

            // The id counts down from the top grade even if the level stops short of it, so grade
            // 1 of 3 has 2 stages after it in either case.
            Job& job = AddJob(object, kind, Act_Obj_Build, table.GetBuildingCost(kind), topGrade - grade);
            job.isUpgrade = isUpgrade;
            job.growsHome = home;
            job.improvesSource = source;
            if (source != Survey::kNone) SetOutput(job, kind);
            Credit(job, kind);
        }
    }

    // Takes a job or a source, as both have a yield and a period: for a source it is what comes
    // out now, for a job what will come out once it is done.
    void SetOutput(auto& jobOrSource, ObjectType kind) const {
        jobOrSource.yield = GoodsOf(table.GetReward(kind, Act_Res_Product));
        jobOrSource.period = static_cast<float>(table.GetProductionTime(kind));
    }

    int AddSource(const BaseObject& object, bool isWorking, BaseObject* harvest) {
        Survey::Source& source = survey.sources.emplace_back();
        source.node = NodeOf(&object);
        source.seconds = GameConsts::GetActionTime(object.IsFarm() ? Act_Obj_Work : Act_Res_Take);
        // A plot or a ruined farm keeps its place in the list without any output. The job that
        // builds or mends it carries the output instead.
        if (isWorking) SetOutput(source, object.GetObjectType());

        // With a period of 30, a harvest already being fetched counts as goods on the way and the
        // next is due in 30. One lying ready is stored for taking. With none in sight, production
        // is taken to be half done, due in 15.
        if (harvest && IsBusy(*harvest)) {
            survey.onTheWay += source.yield;
            source.readyIn = source.period;
        } else if (harvest && CanBeWorked(*harvest)) {
            source.harvest = harvest;
        } else {
            source.readyIn = source.period / 2;
        }
        return static_cast<int>(survey.sources.size()) - 1;
    }

    void NoteProducer(ProductionBuilding& producer) {
        const int source = AddSource(producer, true, producer.product);
        // The present grade is in the source already, so the jobs start one grade higher. If there
        // is no higher grade, none are added.
        NoteGrades(producer, GameConsts::GetUpgradeType(producer.GetObjectType()), Survey::kNone, source);
    }

    void NoteFarm(Farm& farm) {
        // A farm has no separate pile: once its production is complete, the farm itself is what
        // gets harvested.
        const int source = AddSource(farm, !farm.isDestroyed, farm.productionCompleted ? &farm : nullptr);
        if (!farm.isDestroyed) return;
        Job& job =
            AddJob(farm, farm.GetObjectType(), Act_Obj_Upgrade, table.GetUpgradeCost(farm.GetObjectType()));
        job.improvesSource = source;
        SetOutput(job, farm.GetObjectType());
        Credit(job, ObjectType::Obj_Farm01);
    }

    void NoteHome(House& house) {
        Survey::Home home{NodeOf(&house), CallingOf(house.workerType), house.level};
        for (const Unit* unit : house.workers) {
            if (!unit) continue;
            home.isOut.push_back(!unit->IsFree());
            // A unit that is out but has no job left is on its way back, so its reward is counted
            // as coming in.
            if (!unit->IsFree() && !unit->HasJob()) survey.onTheWay += GoodsOf(unit->currReward);
            if (home.calling == Calling::Fireman) --survey.homelessFiremen;
        }
        survey.homes.push_back(std::move(home));
        // The index is that of the home just pushed, so the push has to stay ahead of this call.
        NoteGrades(house, GameConsts::GetUpgradeType(house.GetObjectType()),
                   static_cast<int>(survey.homes.size()) - 1, Survey::kNone);
    }

    void NotePlot(BaseObject& plot, ObjectType kind) {
        if (GameConsts::IsProductionBuilding(kind)) {
            // The source is made before anything stands on the plot, so that each grade has an
            // index to improve.
            NoteGrades(plot, kind, Survey::kNone, AddSource(plot, false, nullptr));
            return;
        }
        Calling calling = GameConsts::IsHouse(kind) ? Calling::Worker : Calling::Humorist;
        // Tested last, so that a fireman house gets firemen whatever the line above chose.
        if (GameConsts::IsFiremanHouse(kind)) calling = Calling::Fireman;
        survey.homes.push_back({NodeOf(&plot), calling});
        NoteGrades(plot, kind, static_cast<int>(survey.homes.size()) - 1, Survey::kNone);
    }

    void NoteMarket(Hall& hall) {
        // A hall that gives no firemen is a market that trades goods. One that does is turned into
        // jobs, one for each fireman to be hired.
        if (hall.res_to.fireman == 0) {
            survey.markets.push_back(
                {&hall, NodeOf(&hall), GoodsOf(hall.res_from), GoodsOf(hall.res_to), IsBusy(hall)});
            if (IsBusy(hall)) survey.onTheWay += GoodsOf(hall.res_to);
            return;
        }
        const ResourcesAmount price = GameLogicManager::I().GetResourcesAmountForAction(Act_Res_Take, &hall);
        // With one fireman in the wallet a single job is added, with 0 after it. With none there
        // are two, with 1 and 0, and with two or more there are no jobs.
        for (int left = kFiremenToHire - Player::I().ResourcesHave().fireman; left-- > 0;) {
            AddJob(hall, hall.GetObjectType(), Act_Res_Take, price, left).freesFireman = true;
        }
    }

    /// Ties a job to the other objects that it needs or changes.
    void Connect(Job& job, const std::function<bool(const BaseObject&)>& isVisible) {
        const BaseObject& object = *job.object;
        const BaseObject* partner = nullptr;
        if (const auto* portal = dynamic_cast<const Portal*>(&object)) partner = portal->otherPortal;
        if (const auto* station = dynamic_cast<const Cableway*>(&object)) partner = station->otherPortal;
        // Hives and bees belong together when their additionalInfo_2 is the same. If several bees
        // match, the last one in the list is taken.
        for (const BaseObject* other : objects) {
            if (object.IsBeeHives() && other->IsObst_Bees() &&
                other->additionalInfo_2 == object.additionalInfo_2)
                partner = other;
        }
        // Finishing the job opens the partner's node as well as its own. The two jobs are twins
        // only for portals and cableways, not for hives and bees.
        if (partner) job.opens.push_back(NodeOf(partner));
        if (partner && !partner->IsObst_Bees()) job.twin = JobOn(partner);

        if (const Catapult* catapult =
                object.IsCatapultedObjects() ? Catapult::FindCatapult(&object) : nullptr) {
            // The work is done from the catapult, so only the job's node moves there; the node
            // that it opens was set earlier and stays.
            job.node = NodeOf(catapult);
            // A first stage waits for the job on the catapult, if there is one. Later stages keep
            // waiting for the stage before them.
            if (job.after == Survey::kNone) job.after = JobOn(catapult);
        }
        // With no bonfire to reveal it, the lookup is given null and the light is kNone.
        if (!isVisible(object)) job.light = JobOn(BonfireThatReveals(object));
    }

    /// A guess, put right by later surveys: the unlit bonfire whose own light or far light is nearest.
    const BaseObject* BonfireThatReveals(const BaseObject& hidden) {
        // Searched for only once something hidden needs it, and then kept for the other jobs.
        if (farLights.empty()) farLights = FindAll<ZqBonfirePyrophoric>();
        const BaseObject* best = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (const BaseObject* bonfire : objects) {
            // The path search stands last, so it runs only for bonfires that pass the other tests.
            if (bonfire == &hidden || !bonfire->IsBonfire() || !CanBeWorked(*bonfire) ||
                !CouldBeLitFirst(*bonfire, hidden))
                continue;
            std::vector<Vec2> lights{bonfire->Position()};
            for (const ZqBonfirePyrophoric* light : farLights) {
                if (light->myGroupNumber == bonfire->additionalInfo_2) lights.emplace_back(light->Position());
            }
            for (const Vec2& light : lights) {
                const float distance = glm::distance(light, Vec2(hidden.Position()));
                // At equal distance the bonfire found first is kept.
                if (distance >= nearest) continue;
                nearest = distance;
                best = bonfire;
            }
        }
        return best;
    }

    /// A bonfire that lies farther down the road than a thing is no help in finding that thing.
    static bool CouldBeLitFirst(const BaseObject& bonfire, const BaseObject& hidden) {
        const std::vector<HousePath> ways =
            ObjectsManager::I().GetPathsToPerformAction(&bonfire, {ResourceType::Res_Worker}, true);
        // One way that avoids the hidden thing is enough. A bonfire with no way to it at all gives
        // false and is passed over.
        return std::ranges::any_of(ways, [&](const HousePath& way) {
            const bool isBehindIt = std::ranges::count(way.path.points, hidden.ObjectPathPoint()) > 0;
            return !isBehindIt;
        });
    }

    void NoteTasks() {
        const TaskManager& tasks = TaskManager::I();
        for (int slot = 0; slot < Survey::kTasks; ++slot) {
            // Having more than was asked for counts as nothing left, not as a negative number.
            const int left = survey.tasksLeft[slot] =
                std::max(0, tasks.taskAmount[slot] - tasks.taskHaveAmount[slot]);
            const int good = tasks.taskType[slot] - ToNumber(TaskType::gather_food);
            // Slot 0 gets -1 in place of an object id, slot 1 gets -2, and so on.
            Job job{.id = {-1 - slot, 0}};
            job.countsFor[slot] = true;
            if (left > 0 && good >= 0 && good < Goods::length()) {
                // One job settles the whole task, so what is left becomes 1. It asks for the full
                // amount and not the rest: with 10 of 30 wood gathered, the cost is still 30.
                job.cost[good] = tasks.taskAmount[slot];
                survey.tasksLeft[slot] = 1;
                survey.jobs.push_back(job);
            } else if (GameConsts::IsGremlin(CountedKind(tasks.taskType[slot]))) {
                job.calling = Calling::Fireman;
                job.crew = 1;
                job.cost = GoodsOf(table.GetGremlinKillCost());
                job.seconds = kChase;
                // One job for each gremlin still to go: three left give the ids 0, 1 and 2. After
                // one is gone, 0 and 1 are still there, so remembered jobs keep matching.
                for (; job.id.stagesAfter < left; ++job.id.stagesAfter) survey.jobs.push_back(job);
            }
        }
    }

    const ObjectsDataManager& table = ObjectsDataManager::I();
    // Copied once when the Surveyor is made, so each step goes through the same objects in the
    // same order.
    const std::vector<BaseObject*> objects = ObjectsManager::I().ObjectsList();
    std::map<const PathPoint*, int> nodeIndex;
    std::vector<ZqBonfirePyrophoric*> farLights;
    Survey survey;
};

}  // namespace

Survey Survey::OfLevel(const std::function<bool(const BaseObject&)>& isVisible) {
    return Surveyor().Take(isVisible);
}

}  // namespace hearthward
