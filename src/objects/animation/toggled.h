#pragma once

#include <variant>
#include <vector>

#include "engine/scene/scene_object.h"

namespace hearthward {

/// Something that an animation switches: an object is activated, a particle system played, and any other
/// component enabled.
using Toggled = std::variant<Ref<SceneObject>, Ref<Component>>;

void ToggleObject(const Toggled& obj, bool isEnabled);
void ToggleObjects(const std::vector<Toggled>& objects, bool isEnabled);

}  // namespace hearthward
