/*
 * Applies one on/off flag to different kinds of target: the visit picks the overload for the
 * reference held, and the component overload tells particle systems apart at run time.
 */
#include "objects/animation/toggled.h"

#include "engine/drawing/particles.h"

namespace hearthward {
namespace {

void Toggle(SceneObject* object, bool isEnabled) {
    if (object) object->SetActive(isEnabled);
}

void Toggle(Component* component, bool isEnabled) {
    auto* particles = dynamic_cast<ParticleSystem*>(component);
    // A cast of null gives null, so an empty reference lands here as well and needs its own test.
    if (!particles) {
        if (component) component->SetEnabled(isEnabled);
    } else if (isEnabled) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

}  // namespace

void ToggleObject(const Toggled& obj, bool isEnabled) {
    std::visit([isEnabled](const auto& target) { Toggle(target.Get(), isEnabled); }, obj);
}

void ToggleObjects(const std::vector<Toggled>& objects, bool isEnabled) {
    for (const Toggled& obj : objects) ToggleObject(obj, isEnabled);
}

}  // namespace hearthward
