#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "objects/animation/toggled.h"

namespace hearthward {

/// One link of a `BuildingAnimation`'s chain, which shows its objects after a delay of game time.
class BuildingAnimationCyclePart final : public Component {
public:
    struct ObjectEnabledByTrigger {
        std::string name;
        Ref<Component> obj;
    };

    void Play();
    void Stop();
    void Reset() { isPlaying = false; }

    /// Stops, and lets the chain go on.
    void Finish();

    /// A clip's event: one without a text raises `event_animEvent`, another restarts its particles.
    void HandleAnimationEvent(const std::string& text);

    bool IsPlaying() const { return isPlaying; }

    float delay = 0;
    std::vector<Toggled> objectsToEnable;
    std::vector<ObjectEnabledByTrigger> objectsToEnableByTriggers;

    Event<BuildingAnimationCyclePart&> event_finished;
    Event<BuildingAnimationCyclePart&> event_animEvent;

private:
    void PlayImmediately();

    bool isPlaying = false;
};

}  // namespace hearthward
