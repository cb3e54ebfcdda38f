/*
 * Checks how the action table is read from text and how an object kind and an action together find
 * their row. The first test follows a small table through the parser and then looks in the log for
 * the refused rows. The other two put their questions to ActionRowOf directly and need neither a
 * table nor the engine fixture.
 */
#include <set>

#include "data/action_rows.h"
#include "data/config_parser.h"
#include "data/game_consts.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using enum ObjectType;
using enum ActionType;
using enum Act_Type_Raw;

using ConfigParserTest = EngineTest;

TEST_F(ConfigParserTest, ReadsColumnsAndSkipsBadRowsByLineNumber) {
    const ConfigData data = ConfigParser::GetConfigData(
        "header\n"
        "act_build_mill01\t1\t2\t3\t4\t\tx\t7\t8\t9\t10\t11\t12\t13\r\n"
        "\ta remark\n"
        "act_build_moon\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
        "act_build_mill02\t1\n"
        "act_build_mill01\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
    ASSERT_EQ(data.costs.actions_resources.size(), 1U);
    const ODActionResources& cost = data.costs.actions_resources[0];
    EXPECT_EQ(cost.amount,
              (ResourcesAmount{.stone = 7, .gem = 8, .worker = 2, .fireman = 4, .wizard = 3, .humorist = 1}));
    EXPECT_EQ(cost.time, 9);
    EXPECT_EQ(data.gives.actions_resources.at(0).amount,
              (ResourcesAmount{.food = 10, .wood = 11, .stone = 12, .gem = 13}));
    // The remark has an empty name and is passed over in silence, while an unknown name, a short
    // row and a repeated name are reported.
    EXPECT_FALSE(TakeLogged("line 3"));
    EXPECT_TRUE(TakeLogged("line 4") && TakeLogged("line 5") && TakeLogged("line 6"));
}

TEST(ActionRows, AreNamedAfterTheKind) {
    const std::tuple<ObjectType, ActionType, Act_Type_Raw> cases[] = {
        {Obj_Mill02, Act_Obj_Build, act_build_mill02},
        {Obj_House03, Act_Obj_Upgrade, act_build_worker_house03},
        {Obj_GardenTree, Act_Obj_Build, act_plant_tree},
        {Obj_GardenTree, Act_Obj_Upgrade, act_water_seedbed},
        {Obj_FishNet, Act_Obj_Build, act_restore_fishnet},
        {Obj_Farm03, Act_Res_Product, act_production_farm03},
        {Obj_Mine01, Act_Res_Product, act_production_gem01},
        {Res_Gem, Act_Res_Take, act_gather_gem},
        {Obst_Wood00, Act_Obst_Remove, act_remove_wood00},
        {Obst_Enemy_Wolf, Act_Obst_Remove, act_remove_enemy_wolf},
        {Obst_Troll, Act_Obst_Remove, act_kill_monster04},
        {Obj_Castle, Act_Obst_Remove, ACT_NONE},
        {Obj_Hall, Act_Obj_Build, ACT_NONE},
        {Obj_Mill01, Act_Obj_Work, ACT_NONE},
    };
    for (const auto& [type, action, row] : cases) {
        EXPECT_EQ(NameOf(ActionRowOf(type, action)), NameOf(row)) << NameOf(type);
    }
}

TEST(ActionRows, EveryObstacleButTheTrexHasARowOfItsOwn) {
    // ACT_NONE is in the set from the start, so an obstacle without a row fails to insert just
    // like one that shares its row.
    std::set<Act_Type_Raw> taken{ACT_NONE};
    for (const ObjectType type : ValuesOf<ObjectType>()) {
        if ((GameConsts::IsObstacle | GameConsts::IsObstacleUnit)(type)) {
            EXPECT_EQ(taken.insert(ActionRowOf(type, Act_Obst_Remove)).second, type != Obst_Trex2)
                << NameOf(type);
        }
    }
}

}  // namespace
}  // namespace hearthward
