/*
 * Free functions that make, destroy and find objects, each passing its work to the world that
 * GetWorld returns.
 */
#include "engine/scene/scene.h"

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace hearthward {

SceneObject& CreateObject(std::string name) {
    return GetWorld().SceneRoot().AddChild(std::move(name));
}

SceneObject& Instantiate(const Template& source, SceneObject* parent, std::optional<Vec3> position) {
    World& world = GetWorld();
    // A parent that is already destroyed is passed over for the scene's root, so that the new
    // object is not born expired.
    SceneObject& object =
        (parent && !parent->IsDestroyed() ? *parent : world.SceneRoot()).AddChild(source.name);
    world.Build(object, [&] {
        if (source) source.build(object);
        // Set last, so it wins over a position from the template, and before activation, so
        // creation handlers already see it.
        if (position) object.SetPosition(*position);
    });
    return object;
}

void Destroy(SceneObject& object, float delay) {
    GetWorld().DestroyLater(object, delay);
}

void Destroy(Component& component) {
    GetWorld().DestroyLater(component);
}

void DestroyNow(SceneObject& object) {
    GetWorld().DestroyNow(object);
}

void KeepAcrossScenes(SceneObject& object) {
    object.SetParent(&GetWorld().LastingRoot());
}

std::span<Component* const> AllComponents() {
    return GetWorld().Components();
}

SceneObject* FindObject(std::string_view name) {
    const auto matches = GetWorld().FindActive(&SceneObject::name, name);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<SceneObject*> FindTagged(std::string_view tag) {
    return GetWorld().FindActive(&SceneObject::tag, tag);
}

}  // namespace hearthward
