#pragma once

#include "engine/scene/scene_loader.h"

namespace hearthward {

class Background;

/// "Game_temp": the scene in which the player's current level is played.
SceneDefinition LevelScene();

/// For the loading scene: the managers and the camera that bake a level's decorations and air into one
/// picture. `BackTextureManager::I().StartCreatingTexture()` starts the bake.
Background& AddBackdropBaker(SceneObject& root);

}  // namespace hearthward
