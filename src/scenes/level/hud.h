#pragma once

namespace hearthward {

class GameGUIManager;
class SceneObject;

/// The strips along the top and the bottom of the screen, which wait outside it until `gui` slides them in.
void AddHud(SceneObject& parent, GameGUIManager& gui);

/// The trophy manager with its banner.
void AddTrophyBanner(SceneObject& parent);

}  // namespace hearthward
