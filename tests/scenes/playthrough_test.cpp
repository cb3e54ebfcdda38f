/*
 * Builds levels out of a table of trails, then has a level player win each of them and a monkey
 * play about in it, both through a pointer on the screen. The fixture turns one trail into a road
 * that starts at the village square and ends at an egg, and the parameterised tests begin to play
 * from there. Another test holds the table against the enumeration of kinds, so that none is left
 * out. The last two send the monkey and the tour through the front end.
 */
#include <set>

#include "objects/village_test.h"
#include "platform/files.h"
#include "playtest/level_player.h"
#include "playtest/monkey.h"
#include "playtest/scratch_folder.h"
#include "playtest/tour.h"
#include "scenes/game.h"

namespace hearthward {
namespace {

using enum ObjectType;
using enum TaskType;

// The constructor is not explicit, so a trail can list a bare kind such as `Res_Food` or give its
// numbers in braces, as in `{Obj_Cableway, 2, 1}`. Numbers left out are 0, and both go to `Put` as
// they stand.
struct Thing {
    Thing(ObjectType kind, int info1 = 0, int info2 = 0) : kind(kind), info1(info1), info2(info2) {}

    ObjectType kind;
    int info1;
    int info2;
};

/// A level whose things stand one behind another on a winding road out of the village. An egg lies at the
/// end and is a task, so whatever closes the road must be dealt with.
struct Trail {
    std::string name;
    std::vector<Thing> things;
    std::vector<TaskType> tasks{};
    std::vector<ObjectType> visitors{};  ///< `Obj_None` is the chest.
};

constexpr int kLitByHand = 2;

// clang-format off
const Trail kTrails[] = {
    {"Roadworks",
     {Res_Food, Res_Wood, Res_Stone, Res_Gem, Obst_Stone01, Obst_Stone02, Obst_Stone03, Obst_Wood00,
      Obst_Wood01, Obst_Wood02, Obst_Wood03, Obst_Swamp01, Obst_Swamp02, Obst_Swamp03, Obst_Pit01, Obst_Pit02,
      Obst_Pit03, Obst_Liana}},
    {"Crossings",
     {Obst_Bridge01, Obst_Bridge02, Obst_Bridge03, Obst_Bridge04, Obst_Waterlily, Obj_Portal, Obj_Portal,
      Res_Gem, Obst_Troll, Obst_Slepyhead, {Obj_Cableway, 2}, {Obj_Cableway, 2, 1}, Res_Food},
     {enable_portal}},
    {"Wilds",
     {Obst_HumanWarrior, Obst_Fire, Obst_Fern01, Obst_Enemy_Snake, Obst_Enemy_Bird, Obst_Enemy_Wolf,
      Obst_Enemy_Lion, {Obst_Waterlily, 1}, {Obj_Behives, 0, 1}, {Obst_Bees, 0, 1}, {Obst_Catapult, 1},
      Obst_Gate}},
    {"Relics",
     {Obst_Signalfire, Obst_Bbq, Obst_Table, Obst_Totem, Obst_Paint, Obst_Pool, Obst_Repeater,
      {Obst_Castle, 1}, Obst_Spring, Obst_Drums, Obst_Wires, Obst_Hieratic, Obst_Switch, Obst_Bulb,
      Obst_Sprocket, Obst_Trouvaille}},
    {"Monuments",
     {Obj_Wharf, Obj_Statue, Obj_Castle, Obj_FishNet, Obj_Tower, Obj_DeadTree, Obj_GardenTree,
      {Obj_Stoneheadge, 0, 1}, Obj_MagicTree, {Obst_Catapult, 1}, Obst_Enemybase03},
     {restore_wharf, build_statue, restore_castle}},
    {"Farmland",
     {{Obj_Farm01, 1}, Obj_Farm02, Obj_Farm03, Obj_Farm04, Obj_Altar, {Obj_Hall, 2005, 1003},
      {Obj_BuildingPlace, 3}, Obj_House01, Obj_House02, Obj_FiremanHouse01, Obj_FiremanHouse03},
     {restore_farm, restore_altar, build_mine03}},
    {"Workshops",
     {Obj_Mill01, Obj_Mill02, Obj_Mill03, Obj_Sawmill01, Obj_Sawmill02, Obj_Sawmill03, Obj_Quarry01,
      Obj_Quarry02, Obj_Quarry03, Obj_Mine01, Obj_Mine02, Obj_Mine03},
     {build_mill03, build_sawmill02, build_quarry03}},
    {"Darkness",
     {{Obst_Bonfire, kLitByHand}, {Obst_Bonfire, kLitByHand}, {Obst_Bonfire, kLitByHand}},
     {remove_bonfire}},
    {"Raids",
     {Obst_HumanWarrior, Res_Food, Obst_Bridge03, Obst_Wood03, Obst_Stone03},
     {remove_lizard},
     {kObject_Enemy_Gremlin, kObject_Enemy_Claw, Obj_None}},
};
// clang-format on

class Playthrough : public VillageTest, public testing::WithParamInterface<Trail> {
protected:
    Playthrough() {
        constexpr std::size_t kPerRow = 5;
        const Trail& trail = GetParam();
        std::vector<Thing> things = trail.things;
        // The list above is a copy, since the trail is constant. The egg goes on last and so lies
        // behind everything that the trail names.
        things.emplace_back(Obst_Egg);

        int node = square;
        for (std::size_t index = 0; index < things.size(); ++index) {
            const std::size_t row = index / kPerRow;
            // Odd rows run backwards, so that the road turns at the end of a row and need not jump
            // back to its start. With five in a row, index 4 is column 4 of row 0, index 5 is
            // column 4 of row 1 and index 6 is column 3 of row 1.
            const std::size_t column = row % 2 == 0 ? index % kPerRow : kPerRow - 1 - index % kPerRow;
            // The new node is linked to the one before it, beginning with the square, so the road
            // has no way round a thing that blocks it. Index 5, at column 4 of row 1, comes to
            // (880, 60).
            node = Node(Vec2(-100, 340) + Vec2(column, row) * Vec2(245, -280), {node});
            Put(things[index].kind, node, things[index].info1, things[index].info2);
        }

        // Nothing removes the tyrant, so it keeps to a road of its own.
        Put(Obst_Trex2, Node({-100, -2000}));
        for (const ObjectType visitor : trail.visitors) PutEnemy(visitor, {beyond, site, square}, 2);
        for (const TaskType task : trail.tasks) AddTask(task, 1);
        // Added for every trail, so that one without tasks of its own, such as Roadworks, still
        // has a goal, and that goal lies at the far end of the road.
        AddTask(remove_egg, 1);
        StartWith(300);
        level.start_condition.availableBoosts = {1, 2, 3, 4};
    }

