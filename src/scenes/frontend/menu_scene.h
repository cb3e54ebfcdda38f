#pragma once

#include "engine/scene/scene_loader.h"
#include "scenes/game.h"

namespace hearthward {

/// "MainMenu".
SceneDefinition MenuScene(const GameOptions& options);

}  // namespace hearthward
