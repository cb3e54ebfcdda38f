/*
 * Drives components from registration to release. RunStartHandlers moves waiting ones into the
 * update and animation rounds, which later drop those that no longer want the call. Destruction
 * has separate steps: Retire runs the last handlers, Expire empties the handles, and the memory
 * rests in dead until FreeTheDead. Raw pointers held by a running loop therefore stay valid, as
 * long as FreeTheDead is not reached from a handler.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/time.h"

namespace hearthward {

World::World() : lastingRoot(top.AddChild("")), sceneRoot(top.AddChild("")) {}

std::vector<SceneObject*> World::FindActive(std::string SceneObject::*field, std::string_view value) const {
    std::vector<SceneObject*> matches;
    std::vector<const SceneObject*> pending{&top};
    while (!pending.empty()) {
        const SceneObject* object = pending.back();
        pending.pop_back();
        for (const auto& child : object->children) {
            // An inactive object has no active child, so its whole subtree can be skipped.
            if (!child->IsActiveInHierarchy()) continue;
            if ((*child).*field == value) matches.push_back(child.get());
            pending.push_back(child.get());
        }
    }
    std::ranges::sort(matches, {}, &SceneObject::Serial);
    return matches;
}

void World::Build(SceneObject& object, const std::function<void()>& build) {
    object.heldBack = true;
    object.RefreshActivity();
    build();
    object.heldBack = false;
    object.RefreshActivity();
}

void World::DestroyLater(SceneObject& object, float delay) {
    doomedObjects.push_back({object, Time() + delay});
}

void World::DestroyNow(SceneObject& object) {
    if (object.IsDestroyed()) return;
    const std::vector<Component*> leaving = object.ComponentsBelow();
    object.heldBack = true;
    object.RefreshActivity();
    Retire(leaving);

    // One of those handlers may have destroyed this object, or one above it, in its turn.
    if (object.IsDestroyed()) return;
    ExpireTree(object);
    dead.push_back(object.Detach());
}

void World::Retire(const std::vector<Component*>& leaving) {
    std::vector<Component*> fresh;
    for (Component* component : leaving) {
        // The flag lets overlapping calls, such as a nested DestroyNow, handle a component once.
        if (!std::exchange(component->leaving, true)) fresh.push_back(component);
    }
    for (Component* component : fresh) component->Refresh();
    for (Component* component : fresh) {
        if (component->awake) component->OnDestroy();
    }
}

void World::ExpireTree(SceneObject& object) {
    object.Expire();
    for (const auto& component : object.components) component->Expire();
    for (const auto& child : object.children) ExpireTree(*child);
}

void World::RunStartHandlers() {
    // Indexed, because Start may queue more components here; they are taken in this same call.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        if (!component || !component->live || component->started) continue;
        component->started = true;
        updating.push_back(component);
        animating.push_back(component);
        component->Start();
    }
    starting.clear();
}

void World::Visit(std::vector<Component*>& round, void (Component::*handler)(), bool Component::*isWanted) {
    bool someoneLeft = false;
    for (Component* component : round) {
        if (!component->live) continue;
        (component->*handler)();
        // Read after the call, so a handler can clear its own flag and be gone from the next round
        // on.
        someoneLeft |= !(component->*isWanted);
    }
    if (someoneLeft)
        std::erase_if(round, [isWanted](const Component* component) { return !(component->*isWanted); });
}

void World::RunUpdates() {
    Visit(updating, &Component::Update, &Component::hasUpdate);
}

void World::RunAnimations() {
    Visit(animating, &Component::Animate, &Component::hasAnimate);
}

void World::FinishDestruction() {
    // By index, since the handlers may doom more.
    for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
        Component* component = doomedComponents[i];
        if (!component) continue;
        Retire({component});
        component->Expire();
        auto& siblings = component->object->components;
        // Looked up after the handlers, which may have changed the list.
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        dead.push_back(std::move(*place));
        siblings.erase(place);
    }
    doomedComponents.clear();

    for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
        // A delay of 2 asked for at time 3 waits here until 5, while an entry that a handler adds
        // without delay goes in this same loop.
        if (doomedObjects[i].object && doomedObjects[i].dueTime <= Time())
            DestroyNow(*doomedObjects[i].object);
    }
    std::erase_if(doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
    FreeTheDead();
}

void World::FreeTheDead() {
    // Ended routines go first, even when nothing is dead. The lists come next, since IsDestroyed
    // reads memory that dead still holds.
    routines.Sweep();
    if (dead.empty()) return;
    for (auto* list : {&components, &updating, &animating}) {
        std::erase_if(*list, [](const Component* component) { return component->IsDestroyed(); });
    }
    dead.clear();
}

void World::Clear(SceneObject& root) {
    // A handler may bring a new object into being, such as a manager that it asks for.
    while (!root.children.empty()) {
        const std::vector<SceneObject*> leaving = root.Children();
        // Retiring the whole tree at once lets a handler still find neighbours in other top
        // objects. DestroyNow then finds these components marked and does not repeat their
        // OnDestroy.
        Retire(root.ComponentsBelow());
        for (SceneObject* object : leaving) DestroyNow(*object);
    }
    FreeTheDead();
}

void World::ClearScene() {
    Clear(sceneRoot);
}

void World::ClearAll() {
    // Clearing the lasting root may put new objects in the scene, so both must be empty at the
    // same check.
    while (!sceneRoot.children.empty() || !lastingRoot.children.empty()) {
        Clear(sceneRoot);
        Clear(lastingRoot);
    }
}

}  // namespace hearthward
