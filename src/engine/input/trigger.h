#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/input/collider.h"

namespace hearthward {

/// A circle around its object that reports, at each fixed step, the colliders that have come into it or left.
/// Once enabled again it reports afresh what it touches.
class Trigger final : public Component {
public:
    explicit Trigger(float radius) : radius(radius) {}

    float radius;
    Event<Collider&> event_entered;
    Event<Collider&> event_exited;

private:
    friend class Contacts;

    void OnEnable() override;
    void OnDisable() override;
    void Sense();

    std::vector<Ref<Collider>> touching;
};

/// The live colliders and triggers, in the order in which they were enabled.
class Contacts {
public:
    void Step();

    std::vector<Collider*> colliders;
    std::vector<Trigger*> triggers;
};

}  // namespace hearthward
