#pragma once

namespace hearthward {

class SceneObject;

/// Adds the tutorials' manager and the mission arrows to a level scene that has its interface.
void AddTutorials(SceneObject& root);

}  // namespace hearthward
