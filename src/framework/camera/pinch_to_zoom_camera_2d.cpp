/*
 * Turns touches into camera motion. One finger drags or flings and two fingers zoom, and both
 * kinds of motion run as short tweens whose steps go through one placing method that clamps the
 * view to the world. The world's bounds, the camera and the largest size are set once at the
 * start, and the gestures rely on them.
 */
#include "framework/camera/pinch_to_zoom_camera_2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "framework/analytics_events.h"
#include "framework/camera/bounding_box_2d.h"
#include "framework/windows/single_window_manager.h"

namespace hearthward {
namespace {

// Fingers move the view faster the further it is zoomed out.
constexpr float kSpeedPerSize = 0.01f;
constexpr float kLeastSpeed = 2;

/// Unlike std::clamp it allows `low` above `high`, as when the view is larger than the world.
float Clamp(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

/// The size at which the view is exactly as wide as the world.
float GetMaxCameraSize(const Rect& world) {
    // The orthographic size is half the view's height: a world 2000 wide at an aspect of 2 needs a
    // height of 1000, so a size of 500.
    return world.Size().x / ViewAspect() / 2;
}

Rect GetCameraBounds(const Camera& camera, Vec2 center) {
    return Rect::Centered(2 * camera.orthographicSize * Vec2(ViewAspect(), 1), center);
}

bool IsWindowUp() {
    return zvSingleWindowManager::Inited() && zvSingleWindowManager::GetWndManager().CurrentWindow();
}

}  // namespace

void PinchToZoomCamera2D::FullZoomOut(float duration, Callback<> onCompleteCallback) {
    ZoomCamera(m_MaxCameraSize, duration, std::move(onCompleteCallback));
}

void PinchToZoomCamera2D::FullZoomIn(float duration, Callback<> onCompleteCallback) {
    // Taking the largest size off the current one leaves 0 or less, so the clamp in ZoomCamera
    // settles on the minimum.
    ZoomCamera(-m_MaxCameraSize, duration, std::move(onCompleteCallback));
}

void PinchToZoomCamera2D::Start() {
    if (!m_BoundingBox) {
        LogError("Bounding Box for Camera not found!");
        // The camera is not looked up yet, and the gestures would dereference it.
        SetEnabled(false);
        return;
    }
    // The box works out its rectangle in its own Awake, so that has to run before this line.
    m_WorldBounds = m_BoundingBox->BoundingBox();
    m_CurrentCamera = Object().Get<Camera>();
    // The lower bound wins: in a world too narrow for the minimum size, the largest size equals
    // the minimum and zooming has no effect.
    m_MaxCameraSize = Clamp(GetMaxCameraSize(m_WorldBounds), m_MinCameraSize, kViewHeight / 2);
    m_CurrentCamera->orthographicSize = m_MaxCameraSize;
    Object().SetPosition(m_BoundingBox->Position());
}

void PinchToZoomCamera2D::Update() {
    const std::vector<Touch>& touches = GetInput().Touches();
    if (touches.empty() || IsWindowUp()) return;
    if (touches.size() == 1) SwipeGesture(touches[0]);
    if (touches.size() == 2) PinchGesture(touches[0], touches[1]);
}

void PinchToZoomCamera2D::SwipeGesture(const Touch& finger) {
    // When a touch begins, these two still measure from the previous one; that branch does not
    // read them.
    const bool isQuick = Time() - m_SwipeStartTime < m_MaxSwipeDetectTime;
    const Vec2 travel = finger.position - m_SwipeStartPosition;
    if (finger.phase == TouchPhase::Began) {
        m_SwipeStartTime = Time();
        m_SwipeStartPosition = finger.position;
        // A new touch catches a view that is still gliding from a fling.
        m_SwipeTween.Stop();
    } else if (finger.phase == TouchPhase::Moved && !isQuick) {
        MoveCamera(finger.movement);
    } else if (finger.phase == TouchPhase::Ended && isQuick && glm::length(travel) > m_MinSwipeDistance) {
        // The view runs against the finger, and the far target is clamped to the edge: in a world
        // 2000 wide centred on the origin, a fling straight to the right aims at x = -2000 and
        // stops at the left edge.
        m_SwipeTween = GlideTo(-Normalized(travel) * m_WorldBounds.Size(), m_SwipeTime, m_SwipeEase);
    }
}

void PinchToZoomCamera2D::PinchGesture(const Touch& firstFinger, const Touch& secondFinger) {
    if (firstFinger.phase != TouchPhase::Moved || secondFinger.phase != TouchPhase::Moved) return;
    const float before = glm::distance(firstFinger.position - firstFinger.movement,
                                       secondFinger.position - secondFinger.movement);
    const float now = glm::distance(firstFinger.position, secondFinger.position);
    // Fingers that part from 100 to 140 pixels give -40, which shrinks the size and so zooms in.
    ZoomCamera((before - now) * UnitsPerPixel(), m_Duration, {});
}

void PinchToZoomCamera2D::MoveCamera(Vec2 cameraOffset) {
    GlideTo(Vec2(Position()) - cameraOffset * UnitsPerPixel(), m_Duration, m_Ease);
}

void PinchToZoomCamera2D::ZoomCamera(float zoomFactor, float duration, Callback<> onComplete) {
    // A tutorial waits for the callback, so it comes even when there is nothing to zoom.
    if (!m_CurrentCamera) {
        Invoke(std::move(onComplete), duration);
        return;
    }
    const float size = m_CurrentCamera->orthographicSize;
    const auto resize = [this](float value) {
        m_CurrentCamera->orthographicSize = value;
        // A growing view may reach past the world's edge, so each new size clamps the position
        // again.
        PlaceAt(Position());
    };
    TweenValue(*this, size, Clamp(size + zoomFactor, m_MinCameraSize, m_MaxCameraSize), resize,
               {duration, m_Ease, {}, std::move(onComplete)});
    // The exchange returns the old flag, so the event is sent for the first zoom only.
    if (!std::exchange(m_IsZoomUsed, true)) AnalyticsEvents::SendEvent(AnalyticsEvents::m_ZoomUsed);
}

RoutineHandle PinchToZoomCamera2D::GlideTo(Vec2 target, float duration, Ease ease) {
    // The end is clamped at the size of this moment; PlaceAt clamps each step again, as a zoom may
    // change the size on the way.
    const auto move = [this, from = Vec2(Position()), to = ClampCameraPosition(target)](float t) {
        PlaceAt(glm::mix(from, to, t));
    };
    return TweenValue(*this, 0, 1, move, {duration, ease, {}, {}});
}

void PinchToZoomCamera2D::PlaceAt(Vec2 position) {
    Object().SetPosition({ClampCameraPosition(position), 0});
}

Vec2 PinchToZoomCamera2D::ClampCameraPosition(Vec2 position) const {
    const Rect view = GetCameraBounds(*m_CurrentCamera, {0, 0});
    // With the view taken around the origin, this leaves the range for its centre: a world from
    // -1000 to 1000 and a view from -400 to 400 allow -600 to 600.
    const Vec2 low = m_WorldBounds.min - view.min;
    const Vec2 high = m_WorldBounds.max - view.max;
    return {Clamp(position.x, low.x, high.x), Clamp(position.y, low.y, high.y)};
}

float PinchToZoomCamera2D::UnitsPerPixel() const {
    // At a size of 500 with a minimum of 300, one pixel moves the view by 800 * 0.01 = 8 units.
    return std::max((m_CurrentCamera->orthographicSize + m_MinCameraSize) * kSpeedPerSize, kLeastSpeed);
}

}  // namespace hearthward
