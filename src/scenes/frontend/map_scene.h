#pragma once

#include "engine/scene/scene_loader.h"
#include "frontend/map/next_meta_map_button.h"
#include "scenes/game.h"

namespace hearthward {

/// "MetaMap" or "SecondaryMetaMap".
SceneDefinition MapScene(CurrentScene which, const GameOptions& options);

}  // namespace hearthward
