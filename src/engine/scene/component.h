#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace hearthward {

class SceneObject;

/// A piece of behaviour on a scene object. A subclass overrides the handlers that it needs.
class Component : public Trackable {
public:
    /// Not available in the constructor.
    SceneObject& Object() const { return *object; }

    /// The object's place in the world.
    Vec3 Position() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, on an active object.
    bool IsLive() const { return live; }

    /// Runs the routine up to its first wait. It ends early when this component is destroyed or its object
    /// deactivated, and on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Calls `action` after some plain time, as a routine of this component.
    RoutineHandle Invoke(Callback<> action, float delay);

protected:
    /// The creation handler: once, when the object is first active, whether or not this is enabled.
    virtual void Awake() {}

    virtual void OnEnable() {}

    /// Once, before the first update and before the component is first drawn.
    virtual void Start() {}

    virtual void OnDisable() {}

    /// Only for a component that has had its `Awake`.
    virtual void OnDestroy() {}

    /// Sent by `SceneObject::SendMessage`.
    virtual void OnMessage(std::string_view /*message*/) {}

private:
    friend class SceneObject;
    friend class World;
    friend struct RunningRoutine;

    // The two per-frame handlers. Left as they are, they take the component off the engine's rounds.
    virtual void Update() { hasUpdate = false; }
    virtual void Animate() { hasAnimate = false; }

    /// Calls whichever handlers are due after a change of the object's activity or of `enabled`.
    void Refresh();

    SceneObject* object = nullptr;
    unsigned routineEpoch = 0;
    bool enabled = true;
    bool live = false;
    bool awake = false;
    bool started = false;
    bool leaving = false;
    bool hasUpdate = true;
    bool hasAnimate = true;
};

}  // namespace hearthward
