/*
 * Works one object of each listed kind through all its jobs and checks its picture before every
 * job and after the last, once without snow and once with it. A row of kCases gives the kind, its
 * variant, the number of jobs and the final picture. For each row WorkToTheEnd lays out a village,
 * puts the object with its companions on the road, starts the game with a fireman and then works
 * it job by job. At the end the road must be open.
 */
#include <string>

#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "village_test.h"

namespace hearthward {
namespace {

using enum ObjectType;

// The two infos are passed on to Put and select a variant. The number of jobs must be exact: with
// one too few the last picture is not reached, with one too many the object may be gone before the
// loop ends.
struct Case {
    ObjectType kind;
    int jobs;
    std::string lastPicture;  ///< Empty for what leaves the map.
    int info1 = 0;
    int info2 = 0;
};

// A kind has several rows where its variants end differently: Obst_Bridge03 takes three jobs and
// ends on a left picture with info1 0 and on a right one with 1. For Obj_BuildingPlace info1 picks
// the building, so 0 goes through three jobs to "quarry03", while 4 is finished after one.
// Pictures are named without the snow suffix, which lets one row serve both seasons.
const Case kCases[] = {
    {Res_Food, 1, ""},
    {Res_Wood, 1, ""},
    {Res_Stone, 1, ""},
    {Res_Gem, 1, ""},
    {Obst_Stone01, 1, ""},
    {Obst_Stone02, 1, ""},
    {Obst_Stone03, 1, ""},
    {Obst_Wood00, 1, "obst_wood00_right_destr"},
    {Obst_Wood00, 1, "obst_wood00_left_destr", 1},
    {Obst_Wood01, 1, "obst_wood01_break"},
    {Obst_Wood02, 1, "obst_wood02_break"},
    {Obst_Wood03, 1, "obst_wood03_break"},
    {Obst_Swamp01, 1, "obst_swamp01_bridge"},
    {Obst_Swamp02, 1, "obst_swamp02_bridge"},
    {Obst_Swamp03, 1, "obst_swamp03_bridge"},
    {Obst_Pit01, 1, "obst_pit01_engulf"},
    {Obst_Pit02, 1, "obst_pit02_engulf"},
    {Obst_Pit03, 1, "obst_pit03_engulf"},
    {Obst_Bridge01, 1, "obst_bridge01_left"},
    {Obst_Bridge02, 2, "obst_bridge02_01_left"},
    {Obst_Bridge03, 3, "obst_bridge03_02_left"},
    {Obst_Bridge03, 3, "obst_bridge03_02_right", 1},
    {Obst_Bridge04, 1, "obst_bridge04_left"},
    {Obst_Liana, 1, "obst_liana_left_broken"},
    {Obst_Liana, 1, "obst_liana_right_broken", 1},
    {Obst_Waterlily, 1, ""},
    {Obst_Waterlily, 1, "", 1},
    {Obst_Fern01, 1, "obst_fern01_opened"},
    {Obst_Fire, 1, ""},
    {Obst_Slepyhead, 1, ""},
    {Obst_Troll, 1, ""},
    {Obst_HumanWarrior, 1, ""},
    {Obst_Enemy_Snake, 1, ""},
    {Obst_Enemy_Bird, 2, ""},
    {Obst_Enemy_Wolf, 3, ""},
    {Obst_Enemy_Lion, 4, ""},
    {Obst_Catapult, 1, "catapult_ready", 1},
    {Obst_Gate, 3, "obst_gate"},
    {Obst_Enemybase03, 3, "obst_enemybase_destr"},
    {Obst_Signalfire, 1, "obst_signalfire"},
    {Obst_Bbq, 1, "obst_bbq2"},
    {Obst_Table, 1, "obst_table_final"},
    {Obst_Totem, 1, "obst_totem_remove"},
    {Obst_Paint, 2, "obst_paint_all"},
    {Obst_Pool, 2, "pool"},
    {Obst_Repeater, 3, "obst_repeater_4"},
    {Obst_Castle, 2, "obst_castle_3", 1},
    {Obst_Egg, 1, ""},
    {Obst_Spring, 1, ""},
    {Obst_Drums, 1, ""},
    {Obst_Wires, 1, ""},
    {Obst_Hieratic, 1, ""},
    {Obst_Switch, 1, ""},
    {Obst_Bulb, 1, ""},
    {Obst_Sprocket, 1, ""},
    {Obst_Trouvaille, 1, ""},
    {Obj_BuildingPlace, 3, "quarry03", 0},
    {Obj_BuildingPlace, 3, "mill03", 1},
    {Obj_BuildingPlace, 3, "house03", 2},
    {Obj_BuildingPlace, 3, "mine03", 3},
    {Obj_BuildingPlace, 1, "humorist_house01", 4},
    {Obj_BuildingPlace, 3, "fireman_house03", 5},
    {Obj_BuildingPlace, 3, "sawmill03", 6},
    {Obj_Farm01, 1, "farm_strawberry_norn", 1},
    {Obj_Farm02, 1, "farm_corn_norn", 1},
    {Obj_Farm03, 1, "farm_grapes_norn", 1},
    {Obj_Farm04, 1, "farm_pumpkin_norn", 1},
    {Obj_WaterColumn, 1, "water_column_2", 1, 2},
    {Obj_DeadTree, 1, "garden_tress_2", 0, 2},
    {Obj_GardenTree, 2, "garden_tress_1"},
    {Obj_Stoneheadge, 1, "stonehenge_part_3_norm", 0, 3},
    {Obj_MagicTree, 1, "magic_tree_restored"},
    {Obj_Behives, 1, "beehive_2", 0, 2},
    {Obj_FishNet, 1, "fish_net"},
    {Obj_Tower, 1, "tower"},
    {Obj_Wharf, 1, "port"},
    {Obj_Statue, 1, "statue"},
    {Obj_Castle, 1, "castle"},
    {Obj_Altar, 1, "altar_normal"},
    {Obj_Portal, 1, "portal_green"},
    {Obj_Cableway, 1, "station_1", 2},
};

class EveryKind : public VillageTest, public testing::WithParamInterface<bool> {
protected:
    static bool IsSnowy() { return GetParam(); }

