#pragma once

namespace hearthward {

class SceneObject;
class zvWindowManager;

/// The level's window manager with all its windows.
zvWindowManager& AddLevelWindows(SceneObject& parent);

}  // namespace hearthward
