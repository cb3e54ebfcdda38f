#pragma once

namespace hearthward {

class SceneObject;

/// All of a level that only shows: its ground, water, decorations, mist and air.
void AddBackdrop(SceneObject& root);

}  // namespace hearthward
