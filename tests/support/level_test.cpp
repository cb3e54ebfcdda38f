/*
 * Builds a level record by record in `level`, writes it out as a JSON level file and plays it in
 * the real scene through clicks. Objects and enemies draw their ids from one counter, nodes from
 * another, and the ids stay good for `Tap` and `Object` once the level runs. `Play` chains the
 * stages: write, load, click through the start windows. What is added to `level` later shows up at
 * the next `WriteLevel` and load.
 */
#include "support/level_test.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/level_parser.h"
#include "data/player.h"
#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/input/taps.h"
#include "engine/scene/scene_loader.h"
#include "framework/windows/window_manager.h"
#include "level_ui/game_gui_manager.h"
#include "objects/buildings/house.h"
#include "objects/crew/unit.h"
#include "scenes/game.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/level_data_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/path_graph.h"

namespace hearthward {

// The member names become the keys in the level file. These stand outside the unnamed namespace
// because the library finds the conversions by argument-dependent lookup, in the namespace of the
// types.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JsonVector3, x, y, z)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDStartCondition, snow, food, wood, stone, gem, house01, mill01, sawmill01,
                                   quarry01, mine01, barracks01, magichouse01, humoristhouse01,
                                   availableBoosts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDEndCondition, end_condition_amount03, end_condition_amount02,
                                   end_condition_amount01)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDTask, task_type, task_amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDPathPoint, id, pos_x, pos_y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDPathJoint, id, point_id01, point_id02)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDObject, id, type, pos_x, pos_y, object_pointId, additionalInfo_1,
                                   additionalInfo_2, additionalInfo_3, spawnPoint)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDEnvObject, id, type, pos_x, pos_y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDEnemyPathPoint, globalPathPoint_id, delay, isOneShot)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDEnemyPath, points)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDEnemyObjectToRemove, obj_id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDEnemyStartConditions, objectsToRemove)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDEnemyInfo, id, objectType, path, conditions, delay)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LDLevel, start_condition, end_condition, level_tasks, path_points,
                                   path_joints, objects, env_objects, enemies)

