#pragma once

#include <string>

namespace hearthward {

class SceneObject;

/// An arrow that hops on its tip, which is the parent's origin.
void AddBobbingArrow(SceneObject& parent, const std::string& sprite);
void AddPulsingRing(SceneObject& parent);

}  // namespace hearthward
