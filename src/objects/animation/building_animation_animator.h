#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace hearthward {

class Animator;

/// Shows that an object works, through its animator's "work" flag and by swapping two sets of objects.
class BuildingAnimationAnimator final : public Component {
public:
    void Play();
    void Stop();

    /// Also cuts to the state "idle", and raises `event_finished`.
    void StopImmediately();

    /// Stops after a second of plain time.
    void PlayAndStop();

    bool IsPlaying() const { return isPlaying; }

    Ref<Animator> animator;
    std::vector<Ref<SceneObject>> objectsOnIdle;  ///< Shown by `Play`, to liven up the idle picture.
    std::vector<Ref<SceneObject>> objectsOnWork;  ///< Shown by `Stop`.

    Event<BuildingAnimationAnimator&> event_finished;

private:
    void SetActive(bool active);

    bool isPlaying = false;
};

}  // namespace hearthward
