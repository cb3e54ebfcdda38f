#include "scenes/game.h"

#include "engine/engine.h"
#include "engine/scene/scene_loader.h"

namespace hearthward {

void RegisterScenes(const GameOptions& /*options*/) {}

void StartGame(const GameOptions& options) {
    RegisterScenes(options);
    GetScenes().Load("Splash");
}

}  // namespace hearthward
