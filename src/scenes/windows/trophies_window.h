#pragma once

namespace hearthward {

class SceneObject;
class zvWindow;

/// The window "AchievementsPanel" with every trophy, for the list of a window manager. It brings its own
/// description pop-up.
zvWindow& AddTrophiesWindow(SceneObject& parent);

}  // namespace hearthward
