/*
 * Runs the cycle parts as a ring: `Play` starts the first, and each part's finished event starts
 * the next, until `repeatCount` passes are done or a stop comes. Stopping switches the object sets
 * back, shows the still picture again and raises `event_finished`. `playedCount` counts full
 * passes and also picks the extra object that comes on next.
 */
#include "objects/animation/building_animation.h"

#include <algorithm>

#include "engine/drawing/sprite.h"
#include "framework/schedule.h"
#include "objects/animation/building_animation_cycle_part.h"

namespace hearthward {

void BuildingAnimation::Awake() {
    for (BuildingAnimationCyclePart* part : cycleParts) {
        part->event_finished.Add(Bind(this, &BuildingAnimation::CyclePartFinished));
        part->event_animEvent.Add(Bind(this, &BuildingAnimation::EnableProduction));
    }
}

void BuildingAnimation::Play() {
    isStopDue = false;
    playedCount = 0;
    ToggleObjects(objectsToEnable, true);
    ToggleObjects(objectsToDisable, false);
    DisableRender();
    if (!cycleParts.empty()) cycleParts.front()->Play();
}

void BuildingAnimation::Stop() {
    isStopDue = true;
    Schedule::Action(Bind(this, &BuildingAnimation::StopIfDue), delayBeforeStop, true);
}

void BuildingAnimation::StopIfDue() {
    if (isStopDue) StopImmediately();
}

void BuildingAnimation::StopImmediately() {
    isStopDue = false;
    ToggleObjects(objectsToEnable, false);
    ToggleObjects(objectsToDisable, true);
    ToggleObjects(objectsToEnableAfterRepeat, false);
    ActivateRender();
    for (BuildingAnimationCyclePart* part : cycleParts) part->Stop();
    event_finished.Raise(*this);
}

void BuildingAnimation::DisableRender() const {
    if (render) render->SetEnabled(false);
}

void BuildingAnimation::ActivateRender() const {
    if (render) render->SetEnabled(true);
}

void BuildingAnimation::Enable() {
    if (!objectsToEnable.empty()) ToggleObject(objectsToEnable.front(), true);
}

void BuildingAnimation::CyclePartFinished(BuildingAnimationCyclePart& part) {
    // The part must be in `cycleParts`, as stepping past a failed search is undefined; `Awake`
    // subscribes to listed parts alone.
    auto next = std::next(std::ranges::find(cycleParts, &part, &Ref<BuildingAnimationCyclePart>::Get));
    if (next == cycleParts.end()) {
        // Called before the count goes up: the first pass switches on index 0, the second index 1,
        // and a pass beyond the list changes nothing.
        EnableProduction();
        ++playedCount;
        // With a `repeatCount` of 2, the count reaches 1 and the ring starts over, then reaches 2
        // and stops.
        if (repeatCount != kEndless && playedCount >= repeatCount) {
            Stop();
            return;
        }
        next = cycleParts.begin();
    }
    (*next)->Play();
}

void BuildingAnimation::EnableProduction() {
    if (playedCount < std::ssize(objectsToEnableAfterRepeat))
        ToggleObject(objectsToEnableAfterRepeat[playedCount], true);
}

}  // namespace hearthward