namespace {

// As in the campaign's levels.
constexpr float kBuildingAboveNode = 62;
// `Put` gives this to production buildings and building places; other objects get a default
// offset.
constexpr JsonVector3 kProductOffset{104, -104, 0};

// `Put` lays these kinds exactly on their node and raises the others: at a node with y = 0, a rock
// of a kind listed here gets y = 0 and a house 62.
constexpr KindSet kStandsOnItsNode = GameConsts::IsObstacle | GameConsts::IsObstacleUnit |
                                     GameConsts::IsResource | GameConsts::IsObst_Bees | GameConsts::IsPortal |
                                     GameConsts::IsCableway | GameConsts::IsWizardHouse;

// Tries the middle first and then spots towards the edges, 25 in all, and takes the first where
// the tap layer finds this very object. Something that covers the middle therefore does not stop a
// tap at the side. Without a collider, or with all spots covered, there is no result.
std::optional<Vec2> FindSpotToTap(const SceneObject& object) {
    if (const Collider* collider = object.Get<Collider>()) {
        for (const float y : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
            for (const float x : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
                const Vec2 spot = LocalToScreen(object)(collider->Bounds().At({x, y}));
                const TapItem* item = GetTaps().ItemAt(spot);
                if (item && &item->Object() == &object) return spot;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Each new node is joined to the one before it, which works because `Node` hands out consecutive
// ids. In an empty level, `Road(3)` puts nodes 0, 1 and 2 at x = -800, -480 and -160. The first
// node is added whatever the count.
int LevelTest::Road(int nodes, Vec2 from, Vec2 step) {
    const int first = Node(from);
    for (int i = 1; i < nodes; ++i) Node(from + step * static_cast<float>(i), {first + i - 1});
    return first;
}

int LevelTest::Node(Vec2 position, const std::vector<int>& joinedTo) {
    // The id is also the index in `path_points`, and `Put` looks nodes up by it.
    const int id = static_cast<int>(level.path_points.size());
    level.path_points.push_back({id, position.x, position.y});
    for (const int other : joinedTo) Join(other, id);
    return id;
}

void LevelTest::Join(int firstNode, int secondNode) {
    level.path_joints.push_back({static_cast<int>(level.path_joints.size()), firstNode, secondNode});
}

int LevelTest::Put(ObjectType type, int node, int info1, int info2, int info3) {
    // `at` throws for a node that has not been added, so nodes come before the objects on them.
    const LDPathPoint& point = level.path_points.at(static_cast<std::size_t>(node));
    const bool produces = GameConsts::IsProductionBuilding(type) || GameConsts::IsBuildingPlace(type);
    level.objects.push_back({nextId, ToNumber(type), point.pos_x,
                             point.pos_y + (kStandsOnItsNode(type) ? 0 : kBuildingAboveNode), node, info1,
                             info2, info3, produces ? kProductOffset : JsonVector3()});
    return nextId++;
}

int LevelTest::PutEnemy(ObjectType type, const std::vector<int>& nodes, int delay) {
    LDEnemyInfo& enemy =
        level.enemies.emplace_back(LDEnemyInfo{.id = nextId, .objectType = ToNumber(type), .delay = delay});
    // The order of `nodes` is the order of the path. Points carry no delay of their own; `delay`
    // belongs to the enemy as a whole.
    for (const int node : nodes) enemy.path.points.push_back({.globalPathPoint_id = node});
    return nextId++;
}

void LevelTest::AddTask(TaskType task, int amount) {
    level.level_tasks.push_back({ToNumber(task), amount});
}

void LevelTest::StartWith(int goods) {
    LDStartCondition& start = level.start_condition;
    start.food = start.wood = start.stone = start.gem = goods;
}

void LevelTest::WriteLevel() {
    // The fillers go into a copy, so a task added between two plays does not end up beside the one
    // that is never done.
    LDLevel complete = level;
    if (complete.level_tasks.empty()) complete.level_tasks.push_back({ToNumber(TaskType::gather_gem), 9999});
    // A zero `end_condition_amount01` counts as no end condition at all, and the whole record is
    // replaced. A test that sets the other amounts must set this one too.
    if (complete.end_condition.end_condition_amount01 == 0) complete.end_condition = {0, 600, 900, 1200};
    WriteData(LevelFilePath(levelNumber), nlohmann::json(complete).dump());
}

void LevelTest::Load() {
    // Needed once for an engine; on a restart a scene is already active.
    if (GetScenes().ActiveScene().empty()) RegisterScenes({});
    if (!Player::I().HaveProfiles()) Player::I().AddPlayer("Tester");
    Player::I().SetTutorialEnabled(tutorials);
    // The scene's name says nothing of the level, so the number is handed over through the player,
    // before the scene loads.
    Player::I().SetCurrentLevel(levelNumber);
    GetScenes().Load("Game_temp");
    RunFrames(8);
}

void LevelTest::Play() {
    WriteLevel();
    PlayLevelFile(levelNumber);
}

void LevelTest::PlayLevelFile(int number) {
    levelNumber = number;
    Load();
    // A failed ASSERT leaves this function, not the test that called it: `Begin` is skipped, but
    // the test's next statement still runs.
    ASSERT_TRUE(LevelDataManager::I().IsLoaded());
    Begin();
}

void LevelTest::Begin() {
    Press("OkButton");
    Press("StartButton");
    ASSERT_TRUE(RunUntil([] { return GameGUIManager::I().windowManager->isContainersEmpty(); }, 5));
}

void LevelTest::Press(std::string_view buttonName) {
    std::optional<Vec2> spot;
    // The button is looked up afresh before each frame, since it may not exist yet, may move or
    // may be covered. No frame runs between the last check and the click, so the spot still holds.
    const auto isReady = [&] {
        const SceneObject* button = FindObject(buttonName);
        spot = button ? FindSpotToTap(*button) : std::nullopt;
        return spot.has_value();
    };
    ASSERT_TRUE(RunUntil(isReady, 10)) << buttonName << " cannot be pressed";
    Click(*spot);
}

BaseObject* LevelTest::FindById(int id) {
    return ObjectsManager::I().GetObjectById(id);
}

void LevelTest::Tap(int id) {
    // Checked here because the next line dereferences the object, which may have been cleared away
    // since it was put.
    ASSERT_TRUE(Object(id)) << "There is no object " << id;
    Tap(*Object(id));
}

void LevelTest::Tap(const BaseObject& object) {
    const std::optional<Vec2> spot = FindSpotToTap(object.Object());
    ASSERT_TRUE(spot) << object.Object().name << " cannot be tapped";
    Click(*spot);
}

bool LevelTest::RunUntilIdle(float seconds) {
    const auto isAllHome = [](const House* house) {
        // An empty worker slot is null and counts as at home.
        return std::ranges::all_of(house->workers, [](const Unit* unit) { return !unit || unit->isAtHome; });
    };
    return RunUntil(
        [&] {
            return OpenActions() == 0 && std::ranges::all_of(ObjectsManager::I().HousesList(), isAllHome);
        },
        seconds);
}

bool LevelTest::Work(int id) {
    Tap(id);
    // The tap has run one frame by now. Without the first check, a tap that did nothing would pass
    // as finished work, since an idle level satisfies `RunUntilIdle` at once.
    return OpenActions() > 0 && RunUntilIdle();
}

// This is the live record, so tests can also write to it to change what the player owns in
// mid-game.
ResourcesAmount& LevelTest::Wallet() {
    return Player::I().ResourcesHave();
}

// A queued action that has workers adds nothing: with 1 action in progress and 3 queued, one of
// them manned, the result is 3.
int LevelTest::OpenActions() {
    const ActionsQueueManager& queue = ActionsQueueManager::I();
    const auto isUnmanned = [](const auto& action) { return !action->usedWorkersCountByType.haveWorkers(); };
    return static_cast<int>(std::ssize(queue.ActionsInProgress()) +
                            std::ranges::count_if(queue.ActionsQueue(), isUnmanned));
}

// Asks the running level's graph, so the node must belong to the level that was loaded.
bool LevelTest::IsBlocked(int node) {
    return PathGraph::I().GetPathPointById(node)->IsObstaclePoint();
}

}  // namespace hearthward
