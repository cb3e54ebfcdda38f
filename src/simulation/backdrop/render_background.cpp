/*
 * Awake subscribes to the start of the level, and only then does the quad get its picture, after a
 * bake if the texture holds another level.
 */
#include "simulation/backdrop/render_background.h"

#include "engine/drawing/sprite.h"
#include "simulation/backdrop/back_texture_manager.h"
#include "simulation/backdrop/background_render_texture.h"
#include "simulation/game_logic_manager.h"
#include "simulation/level_data_manager.h"

namespace hearthward {

void RenderBackground::Awake() {
    GameLogicManager::I().event_levelStarted.Add(Bind(this, &RenderBackground::Show));
}

void RenderBackground::Show(int level) {
    const BackgroundRenderTexture& texture = BackgroundRenderTexture::I();
    // This comes before the texture is read below, so the quad gets what the bake leaves there.
    if (texture.bakedLevel != level) BackTextureManager::I().BakeNow(LevelDataManager::I().LevelData());
    quad->blend = BlendMode::Premultiplied;
    quad->SetFrame(texture.backRTexture);
}

}  // namespace hearthward
