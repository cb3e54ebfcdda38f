/*
 * Keeps a tree in which each object owns its children and components. Whether an object counts as
 * active is cached in activeInHierarchy and follows from its own switch, heldBack and its parent,
 * so a change to any of these must be followed by RefreshActivity. Positions are stored relative
 * to the parent and worked out afresh by climbing the tree. Detach takes an object out of the tree
 * and hands its ownership to the caller.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace hearthward {

SceneObject::SceneObject(std::string name, SceneObject* parent) : name(std::move(name)), parent(parent) {
    static std::uint64_t objectsMade = 0;
    serial = ++objectsMade;
    activeInHierarchy = !parent || parent->activeInHierarchy;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName), this));
    child.localPosition = position;
    if (IsDestroyed()) child.Expire();
    return child;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.object = this;
    // It will be freed with this object, and the world forgets only what has expired.
    if (IsDestroyed()) attached.Expire();
    // Registered and given its object first, since Refresh may run handlers that look for either.
    GetWorld().Register(attached);
    attached.Refresh();
    return attached;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // From the back, so that a parent that lets its children go from the last one finds each at once.
    auto& siblings = parent->children;
    const auto place =
        std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    // A reverse iterator's base lies one past its element: with A, B, C and place at B,
    // place.base() is at C, and the base of the next one is at B.
    siblings.erase(std::next(place).base());
    parent = nullptr;
    return self;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

std::vector<Component*> SceneObject::ComponentsBelow() const {
    std::vector<Component*> found;
    CollectComponents(found);
    return found;
}

void SceneObject::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const auto& child : children) child->CollectComponents(found);
}

// Depth first: a match deep under the first child comes before a second child of that name.
SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        if (SceneObject* deeper = child->FindChild(childName)) return deeper;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (!newParent) newParent = &GetWorld().SceneRoot();
    // A root has no parent to leave, and an object moved below itself would form a loop cut off
    // from the tree.
    if (IsDestroyed() || !parent || newParent == parent || newParent->IsDestroyed() ||
        newParent->IsWithin(*this))
        return;

    // Local scale and rotation stay as they are, so only the position is kept: between unscaled
    // parents, from one at x 5 to one at x 2, local x 1 becomes 4.
    const Vec3 position = Position();
    newParent->children.push_back(Detach());
    parent = newParent;
    SetPosition(position);
    RefreshActivity();
}

void SceneObject::SetActive(bool value) {
    if (value == active) return;
    active = value;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole subtree changes before any handler runs, so that a handler can find its neighbours.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = active && !heldBack && (!parent || parent->activeInHierarchy);
    // Nothing below can change either, since children see this object only through
    // activeInHierarchy.
    if (shouldBeActive == activeInHierarchy) return;
    activeInHierarchy = shouldBeActive;
    for (const auto& component : components) {
        if (!activeInHierarchy) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->PropagateActivity(affected);
}

Vec3 SceneObject::Position() const {
    Vec3 position = localPosition;
    for (const SceneObject* above = parent; above; above = above->parent) {
        // Scale and rotation touch x and y, while z simply adds up: (1, 0, 2) below an unrotated
        // parent at (10, 5, 1) with scale 2 is at (12, 5, 3).
        position = {above->LocalTransform()(Vec2(position)), position.z + above->localPosition.z};
    }
    return position;
}

void SceneObject::SetPosition(Vec3 position) {
    if (!parent) {
        localPosition = position;
        return;
    }
    localPosition = {parent->WorldTransform().Inverse()(Vec2(position)), position.z - parent->Position().z};
}

Transform SceneObject::LocalTransform() const {
    const glm::mat2 scale(localScale.x, 0, 0, localScale.y);
    return {localRotation.z == 0 ? scale : Rotation(localRotation.z) * scale, Vec2(localPosition)};
}

Transform SceneObject::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void SceneObject::SendMessage(std::string_view message) {
    // Indexed, since a listener may add a component; the new one then hears the message too.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!components[i]->IsDestroyed()) components[i]->OnMessage(message);
    }
}

}  // namespace hearthward
