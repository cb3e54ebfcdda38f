#pragma once

namespace hearthward {

class SceneObject;

/// Everything of a level that is not its map: the HUD, the windows, the pop-ups, the effects and the
/// trophies.
void AddLevelInterface(SceneObject& root);

}  // namespace hearthward
