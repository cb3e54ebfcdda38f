#pragma once

#include "engine/scene/scene_loader.h"
#include "scenes/game.h"

namespace hearthward {

/// The first scene. It also brings the managers that last for the whole run.
SceneDefinition SplashScene(const GameOptions& options);

}  // namespace hearthward
