#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace hearthward {

/// A named place in the scene's tree that owns components and children.
class SceneObject final : public Trackable {
public:
    SceneObject& AddChild(std::string childName, Vec3 position = {});

    /// On an active object the component gets its creation and enable handlers before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }

    /// On this object or below it, active or not.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        for (Component* component : ComponentsBelow()) {
            if (T* match = As<T>(*component)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* GetInChildren() const {
        const std::vector<T*> matches = GetAllInChildren<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    /// On this object or above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    SceneObject* Parent() const { return parent; }
    std::vector<SceneObject*> Children() const;

    /// The first object of that name anywhere below this one, active or not.
    SceneObject* FindChild(std::string_view childName) const;

    /// True for the object itself, too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Keeps the object's position in the world. Null is the top of the scene.
    void SetParent(SceneObject* newParent);

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Whether this object or one above it has `followsWorldClock`.
    bool FollowsWorldClock() const { return followsWorldClock || (parent && parent->FollowsWorldClock()); }

    /// Whether `takesTaps` holds for this object and all above it.
    bool IsTappable() const { return takesTaps && (!parent || parent->IsTappable()); }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Transform LocalTransform() const;
    Transform WorldTransform() const;

    /// Tells each of the object's components; none needs to listen.
    void SendMessage(std::string_view message);

    /// Counts up in order of creation.
    std::uint64_t Serial() const { return serial; }

    std::string name;
    std::string tag;

    Vec3 localPosition{0, 0, 0};
    Vec3 localScale{1, 1, 1};

    /// In degrees. Only z turns the picture; y is the heading by which a character picks its facing.
    Vec3 localRotation{0, 0, 0};

    /// When unset, the parent's, and at the top the interface. An upright object that sets it is sorted by
    /// its own feet, with all below it.
    std::optional<Layer> layer;

    /// How far above the object's origin those feet are.
    float feetOffset = 0;

    /// Nothing below this object is drawn or tapped outside this local rectangle.
    std::optional<Rect> clip;

    /// While false, the items below this object swallow taps without answering.
    bool takesTaps = true;

    /// Its animators and particles, and those of all below it, advance by the world's clock, which stops
    /// while the game is paused, rather than by plain time.
    bool followsWorldClock = false;

private:
    friend class World;

    SceneObject(std::string name, SceneObject* parent);

    template <class T>
    static T* As(Component& component) {
        return component.IsDestroyed() ? nullptr : dynamic_cast<T*>(&component);
    }

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    std::vector<Component*> ComponentsBelow() const;
    void CollectComponents(std::vector<Component*>& found) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);

    SceneObject* parent;
    std::uint64_t serial;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool active = true;
    bool activeInHierarchy = false;
    bool heldBack = false;  // While it is being built, and once it is being destroyed.
};

}  // namespace hearthward
