#pragma once

#include <vector>

#include "engine/core/event.h"
#include "objects/animation/toggled.h"

namespace hearthward {

class BuildingAnimationCyclePart;
class Sprite;

/// Shows that an object works, by switching sets of objects and running a chain of parts.
class BuildingAnimation final : public Component {
public:
    static constexpr int kEndless = -1;

    void Play();

    /// Stops after `delayBeforeStop`, unless it is played again first.
    void Stop();
    void StopImmediately();

    void DisableRender() const;
    void ActivateRender() const;

    /// Switches on the first of `objectsToEnable` alone.
    void Enable();

    /// A still picture, hidden while the animation plays.
    Ref<Sprite> render;

    std::vector<Toggled> objectsToEnable;
    std::vector<Toggled> objectsToDisable;
    std::vector<Toggled> objectsToEnableAfterRepeat;  ///< One more after each pass through the parts.
    std::vector<Ref<BuildingAnimationCyclePart>> cycleParts;
    int repeatCount = kEndless;
    float delayBeforeStop = 0;  ///< In game time.

    Event<BuildingAnimation&> event_finished;

private:
    void Awake() override;
    void CyclePartFinished(BuildingAnimationCyclePart& part);
    void EnableProduction();
    void StopIfDue();

    int playedCount = 0;
    bool isStopDue = false;
};

}  // namespace hearthward
