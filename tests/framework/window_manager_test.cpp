
/*
 * Runs the window manager through shows, hides and changes, and checks what can be seen and
 * pressed afterwards. The fixture places two windows side by side over a shared backdrop; their
 * buttons add their names to clicks, which tells who received a press. Clips last half a second,
 * so running a full second brings the manager to rest and running 0.2 catches it midway. The first
 * window opens at depth 900 and the next one 10 nearer, in front of a scene button at 1000.
 */
#include "engine/core/random.h"
#include "engine/drawing/sprite.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "framework/widgets/opacity_adapter.h"
#include "framework/windows/multi_window_manager.h"
#include "framework/windows/single_window_manager.h"
#include "framework/windows/window_custom_clip.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

class WindowTest : public EngineTest {
protected:
    WindowTest() {
        manager.shadow = CreateObject("Shadow");
        manager.shadow->SetActive(false);
        manager.shadow->Add<Sprite>(kBlack.WithAlpha(0), Vec2(10));
    }

    SceneObject& AddButton(SceneObject& object) {
        object.Add<Collider>(Rect::Centered({100, 100}));
        object.Add<TapItem>().event_click.Add([this](TapItem& item) { clicks += item.Object().name; });
        return object;
    }

    zvWindowCustomClip& AddWindow(const std::string& name, float x) {
        SceneObject& object = CreateObject(name);
        object.SetActive(false);
        object.localPosition.x = x;
        AddButton(object).Add<Sprite>(kWhite, Vec2(100));
        object.Add<OpacityAdapter>();
        auto& window = object.Add<zvWindowCustomClip>();
        // The scale in a clip is added to the window's own, so a show ends at 0, while alpha is
        // taken as it stands and ends at 1.
        window.animShowClip = {.scaleX = {{0, -0.5f}, {0.5f, 0}}, .alphaValue = {{0, 0}, {0.5f, 1}}};
        window.animHideClip = {.scaleX = {{0, 0}, {0.5f, -1}}, .alphaValue = {{0, 1}, {0.5f, 0}}};
        window.animShowReverseClip = {.positionY = {{0, 300}, {0.5f, 0}}};
        manager.windows.emplace_back(window);
        return window;
    }

    float ShadowAlpha() const {
        return manager.shadow->IsActive() ? manager.shadow->Get<Sprite>()->color.a : 0;
    }

    std::string clicks;
    // Declared above the windows, since AddWindow puts them in its list while the fields are still
    // being set up.
    zvWindowManager& manager = zvSingleWindowManager::GetWndManager();
    zvWindowCustomClip& a = AddWindow("A", -300);
    zvWindowCustomClip& b = AddWindow("B", 300);
};

TEST_F(WindowTest, OnlyTheTopWindowTakesPressesAndOnlyAtRest) {
    const SceneObject& hud = AddButton(CreateObject("Scene").AddChild("H", {0, 0, 1000}));
    // Clicks the scene's button and both windows in turn, then returns the names that answered and
    // empties the record for the next round.
    const auto pressAll = [&] {
        for (const SceneObject* object : {&hud, &std::as_const(a.Object()), &std::as_const(b.Object())})
            Click(*object);
        return std::exchange(clicks, "");
    };
    manager.ShowWnd("A", true, false, false);
    EXPECT_EQ(pressAll(), "");
    RunSeconds(1);
    EXPECT_EQ(pressAll(), "A");
    manager.ShowWnd("B");
    RunSeconds(1);
    EXPECT_EQ(pressAll(), "B");
    // While B leaves, neither it nor A beneath it takes a press.
    manager.HideWnd(b);
    Click(b.Object());
    EXPECT_EQ(pressAll(), "");
    RunSeconds(1);
    manager.HideWnd(a);
    RunSeconds(1);
    EXPECT_EQ(pressAll(), "H");
}

TEST_F(WindowTest, AChangeHidesThenShowsOverASteadyBackdrop) {
    manager.isNeedReverseAnims = true;
    manager.ShowWnd(b);
    ASSERT_TRUE(RunUntil([&] { return b.IsShowed(); }));
    manager.ChangeWndTo("A");
    // Stops at the first frame where A appears or the backdrop dips. A dip while B is still
    // leaving would end the wait early and fail the next check.
    ASSERT_TRUE(RunUntil([&] { return a.Object().IsActive() || ShadowAlpha() != manager.maxShadowAlpha; }));
    EXPECT_FALSE(b.Object().IsActive());
    EXPECT_GT(a.Position().y, 200) << "going back plays the reverse clip";
    RunSeconds(1);
    EXPECT_EQ(a.Position(), Vec3(-300, 0, 900));
    EXPECT_EQ(manager.CurrentWindow(), &a);
}

TEST_F(WindowTest, AWindowComesBackWholeAndAtItsNewDepth) {
    manager.ShowWnd(b);
    RunSeconds(1);
    manager.HideWnd(b);
    RunSeconds(1);
    manager.ShowWnd(b, false);
    RunFrames();
    // The hide clip ended with a width and an alpha of 0, so a show without animation must put
    // both back.
    EXPECT_EQ(b.Object().localScale, Vec3(1));
    EXPECT_EQ(b.Object().Get<Sprite>()->color.a, 1);

    manager.HideWnd(b, false);
    manager.ShowWnd(a, false);
    RunSeconds(1);
    b.SetNewPosition({50, 60, 0});
    manager.ShowWnd(b);
    RunSeconds(0.2f);
    // The 0 given as depth is replaced by that of a second window, 900 - 10.
    EXPECT_EQ(b.Position(), Vec3(50, 60, 890));
}

