/*
 * Shows a set of objects after a delay, hides them when the part ends, and turns clip events into
 * signals or particle restarts. `Play` only schedules the showing; `isPlaying` is checked when the
 * delay is over, so a part stopped meanwhile stays hidden.
 */
#include "objects/animation/building_animation_cycle_part.h"

#include <algorithm>

#include "engine/drawing/particles.h"
#include "framework/schedule.h"

namespace hearthward {

void BuildingAnimationCyclePart::Play() {
    isPlaying = true;
    Schedule::Action(Bind(this, &BuildingAnimationCyclePart::PlayImmediately), delay, true);
}

void BuildingAnimationCyclePart::PlayImmediately() {
    if (isPlaying) ToggleObjects(objectsToEnable, true);
}

void BuildingAnimationCyclePart::Stop() {
    ToggleObjects(objectsToEnable, false);
    Reset();
}

void BuildingAnimationCyclePart::Finish() {
    // Must come before the event: in a chain of one part the handler plays this same part again,
    // and a later stop would undo that.
    Stop();
    event_finished.Raise(*this);
}

void BuildingAnimationCyclePart::HandleAnimationEvent(const std::string& text) {
    if (text.empty()) {
        event_animEvent.Raise(*this);
        return;
    }
    const auto trigger = std::ranges::find(objectsToEnableByTriggers, text, &ObjectEnabledByTrigger::name);
    if (trigger == objectsToEnableByTriggers.end()) return;
    if (auto* particles = dynamic_cast<ParticleSystem*>(trigger->obj.Get())) {
        particles->Stop();
        particles->Play();
    }
}

}  // namespace hearthward