    /// Puts the kind on the road, with whatever it cannot do without.
    int PutWithCompany(const Case& each) {
        // Only the number of the object under test is returned; companions are not worked by the
        // test. The second cableway gets the same info1 but 1 as info2, and the bees take over the
        // info2 of their hive.
        const int id = Put(each.kind, site, each.info1, each.info2);
        if (GameConsts::IsCatapultedObjects(each.kind)) Put(Obst_Catapult, site - 1);
        if (each.kind == Obj_Portal) Put(Obj_Portal, beyond);
        if (each.kind == Obj_Cableway) Put(Obj_Cableway, beyond, each.info1, 1);
        if (each.kind == Obj_Behives) Put(Obst_Bees, beyond, 0, each.info2);
        return id;
    }

    static void ExpectSeasonalPicture(const BaseObject& object) {
        const std::string plain = object.PlainSpriteName();
        // A picture without a snowy version keeps its plain name in snow, which is no failure.
        const bool hasSnow = IsSnowy() && GetAssets().HasSprite(plain + "_snow");
        // Stops here when there is no frame, because the last check reads through it. In a helper
        // this leaves the helper alone, and the caller goes on.
        ASSERT_TRUE(object.spriteObject->Frame());
        EXPECT_EQ(object.spriteObject->SpriteName(), hasSnow ? plain + "_snow" : plain);
        EXPECT_TRUE(object.spriteObject->Frame()->page) << plain << " is in no atlas";
    }

    /// Beasts, cages and giants move, and have no glow.
    static void ExpectGlow(const BaseObject& object) {
        if (!object.spriteObject->IsEnabled() || object.IsTroll() || object.IsSleepyhead()) return;
        // Built from the name shown, so a picture with the snow suffix needs a glow of its own.
        const std::string glow = "glow/" + object.spriteObject->SpriteName();
        EXPECT_TRUE(GetAssets().HasSprite(glow)) << glow;
    }

    void WorkToTheEnd(const Case& each) {
        LayOutVillage();
        level.start_condition.snow = IsSnowy() ? 1 : 0;
        const int id = PutWithCompany(each);
        PlayWithFireman();

        for (int job = 0; job < each.jobs; ++job) {
            // An object that leaves before its last job is caught here, with the number of jobs
            // done, before the checks dereference it.
            ASSERT_TRUE(Object(id)) << "gone after " << job << " jobs";
            ExpectSeasonalPicture(*Object(id));
            ExpectGlow(*Object(id));
            ASSERT_TRUE(Work(id)) << "job " << job;
            // Lets the picture settle on the next stage before it is compared again.
            RunSeconds(1.5f);
        }
        RunSeconds(2);

        if (each.lastPicture.empty()) {
            EXPECT_FALSE(Object(id));
        } else {
            ASSERT_TRUE(Object(id));
            ExpectSeasonalPicture(*Object(id));
            EXPECT_EQ(Object(id)->PlainSpriteName(), each.lastPicture);
        }
        // A workshop's node is blocked by nothing but its own product.
        if (each.kind != Obj_BuildingPlace) {
            EXPECT_FALSE(IsBlocked(site));
        }
        // Companions placed here, such as the second portal or the bees, must not block the road
        // at the end either.
        EXPECT_FALSE(IsBlocked(beyond));
    }
};

TEST_P(EveryKind, IsWorkedToItsEndByItsCrew) {
    // A fatal failure ends only the run of that one kind, and the loop goes on with the next. The
    // trace names the infos as well, since several rows share a kind.
    for (const Case& each : kCases) {
        SCOPED_TRACE(testing::Message() << NameOf(each.kind) << " " << each.info1 << " " << each.info2);
        WorkToTheEnd(each);
    }
}

// Runs the whole table twice, and the lambda turns the flag into a readable test name.
INSTANTIATE_TEST_SUITE_P(Seasons, EveryKind, testing::Bool(),
                         [](const auto& each) { return each.param ? "Snow" : "Plain"; });

}  // namespace
}  // namespace hearthward