TEST_F(WindowTest, AnOpenWindowLeavesItsPicturesAsTheGameSetsThem) {
    manager.ShowWnd(a);
    RunSeconds(1);
    Sprite& picture = *a.Object().Get<Sprite>();
    picture.SetAlpha(0.5f);
    RunFrames(2);
    // Once the show has ended, nothing writes the alpha again.
    EXPECT_EQ(picture.color.a, 0.5f);
}

TEST_F(WindowTest, HideAllLeavesNothingBehindInAnyMode) {
    for (int mode = 0; mode < 6; ++mode) {
        // Modes 0 to 2 pick the order of show and hide, and 3 to 5 repeat them as a group
        // animation; mode 4, say, is 4 % 3 = 1, show then hide.
        manager.isShowThenHide = mode % 3 == 1;
        manager.isShowHideTogether = mode % 3 == 2;
        manager.isGroupAnimation = mode >= 3;
        manager.ShowWnd(a);
        RunSeconds(1);
        manager.ShowWnd(b);
        RunSeconds(0.2f);
        manager.HideAll();
        RunSeconds(2);
        EXPECT_TRUE(manager.isContainersEmpty()) << mode;
        EXPECT_FALSE(a.Object().IsActive() || b.Object().IsActive() || manager.shadow->IsActive()) << mode;
    }
}

TEST_F(WindowTest, NoRunOfRequestsLeavesAWindowStuckOrTheSceneCovered) {
    const SceneObject& hud = AddButton(CreateObject("Scene").AddChild("H", {0, 0, 1000}));
    for (int round = 0; round < 120; ++round) {
        // The remainders by 3 and 2 pair up every way within six rounds, so 120 rounds try each
        // setting 20 times.
        manager.isShowThenHide = round % 3 == 1;
        manager.isShowHideTogether = round % 3 == 2;
        manager.isGroupAnimation = round % 2 == 1;
        for (int request = 0; request < 8; ++request) {
            zvWindow& window = RandomInt(0, 2) == 0 ? a : b;
            const bool isAnimated = RandomInt(0, 3) != 0;
            switch (RandomInt(0, 4)) {
                case 0: manager.ShowWnd(window, isAnimated); break;
                case 1: manager.HideWnd(window, isAnimated); break;
                case 2: manager.ChangeWndTo(window, isAnimated, isAnimated); break;
                default: manager.HideAll(isAnimated);
            }
            // Short waits land requests inside running animations, longer ones may let them
            // finish.
            RunFrames(RandomInt(0, 2) == 0 ? RandomInt(0, 3) : RandomInt(0, 40));
        }
        RunSeconds(3);
        ASSERT_FALSE(manager.isAnimatePlaying()) << round;
        for (const zvWindow* window : {&a, &b}) {
            ASSERT_EQ(window->Object().IsActive(), window->IsShowed()) << round;
            ASSERT_TRUE(window->IsHidden() || window->Object().IsTappable()) << round;
        }

        manager.HideAll();
        RunSeconds(2);
        Click(hud);
        ASSERT_EQ(std::exchange(clicks, ""), "H") << round;
        ASSERT_FALSE(a.Object().IsActive() || b.Object().IsActive() || manager.shadow->IsActive()) << round;
        manager.ShowWnd(a);
        // The depth starts afresh once all windows are closed; a place left taken would put A
        // nearer than windowLayer.
        ASSERT_EQ(a.Position().z, manager.windowLayer) << round;
    }
}

TEST_F(WindowTest, SeveralManagersAreFoundByTheirOwnOrTheirObjectsName) {
    // Without a name of its own, this manager is found by that of its object.
    auto& unnamed = CreateObject("Side").Add<zvWindowManager>();
    manager.managerName = "Main";
    Instantiate({"Managers", [&](SceneObject& object) {
                     object.Add<zvMultiWindowManager>().managers = {manager, unnamed};
                 }});
    EXPECT_EQ(zvMultiWindowManager::GetWndManager("Main"), &manager);
    EXPECT_EQ(zvMultiWindowManager::GetWndManager("Side"), &unnamed);
    EXPECT_EQ(zvMultiWindowManager::GetWndManager("Cellar"), nullptr);
}

TEST_F(WindowTest, TheBackdropTurnsRoundForAWindowOpenedAsItFades) {
    manager.ShowWnd(a);
    RunSeconds(1);
    manager.HideWnd(a);
    RunSeconds(0.1f);
    EXPECT_LT(ShadowAlpha(), manager.maxShadowAlpha);
    manager.ShowWnd(b);
    // An unknown name is logged and must not disturb the show under way.
    manager.ShowWnd("Nowhere");
    RunSeconds(2);
    EXPECT_EQ(ShadowAlpha(), manager.maxShadowAlpha);
    EXPECT_EQ(TakeLogged("Cant find window with name Nowhere"), 1);
}

}  // namespace

}  // namespace hearthward
