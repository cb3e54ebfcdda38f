#include "scenes/game.h"

#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/walker_templates.h"

namespace hearthward {

void RegisterScenes(const GameOptions& /*options*/) {
    GetScenes().AddScene("Game_temp", LevelScene());
    RegisterDarknessTemplates();
}

void StartGame(const GameOptions& options) {
    RegisterScenes(options);
    GetScenes().Load("Splash");
}

}  // namespace hearthward
