#pragma once

#include "engine/scene/scene_loader.h"

namespace hearthward {

/// "Loader": the loading screen.
SceneDefinition LoaderScene();

}  // namespace hearthward
