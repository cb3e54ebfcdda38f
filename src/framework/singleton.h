#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/per_engine.h"
#include "engine/scene/scene.h"

namespace hearthward {

/// A class's name as it is written in the code, without its namespace.
std::string ClassName(const std::type_info& type);

/// What the two kinds of manager share: one live instance of `T`, found in the scene or made on first use.
template <class T>
class SingletonBehaviour : public Component {
public:
    static T& I() { return Instance(); }

    static T& Instance() {
        T* instance = slot;
        return instance ? *instance : Load();
    }

    static void SetInstance(T* instance) { slot = instance; }

    /// True while there is a live instance. Unlike the accessors it never makes one, so code that runs while
    /// a scene is torn down asks this first.
    static bool Inited() { return slot != nullptr; }

    static void Init() { Instance(); }

    static T& Load() {
        T* found = Find<T>();
        if (!found) found = &CreateObject(ClassName(typeid(T))).template Add<T>();

        // Another component's set-up may be asking before the engine has come to this one.
        static_cast<SingletonBehaviour*>(found)->Awake();
        return *found;
    }

protected:
    virtual void DoAwake() {}
    virtual void DoDestroy() {}

    void Awake() override {
        if (std::exchange(awaken, true)) return;
        if (slot && slot != this) {
            Destroy(Object());
            return;
        }
        slot = static_cast<T*>(this);
        OnRegistered();
        DoAwake();
    }

    virtual void OnRegistered() {}

    // A handle empties by itself when the engine is torn down, so this static needs no resetting.
    static inline Ref<T> slot;

private:
    bool awaken = false;
};

/// A manager that belongs to one scene and dies with it.
template <class T>
class zvLocalSingletonBehaviour : public SingletonBehaviour<T> {
protected:
    void OnDestroy() override {
        if (this->slot != this) return;
        this->slot = nullptr;
        this->DoDestroy();
    }
};

/// A manager that survives every change of scene. It stays registered while the application ends, so that
/// the accessors never make a second one.
template <class T>
class zvGlobalSingletonBehaviour : public SingletonBehaviour<T> {
protected:
    void OnRegistered() final { KeepAcrossScenes(this->Object()); }

    void OnDestroy() final {
        if (this->slot == this) this->DoDestroy();
    }
};

}  // namespace hearthward
