/*
 * Reports the colliders that enter or leave a trigger's circle, by comparing what it touches now
 * with what it touched at the previous step. Contacts holds both lists and asks each live trigger
 * in turn. If the touched set goes from A and B to B and C, A exits and then C enters.
 */
#include "engine/input/trigger.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace hearthward {

void Trigger::OnEnable() {
    GetContacts().triggers.push_back(this);
}

void Trigger::OnDisable() {
    std::erase(GetContacts().triggers, this);
    // Forgotten without event_exited, so colliders still inside enter again after enabling.
    touching.clear();
}

void Trigger::Sense() {
    const Circle circle{radius, Position()};
    std::vector<Ref<Collider>> now;
    for (Collider* collider : GetContacts().colliders) {
        if (&collider->Object() != &Object() && collider->Touches(circle)) now.emplace_back(collider);
    }

    // A handler may switch off this trigger, or a collider that is still to be reported.
    const std::vector<Ref<Collider>> before = std::exchange(touching, now);
    for (Collider* collider : before) {
        if (collider && IsLive() && std::find(now.begin(), now.end(), collider) == now.end())
            event_exited.Raise(*collider);
    }
    for (Collider* collider : now) {
        const bool isNew = std::find(before.begin(), before.end(), collider) == before.end();
        if (collider && collider->IsLive() && IsLive() && isNew) event_entered.Raise(*collider);
    }
}

void Contacts::Step() {
    // Walks a copy, since handlers may enable or disable triggers and so change the list.
    for (Trigger* trigger : std::vector(triggers)) {
        if (trigger->IsLive()) trigger->Sense();
    }
}

}  // namespace hearthward
