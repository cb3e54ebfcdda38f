/*
 * Turns changes in a component's flags and its object's activity into handler calls, and starts
 * its routines. Refresh does the former, and calls OnEnable or OnDisable only when the outcome
 * differs from before. Routines go to the world's runner, tied to this component.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace hearthward {
namespace {

Routine CallAfter(Callback<> action, float delay) {
    co_await Seconds{delay};
    action();
}

}  // namespace

Vec3 Component::Position() const {
    return object->Position();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    if (object) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !object->IsActiveInHierarchy()) return {};
    return GetWorld().Routines().Start(*this, std::move(routine));
}

RoutineHandle Component::Invoke(Callback<> action, float delay) {
    return StartRoutine(CallAfter(std::move(action), delay));
}

void Component::Refresh() {
    if (!awake && !leaving && object->IsActiveInHierarchy()) {
        // Set first, so that a Refresh from within Awake does not call it twice.
        awake = true;
        Awake();
    }

    const bool shouldLive = awake && enabled && !leaving && object->IsActiveInHierarchy();
    if (shouldLive == live) return;
    live = shouldLive;
    if (live && !started) GetWorld().AwaitStart(*this);
    live ? OnEnable() : OnDisable();
}

}  // namespace hearthward
