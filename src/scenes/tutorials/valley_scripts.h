#pragma once

// The tutorials of the Green Valley. The ids that they point at are pinned in the levels' sources.

namespace hearthward {

class SceneObject;

void FirstStepsScript(SceneObject& root);

}  // namespace hearthward
