/*
 * Checks which parts of the map clouds cover, and that lights uncover them, by asking what a tap
 * at a place would hit. Bonfires carry a kind and a group: working an ordinary one also lights the
 * far ones of its group, and a house lights group zero from the start.
 */
#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/input/taps.h"
#include "objects/darkness/cloud.h"
#include "walker_test.h"

namespace hearthward {
namespace {

constexpr int kOrdinary = 2;
constexpr int kFar = 0;

class Darkness : public WalkerTest {
protected:
    static bool IsDark(Vec2 place) {
        const TapItem* item = GetTaps().ItemAt(LayerToScreen(Layer::Overhead)(place));
        return item && item->Object().Get<ZqCloud>();
    }

    // Samples 36 points on the rim alone, not the area inside it.
    static bool IsClearAround(Vec2 middle, float radius) {
        for (int degrees = 0; degrees < 360; degrees += 10) {
            if (IsDark(middle + Rotation(static_cast<float>(degrees)) * Vec2(radius, 0))) return false;
        }
        return true;
    }
};

TEST_F(Darkness, CloudsTakeTheTapsUntilALightHasReachedThem) {
    Road(2, {-800, 0}, {690, 0});
    Put(Obj_House01, 0);
    const int bonfire = Put(Obst_Bonfire, 1, kOrdinary, 7);
    const int pile = Put(Res_Food, Node({240, 0}, {1}));
    Put(Obst_Bonfire, Node({800, 400}), kFar, 7);
    Put(Obst_Bonfire, Node({800, -450}), kFar, 8);
    Play();
    RunSeconds(1);

    // The radii are those that the level checker counts on.
    EXPECT_TRUE(IsClearAround({-800, 62}, 719));
    // The bonfire lies 693 units from the middle of the house's light, inside its 719, so it can
    // be tapped. The pile at x 240 is still dark.
    for (float x = 240; x < 1000; x += 17) {
        for (float y = -550; y < 600; y += 23) ASSERT_TRUE(IsDark({x, y})) << x << ", " << y;
    }

    ASSERT_TRUE(Work(bonfire));
    // The new light reaches x -110 + 359 = 249, just past the pile at 240. The far light of group
    // 7 comes on with it, while that of group 8 stays dark.
    EXPECT_TRUE(IsClearAround({-110, 0}, 359));
    EXPECT_TRUE(IsClearAround({800, 400}, 359));
    EXPECT_TRUE(IsDark({800, -450}));
    EXPECT_TRUE(Work(pile));
}

TEST_F(Darkness, AHouseLightsGroupZeroWhereverItComesInTheFile) {
    Road(2);
    Put(Obst_Bonfire, 1, kOrdinary, 7);
    Put(Obj_House01, 0);
    Put(Obst_Bonfire, Node({700, 0}), kFar, 0);
    Play();
    RunSeconds(1);

    EXPECT_FALSE(IsDark({-480, 0}));
    EXPECT_FALSE(IsDark({700, 0}));
    // Shows that there is darkness in this level at all, without which the two checks above would
    // pass for nothing.
    EXPECT_TRUE(IsDark({900, 590}));
}

TEST_F(Darkness, FarLightsAloneMakeNone) {
    Road(2);
    Put(Obj_House01, 0);
    Put(Obst_Bonfire, 1, kFar, 1);
    Play();

    EXPECT_FALSE(Find<ZqCloud>());
    EXPECT_FALSE(IsBlocked(1));
}

}  // namespace
}  // namespace hearthward
