#pragma once

#include "engine/core/math.h"

namespace hearthward {

class AchievementElement;
class SceneObject;
class zvWindowManager;

/// "AchievementsPanel", with every trophy of the edition. It brings the scene's description pop-up.
void AddTrophiesWindow(zvWindowManager& manager);

/// A trophy that shows its description while it is pressed. At scale 1 it is about 200 units across.
AchievementElement& AddTrophyIcon(SceneObject& parent, Vec2 position, float scale);

/// The pop-up that a pressed trophy shows, in front of every window. A scene needs one.
void AddTrophyDescription(SceneObject& parent);

}  // namespace hearthward
