#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace hearthward {

class BoundingBox2D;
class Camera;
struct Touch;

/// Lets fingers drag, fling and zoom the `Camera` on its object, keeping the view inside the world.
class PinchToZoomCamera2D final : public Component {
public:
    void FullZoomOut(float duration, Callback<> onCompleteCallback = {});
    void FullZoomIn(float duration, Callback<> onCompleteCallback = {});

    Ref<BoundingBox2D> m_BoundingBox;
    float m_MinCameraSize = 300;

    // A step of a drag or a pinch.
    float m_Duration = 0.035f;
    Ease m_Ease = Ease::Linear;

    // A touch that travels this many pixels and ends within this time is a fling.
    float m_MinSwipeDistance = 30;
    float m_MaxSwipeDetectTime = 0.15f;
    float m_SwipeTime = 0.9f;
    Ease m_SwipeEase = Ease::OutQuint;

private:
    void Start() override;
    void Update() override;

    void SwipeGesture(const Touch& finger);
    void PinchGesture(const Touch& firstFinger, const Touch& secondFinger);
    void MoveCamera(Vec2 cameraOffset);
    void ZoomCamera(float zoomFactor, float duration, Callback<> onComplete);
    RoutineHandle GlideTo(Vec2 target, float duration, Ease ease);
    void PlaceAt(Vec2 position);
    Vec2 ClampCameraPosition(Vec2 position) const;
    float UnitsPerPixel() const;

    Ref<Camera> m_CurrentCamera;
    Rect m_WorldBounds;
    float m_MaxCameraSize = 1;
    double m_SwipeStartTime = 0;
    Vec2 m_SwipeStartPosition{0, 0};
    RoutineHandle m_SwipeTween;
    bool m_IsZoomUsed = false;
};

}  // namespace hearthward