    Pointer pointer{*engine, *platform};
};

TEST_P(Playthrough, IsWonThroughTheScreen) {
    Play();
    // `waitingFor` goes into the failure message, so that a trail that is not won tells where the
    // player was held up.
    const LevelResult result = LevelPlayer(pointer, {}).Play();
    EXPECT_TRUE(result.isWon) << "waiting for " << result.waitingFor;
}

TEST_P(Playthrough, SurvivesTheMonkey) {
    platform->GetGraphics().SetScreenSize({320, 200});
    Play();
    // An empty optional is the pass; a value that comes back is printed with the failure.
    EXPECT_EQ(RunMonkeyInLevel(pointer, levelNumber, 130, 1), std::nullopt);
}

// The trail's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Trails, Playthrough, testing::ValuesIn(kTrails),
                         [](const auto& each) { return each.param.name; });

// A kind that is added to the enumeration fails here until a trail holds it or the list of
// exceptions below names it.
TEST(Trails, HoldEveryKindBetweenThem) {
    // The village's buildings, what every trail ends with, and numbers that no level may use.
    std::set<ObjectType> held{Obj_House03,         Obj_FiremanHouse02,  Obj_WaterColumn,
                              Obj_HumoristHouse01, Obj_WizardHouse01,   Obst_Egg,
                              Obst_Trex2,          Obj_WizardHouse02,   Obj_WizardHouse03,
                              Obj_HumoristHouse02, Obj_HumoristHouse03, Obj_MaxIndex};
    for (const Trail& trail : kTrails) {
        for (const Thing& thing : trail.things) held.insert(thing.kind);
        // `Obj_None` gets into the set here, through the visitors of Raids; it is neither a thing
        // of a trail nor an exception.
        held.insert(trail.visitors.begin(), trail.visitors.end());
    }
    for (const ObjectType kind : ValuesOf<ObjectType>()) EXPECT_TRUE(held.contains(kind)) << NameOf(kind);
}

using FrontEnd = EngineTest;

TEST_F(FrontEnd, SurvivesTheMonkeyInEveryScene) {
    platform->GetGraphics().SetScreenSize({320, 200});
    StartGame({});
    Pointer pointer(*engine, *platform);
    EXPECT_EQ(RunMonkeyInEveryScene(pointer, 320, 1), std::nullopt);
}

TEST_F(FrontEnd, TheTourReachesEveryWindowThroughItsButtons) {
    platform->GetGraphics().SetScreenSize({320, 200});
    StartGame({});
    Pointer pointer(*engine, *platform);
    const ScratchFolder pictures;
    // The folder is made before the tour is given its path, and the test stops here if that fails.
    ASSERT_TRUE(MakeFolder(pictures.Path()));
    // An empty result is the pass; on a failure the matcher prints the entries that came back.
    EXPECT_THAT(TakeTour(pointer, pictures.Path()), testing::IsEmpty());
}

}  // namespace
}  // namespace hearthward
