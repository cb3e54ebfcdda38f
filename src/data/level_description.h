#pragma once

#include <string>
#include <vector>

#include "data/object_type.h"

// The records of a level file. Fields are named as their JSON keys; see docs/data-formats.md.
namespace hearthward {

struct JsonVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct LDBackground {
    std::string backgroundName;

    void Clear() { backgroundName.clear(); }
};

struct LDStartCondition {
    int snow = 0;
    int food = 0;
    int wood = 0;
    int stone = 0;
    int gem = 0;

    // The highest upgrade level that the level allows for each family of buildings.
    int house01 = 0;
    int mill01 = 0;
    int sawmill01 = 0;
    int quarry01 = 0;
    int mine01 = 0;
    int barracks01 = 0;
    int magichouse01 = 0;
    int humoristhouse01 = 0;

    std::vector<int> availableBoosts;

    /// Whether the level allows this house or production building, at its upgrade level.
    bool IsBuildingPresent(ObjectType type) const;

    /// Clears all but `snow`.
    void Clear();
};

/// The seconds of level time within which three, two and one star are earned.
struct LDEndCondition {
    int end_condition_total = 0;
    int end_condition_amount03 = 0;
    int end_condition_amount02 = 0;
    int end_condition_amount01 = 0;

    void Clear() { *this = {}; }
};

struct LDTask {
    int task_type = 0;
    int task_amount = 0;
};

struct LDGridCell {
    int cell_type = 0;
    int cell_index = 0;
    int index_i = 0;
    int index_j = 0;
};

struct LDPathPoint {
    int id = 0;
    float pos_x = 0;
    float pos_y = 0;
};

struct LDPathJoint {
    int id = 0;
    int point_id01 = 0;
    int point_id02 = 0;
};

struct LDObject {
    int id = 0;
    int type = 0;
    float pos_x = 0;
    float pos_y = 0;
    int object_pointId = 0;
    int additionalInfo_1 = 0;
    int additionalInfo_2 = 0;
    int additionalInfo_3 = 0;
    JsonVector3 spawnPoint{};
};

struct LDEnvObject {
    int id = 0;
    int type = 0;
    float pos_x = 0;
    float pos_y = 0;
};

struct LDEnemyPathPoint {
    int globalPathPoint_id = 0;
    int delay = 0;
    bool isOneShot = false;
};

struct LDEnemyPath {
    std::vector<LDEnemyPathPoint> points;
};

struct LDEnemyObjectToRemove {
    int obj_id = 0;
};

struct LDEnemyStartConditions {
    std::vector<LDEnemyObjectToRemove> objectsToRemove;
};

struct LDEnemyInfo {
    int id = 0;
    int objectType = 0;
    LDEnemyPath path{};
    LDEnemyStartConditions conditions{};
    int delay = 0;
};

struct LDLevel {
    LDBackground background;
    LDStartCondition start_condition;
    LDEndCondition end_condition;
    std::vector<LDTask> level_tasks;
    std::vector<LDGridCell> grid_cells;
    std::vector<LDPathPoint> path_points;
    std::vector<LDPathJoint> path_joints;
    std::vector<LDObject> objects;
    std::vector<LDEnvObject> env_objects;
    std::vector<LDEnemyInfo> enemies;

    /// Clears all but `grid_cells` and the snow flag.
    void Clear();
};

}  // namespace hearthward
