#pragma once

#include "engine/scene/scene_loader.h"

namespace hearthward {

/// "Game_temp": the scene in which the player's current level is played.
SceneDefinition LevelScene();

/// For the loading scene: the managers and the camera that bake a level's decorations into one picture.
/// `BackTextureManager::I().StartCreatingTexture()` starts the bake.
void AddBackdropBaker(SceneObject& root);

}  // namespace hearthward
