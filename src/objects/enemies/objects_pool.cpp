/*
 * Keeps spare claws and gremlins on two shelves, so that a body can serve for many appearances.
 * Put switches a body off and stores it, and Take switches one on and hands it out, building it
 * from the template if the shelf is empty. The static functions choose the shelf and the template,
 * and reach the shared shelves through PerEngine.
 */
#include "objects/enemies/objects_pool.h"

#include <vector>

#include "engine/core/per_engine.h"
#include "engine/scene/scene.h"
#include "objects/base_moveable_object.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

/// The bodies of one kind.
class Shelf {
public:
    void Put(SceneObject& body) {
        body.Get<BaseMoveableObject>()->Disable();
        body.SetActive(false);
        bodies.emplace_back(body);
    }

    SceneObject& Take(const Template& source, const std::string& eventName) {
        // A ref whose body has gone reads as null and must be dropped before back() is
        // dereferenced.
        std::erase(bodies, nullptr);
        // A new body passes through Put as well, so it starts from the same disabled state as a
        // returned one.
        if (bodies.empty()) Put(Instantiate(source));
        SceneObject& body = *bodies.back();
        bodies.pop_back();
        body.SetActive(true);
        // The body has left the shelf by now, so a listener that takes another gets a different
        // one.
        event_taken.Raise(eventName);
        return body;
    }

    void Clear() { bodies.clear(); }

    Event<const std::string&> event_taken;

private:
    std::vector<Ref<SceneObject>> bodies;
};

struct Shelves {
    Shelf claws;
    Shelf gremlins;
};

Shelf& Claws() {
    return PerEngine<Shelves>().claws;
}

Shelf& Gremlins() {
    return PerEngine<Shelves>().gremlins;
}

}  // namespace

Event<const std::string&>& ZqObjectsPool::ClawActivate() {
    return Claws().event_taken;
}

// The lizard of this name is the gremlin.
Event<const std::string&>& ZqObjectsPool::LizardActivate() {
    return Gremlins().event_taken;
}

void ZqObjectsPool::AddClaw() {
    Claws().Put(Instantiate(ObjectsManager::I().template_claw));
}

void ZqObjectsPool::AddGremlin() {
    Gremlins().Put(Instantiate(ObjectsManager::I().template_gremlin));
}

SceneObject& ZqObjectsPool::GetClaw() {
    return Claws().Take(ObjectsManager::I().template_claw, "ClawActivation");
}

SceneObject& ZqObjectsPool::GetGremlin() {
    return Gremlins().Take(ObjectsManager::I().template_gremlin, "LizardActivation");
}

void ZqObjectsPool::DestroyClaw(SceneObject& body) {
    Claws().Put(body);
}

void ZqObjectsPool::DestroyGremlin(SceneObject& body) {
    Gremlins().Put(body);
}

void ZqObjectsPool::Clear() {
    Claws().Clear();
    Gremlins().Clear();
}

}  // namespace hearthward
