/*
 * Fills the scene loader with the game's scenes and the darkness templates, then loads "Splash" by
 * the name it was registered under, so registration has to come first. The options are passed in
 * here, while the scenes are being defined.
 */
#include "scenes/game.h"

#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "frontend/map/next_meta_map_button.h"
#include "scenes/frontend/comic_scenes.h"
#include "scenes/frontend/loader_scene.h"
#include "scenes/frontend/map_scene.h"
#include "scenes/frontend/menu_scene.h"
#include "scenes/frontend/splash_scene.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/walker_templates.h"

namespace hearthward {

void RegisterScenes(const GameOptions& options) {
    SceneLoader& scenes = GetScenes();
    scenes.AddScene("Splash", SplashScene(options));
    scenes.AddScene("Loader", LoaderScene());
    scenes.AddScene("MainMenu", MenuScene(options));
    // Both maps come from one builder, and the CurrentScene value tells them apart.
    scenes.AddScene("MetaMap", MapScene(CurrentScene::MetaMap, options));
    scenes.AddScene("SecondaryMetaMap", MapScene(CurrentScene::SecondaryMetaMap, options));
    RegisterComicScenes(scenes);
    scenes.AddScene("Game_temp", LevelScene());
    RegisterDarknessTemplates();
}

void StartGame(const GameOptions& options) {
    RegisterScenes(options);
    GetScenes().Load("Splash");
}

}  // namespace hearthward
