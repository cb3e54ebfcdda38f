#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_object.h"

namespace hearthward {

/// Owns every object, and takes their components through their lives. Game code uses it through scene.h.
class World {
public:
    World();

    SceneObject& SceneRoot() { return sceneRoot; }
    SceneObject& LastingRoot() { return lastingRoot; }
    RoutineRunner& Routines() { return routines; }
    std::span<Component* const> Components() const { return components; }
    std::span<Component* const> UpdatingComponents() const { return updating; }

    /// The active objects whose name or tag is `value`, oldest first.
    std::vector<SceneObject*> FindActive(std::string SceneObject::*field, std::string_view value) const;

    /// Keeps the object inactive while `build` runs.
    void Build(SceneObject& object, const std::function<void()>& build);

    void Register(Component& component) { components.push_back(&component); }
    void AwaitStart(Component& component) { starting.emplace_back(component); }
    void DestroyLater(SceneObject& object, float delay);
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyNow(SceneObject& object);

    // The steps of a frame.
    void RunStartHandlers();
    void RunUpdates();
    void RunAnimations();
    void FinishDestruction();

    void ClearScene();

    /// The scene, and then what was kept across scenes.
    void ClearAll();

private:
    struct DoomedObject {
        Ref<SceneObject> object;
        double dueTime;
    };

    /// Disables all of them before it destroys any, so that a handler still finds its neighbours.
    static void Retire(const std::vector<Component*>& leaving);
    static void ExpireTree(SceneObject& object);
    static void Visit(std::vector<Component*>& round, void (Component::*handler)(),
                      bool Component::*isWanted);

    void Clear(SceneObject& root);
    void FreeTheDead();

    SceneObject top{"", nullptr};
    SceneObject& lastingRoot;
    SceneObject& sceneRoot;
    RoutineRunner routines;

    std::vector<Component*> components;
    std::vector<Ref<Component>> starting;
    std::vector<Component*> updating;
    std::vector<Component*> animating;

    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Trackable>> dead;
};

}  // namespace hearthward
