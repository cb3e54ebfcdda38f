/*
 * Turns one boolean into the whole display: `SetActive` records it, passes it to the animator's
 * flag and gives the two object sets opposite visibility. `Stop` goes no further than that, while
 * `StopImmediately` also forces the animator's state.
 */
#include "objects/animation/building_animation_animator.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace hearthward {
namespace {

constexpr const char* kIdleState = "idle";
constexpr const char* kWorkFlag = "work";
constexpr float kPlayAndStopTime = 1;

}  // namespace

void BuildingAnimationAnimator::Play() {
    SetActive(true);
}

void BuildingAnimationAnimator::Stop() {
    SetActive(false);
}

void BuildingAnimationAnimator::StopImmediately() {
    Stop();
    if (animator) animator->Play(kIdleState);
    // This class raises the event only here, so a plain `Stop` notifies nobody.
    event_finished.Raise(*this);
}

void BuildingAnimationAnimator::PlayAndStop() {
    Invoke(Bind(this, &BuildingAnimationAnimator::Stop), kPlayAndStopTime);
}

void BuildingAnimationAnimator::SetActive(bool active) {
    isPlaying = active;
    if (animator) animator->SetBool(kWorkFlag, active);
    for (SceneObject* object : objectsOnIdle) object->SetActive(active);
    for (SceneObject* object : objectsOnWork) object->SetActive(!active);
}

}  // namespace hearthward
