
/*
 * Drives a touch camera with injected fingers and reads back its position and zoom. The fixture
 * gives it a box of 1600 by 1000 as the world it may show. Finger moves finger 0 and then runs
 * time, so a second finger is injected first to arrive along with it.
 */
#include "engine/drawing/camera.h"
#include "framework/camera/bounding_box_2d.h"
#include "framework/camera/pinch_to_zoom_camera_2d.h"
#include "framework/windows/single_window_manager.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using enum TouchPhase;

class TouchCameraTest : public EngineTest {
protected:
    TouchCameraTest() {
        SceneObject& box = CreateObject("Box");
        // Kept inactive until the size is set, so that nothing in the box starts up without it.
        box.SetActive(false);
        touchCamera.m_BoundingBox = box.Add<BoundingBox2D>();
        touchCamera.m_BoundingBox->m_Size = {1600, 1000};
        box.SetActive(true);
    }

    void Finger(TouchPhase phase, float x, float seconds = 0.05f) {
        platform->Inject(TouchEvent{0, phase, {x, 400}});
        RunSeconds(seconds);
    }

    Camera& camera = CreateObject("Camera").Add<Camera>();
    PinchToZoomCamera2D& touchCamera = camera.Object().Add<PinchToZoomCamera2D>();
};

TEST_F(TouchCameraTest, SpreadingZoomsInAndZoomingOutStopsAtTheWorld) {
    platform->Inject(TouchEvent{1, Began, {700, 400}});
    Finger(Began, 600);
    platform->Inject(TouchEvent{1, Moved, {705, 400}});
    Finger(Moved, 595, 0.2f);
    EXPECT_NEAR(camera.orthographicSize, 420, 0.01f);

    bool done = false;
    touchCamera.FullZoomOut(0.27f, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // Half the height of the world, 1000 / 2, is as far out as the view goes.
    EXPECT_NEAR(camera.orthographicSize, 500, 0.01f);
}

TEST_F(TouchCameraTest, DragsAndFlingsMoveTheViewUnlessAWindowIsUp) {
    RunFrames();
    touchCamera.FullZoomIn(0.1f);
    Finger(Began, 600, 0.3f);
    Finger(Moved, 590, 0.2f);
    Finger(Ended, 590);
    // The view goes against the finger: 10 to the left moves the camera to the right.
    EXPECT_NEAR(camera.Position().x, 60, 0.01f);

    Finger(Began, 600);
    Finger(Ended, 700, 1);
    EXPECT_NEAR(camera.Position().x, -320, 0.01f);

    zvSingleWindowManager::GetWndManager().ShowWnd(CreateObject("Pause").Add<zvWindow>());
    Finger(Began, 700);
    Finger(Ended, 600, 1);
    EXPECT_NEAR(camera.Position().x, -320, 0.01f);
}

TEST_F(TouchCameraTest, WithoutABoxItSwitchesItselfOff) {
    touchCamera.m_BoundingBox = nullptr;
    Finger(Began, 600, 0.3f);
    Finger(Moved, 500);
    EXPECT_EQ(camera.Position().x, 0);
    // Logged once in spite of the many frames run, as the camera stops working after the first
    // complaint.
    EXPECT_EQ(TakeLogged("Bounding Box for Camera not found!"), 1);
}

}  // namespace

}  // namespace hearthward
