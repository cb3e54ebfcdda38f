#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace hearthward {

/// How to make an object. `build` gives it its components, fields and children while it is still inactive.
struct Template {
    explicit operator bool() const { return build != nullptr; }

    std::string name;
    std::function<void(SceneObject&)> build;
};

/// An empty, active object at the top of the scene.
SceneObject& CreateObject(std::string name);

/// Builds an object under `parent` (the top of the scene when null), puts it at `position` in the world if
/// one is given, and then activates it, unless the template switched it off.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr,
                         std::optional<Vec3> position = {});

/// At the end of this frame, or of the one in which `delay` plain seconds have passed.
void Destroy(SceneObject& object, float delay = 0);
void Destroy(Component& component);

/// Runs the handlers and empties the handles before it returns. The memory lasts to the end of the frame.
void DestroyNow(SceneObject& object);

/// Moves the object out of the scene, to where it outlives every change of scene.
void KeepAcrossScenes(SceneObject& object);

/// Every component that there is, oldest first. Some may be destroyed.
std::span<Component* const> AllComponents();

// Finding sees active objects only, in order of creation. It looks through everything: keep what it finds.

template <class T>
T* AsActive(Component* component) {
    const bool isActive = !component->IsDestroyed() && component->Object().IsActiveInHierarchy();
    return isActive ? dynamic_cast<T*>(component) : nullptr;
}

template <class T>
T* Find() {
    for (Component* component : AllComponents()) {
        if (T* match = AsActive<T>(component)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> matches;
    for (Component* component : AllComponents()) {
        if (T* match = AsActive<T>(component)) matches.push_back(match);
    }
    return matches;
}

SceneObject* FindObject(std::string_view name);
std::vector<SceneObject*> FindTagged(std::string_view tag);

}  // namespace hearthward
