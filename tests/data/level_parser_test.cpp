/*
 * Checks how the text of a level becomes typed records, with three grades of trouble. Broken JSON
 * or a value of the wrong type refuses the whole level, a senseless record is skipped alone, and a
 * level that lacks something needed for play is still returned but complained about. The tests
 * tell the grades apart by the returned level and by the lines in the log.
 */
#include "data/level_parser.h"

#include <functional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"

namespace hearthward {
namespace {

using LevelParserTest = EngineTest;

TEST_F(LevelParserTest, ReadsNestedRecordsAndDefaultsTheRest) {
    const auto level = ParseLevel(R"({
        "note": "unknown keys are ignored",
        "start_condition": {"snow": 1, "house01": 2, "barracks01": 1, "availableBoosts": [2, 3]},
        "path_points": [{"id": 4, "pos_x": 1.5}],
        "objects": [{"type": 3, "object_pointId": 4, "spawnPoint": null},
                    {"type": 39, "object_pointId": 4, "additionalInfo_3": 1, "spawnPoint": {"y": -2}}],
        "enemies": [{"objectType": 54, "path": {"points": [{"globalPathPoint_id": 4, "isOneShot": true}]},
                     "conditions": {"objectsToRemove": [{"obj_id": 9}]}}]})",
                                  "test");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->start_condition.availableBoosts, (std::vector{2, 3}));
    EXPECT_EQ(level->path_points.at(0).pos_x, 1.5f);
    // A null spawnPoint reads like an absent one and leaves the coordinates at 0.
    EXPECT_EQ(level->objects.at(0).spawnPoint.y, 0);
    EXPECT_EQ(level->objects.at(1).spawnPoint.y, -2);
    EXPECT_TRUE(level->enemies.at(0).path.points.at(0).isOneShot);
    EXPECT_EQ(level->enemies.at(0).conditions.objectsToRemove.at(0).obj_id, 9);

    using enum ObjectType;
    for (const ObjectType type : ValuesOf<ObjectType>()) {
        // The number under house01 is the highest level allowed: 2 admits Obj_House01 and
        // Obj_House02 but not the third house. The field barracks01 governs Obj_FiremanHouse01.
        const bool allowed = type == Obj_House01 || type == Obj_House02 || type == Obj_FiremanHouse01;
        EXPECT_EQ(level->start_condition.IsBuildingPresent(type), allowed) << NameOf(type);
    }
}

TEST_F(LevelParserTest, ABrokenFileIsRefusedWithItsNameAndThePlace) {
    // Errors of syntax are placed by line, errors of type by the path to the value with indices
    // from zero. The food value is a number too, but 99999999999 does not fit an int, which
    // refuses the file instead of being cut to size.
    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1"},
        {"{\n\"objects\": [,]}", "line 2"},
        {"[]", "level must be an object"},
        {R"({"objects": [{}, {"type": "mill"}]})", "level.objects[1].type"},
        {R"({"start_condition": {"food": 99999999999}})", "level.start_condition.food"},
        {R"({"enemies": [{"path": {"points": 3}}]})", "level.enemies[0].path.points"},
    };
    for (const auto& [text, place] : cases) {
        EXPECT_FALSE(ParseLevel(text, LevelFilePath(7)));
        EXPECT_TRUE(TakeLogged(place)) << place;
    }
    EXPECT_FALSE(ParseLevel("{", LevelFilePath(7)));
    EXPECT_TRUE(TakeLogged("Levels/level_07.txt"));
}

TEST_F(LevelParserTest, SenselessRecordsAreSkippedAndTheRestKept) {
    // One bad point takes others with it. The second point 1 is a duplicate and point 2 lies at
    // 1e300, beyond a float, so only one point is left. The joint from 1 to 2, the object on 2 and
    // the enemy on 5 then refer to nothing and go as well, which requires the points to be judged
    // before whatever stands on them.
    const auto level = ParseLevel(R"({
        "start_condition": {"food": -2147483648, "wood": 3},
        "path_points": [{"id": 1}, {"id": 1}, {"id": 2, "pos_x": 1e300}],
        "path_joints": [{"point_id01": 1, "point_id02": 2}],
        "level_tasks": [{"task_type": 65}, {"task_type": 1}],
        "objects": [{"type": 64, "object_pointId": 1}, {"type": 108, "object_pointId": 1},
                    {"type": 3, "object_pointId": 2}, {"id": 7, "type": 3, "object_pointId": 1}],
        "env_objects": [{"type": -1}],
        "enemies": [{"objectType": 54, "path": {"points": [{"globalPathPoint_id": 5}]}}]})",
                                  "test");
    ASSERT_TRUE(level);
    // The lowest int still fits its type, so it is raised to 0 rather than refusing the file.
    EXPECT_EQ(level->start_condition.food, 0);
    EXPECT_EQ(level->start_condition.wood, 3);
    EXPECT_EQ(level->path_points.size(), 1U);
    EXPECT_EQ(level->level_tasks.size(), 1U);
    ASSERT_EQ(level->objects.size(), 1U);
    EXPECT_EQ(level->objects[0].id, 7);
    EXPECT_TRUE(level->path_joints.empty() && level->env_objects.empty() && level->enemies.empty());
    // The index is the place in the file, not among the records kept: objects[2] is the one on
    // point 2, although the survivor ends up at index 0.
    EXPECT_TRUE(TakeLogged("objects[2] is skipped"));
}

TEST_F(LevelParserTest, AFileThatCannotBePlayedSaysWhyAndIsStillTaken) {
    using Json = nlohmann::json;
    const Json playable = Json::parse(R"({
        "path_points": [{"id": 1}],
        "level_tasks": [{"task_type": 1, "task_amount": 1}],
        "objects": [{"type": 3, "object_pointId": 1}],
        "enemies": [{"objectType": 54, "path": {"points": [{"globalPathPoint_id": 1}]}}]})");
    EXPECT_TRUE(ParseLevel(playable.dump(), "level_07.txt"));
    // The unedited level is silent, so whatever is logged further down comes from the edit.
    EXPECT_EQ(TakeLogged(""), 0);

    struct Case {
        std::function<void(Json&)> edit;
        const char* complaint;
        int skipped = 0;  // The records on the nodes that are not there.
    };
    const Case cases[] = {
        {[](Json& level) { level.erase("path_points"); }, "level.path_points is missing", 2},
        {[](Json& level) { level["objects"] = nullptr; }, "level.objects is missing"},
        {[](Json& level) { level.erase("level_tasks"); }, "level.level_tasks is missing"},
        {[](Json& level) { level["level_tasks"] = Json::array(); }, "level.level_tasks is empty"},
        {[](Json& level) { level["enemies"][0]["path"]["points"] = Json::array(); },
         "enemies[0] has no path"},
        {[](Json& level) { level["enemies"][0].erase("path"); }, "enemies[0] has no path"},
    };
    for (const auto& [edit, complaint, skipped] : cases) {
        // Each case edits a fresh copy, so the edits do not add up.
        Json level = playable;
        edit(level);
        EXPECT_TRUE(ParseLevel(level.dump(), "level_07.txt")) << complaint;
        EXPECT_EQ(TakeLogged(fmt::format("level_07.txt: {}", complaint)), 1) << complaint;
        // These lines are taken from the log before the last check, which then proves that nothing
        // else was said.
        EXPECT_EQ(TakeLogged("is skipped"), skipped) << complaint;
        EXPECT_EQ(TakeLogged(""), 0) << complaint;
    }
}

}  // namespace
}  // namespace hearthward
