/*
 * Checks the two kinds of help on the map: the glow on objects that can be worked on, and the
 * dotted path with its red part behind an obstacle. The glow comes by itself after a while, or at
 * once through HighlightObjects, whereas the path answers a tap. Dots reads the path back by
 * picture name, so the tests can compare places with the obstacle's x.
 */
#include <algorithm>

#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "level_ui/popups/action_panels_manager.h"
#include "objects/base_map_object.h"
#include "simulation/hints/highlighting_object.h"
#include "simulation/hints/objects_highlighter.h"
#include "simulation/hints/paths_highlighter.h"
#include "support/level_test.h"

namespace hearthward {
namespace {

using enum ObjectType;

class Hints : public LevelTest {
protected:
    static bool Glows(int id) { return Object(id)->Object().Get<HighlightingObject>()->IsHighlighting(); }

    /// The x of every dot of that picture that is showing.
    static std::vector<float> Dots(std::string_view picture) {
        std::vector<float> places;
        // The search also returns dots that are not showing, hence the IsLive test.
        for (const Sprite* dot : PathsHighlighter::I().Object().GetAllInChildren<Sprite>()) {
            if (dot->IsLive() && dot->SpriteName() == picture) places.push_back(dot->Position().x);
        }
        return places;
    }
};

TEST_F(Hints, OnlyWhatCanBeReachedAndPaidGlows) {
    Road(4);
    Put(Obj_House01, 1);
    const int tooDear = Put(Obst_Pit01, 0);
    const int possible = Put(Obst_Stone01, 2);
    const int outOfReach = Put(Res_Food, 3);
    // Five food pay for the stone but not for the pit. The pit stands next to the house, so its
    // price alone keeps it dark, while the stone at node 2 shuts off the pile at node 3.
    level.start_condition.food = 5;
    Play();

    ASSERT_TRUE(RunUntil([&] { return Glows(possible); }, 15));
    EXPECT_FALSE(Glows(tooDear));
    EXPECT_FALSE(Glows(outOfReach));
    EXPECT_TRUE(RunUntil([&] { return !Glows(possible); }, 4));
}

TEST_F(Hints, TheGlowWarnsOfNothingNorHidesTheWarningOfATap) {
    Road(4);
    Put(Obj_House01, 0);
    Put(Obj_FiremanHouse01, 0);
    // The 1 makes this a broken well, so the sprout cannot be watered yet.
    Put(Obj_WaterColumn, 1, 1);
    const int sprout = Put(Obj_GardenTree, 2);
    const int tooDear = Put(Obst_Stone03, 3);
    StartWith(3);
    Play();
    ASSERT_TRUE(Work(sprout));
    const ActionPanelsManager& warnings = ActionPanelsManager::I();

    Tap(tooDear);
    // False means that the warning of the tap is still up, which the same check has to find again
    // after the highlighter has run.
    ASSERT_FALSE(warnings.IsCanShowInfo(*Object<BaseMapObject>(tooDear)));
    // Called directly, since waiting for the glow would give the warning time to end by itself.
    Find<ObjectsHighlighter>()->HighlightObjects();
    EXPECT_FALSE(Glows(sprout));
    EXPECT_FALSE(warnings.noWellPanel->IsActive());
    EXPECT_FALSE(warnings.IsCanShowInfo(*Object<BaseMapObject>(tooDear)));
}

TEST_F(Hints, ABlockedPathTurnsRedAtItsObstacleUntilTheGroundIsTapped) {
    Road(4);
    Put(Obj_House01, 0);
    const int rock = Put(Obst_Stone01, 1);
    const int pile = Put(Res_Food, 3);
    Play();
    const float rockX = Object(rock)->Position().x;

    Tap(pile);
    RunSeconds(0.3f);
    // Green dots lead up to the rock and red ones start at its x, so the colour changes where the
    // way is barred.
    EXPECT_THAT(Dots("path_dot_green"),
                testing::AllOf(testing::SizeIs(5), testing::Each(testing::Lt(rockX))));
    EXPECT_THAT(Dots("path_dot_red"),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Ge(rockX))));
    EXPECT_LT(Object(rock)->spriteObject->color.g, 0.5f);

    Click(LayerToScreen(Layer::Backdrop)(Vec2(300, -300)));
    EXPECT_THAT(Dots("path_dot_red"), testing::IsEmpty());
    EXPECT_EQ(Object(rock)->spriteObject->color, kWhite);
}

TEST_F(Hints, ABlockedPathAlsoLeadsToARaider) {
    Road(4);
    Put(Obj_FiremanHouse01, 0);
    Put(Obst_Stone01, 1);
    PutEnemy(kObject_Enemy_Claw, {2, 3});
    StartWith(5);
    Play();
    // No warrior has been freed in this level, so the count is set by hand, and after Play, which
    // refills the wallet.
    Wallet().fireman = 1;
    RunSeconds(2);

    const std::vector<BaseObject*> objects = FindAll<BaseObject>();
    const auto claw = std::ranges::find_if(objects, &BaseObject::IsClaw);
    ASSERT_NE(claw, objects.end());
    Tap(**claw);
    EXPECT_THAT(Dots("path_dot_red"), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace hearthward
