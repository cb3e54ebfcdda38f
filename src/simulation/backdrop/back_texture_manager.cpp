#include "simulation/backdrop/back_texture_manager.h"

#include "data/level_parser.h"
#include "data/player.h"
#include "engine/assets/local_file.h"
#include "engine/drawing/camera.h"
#include "framework/app_timer.h"
#include "simulation/backdrop/background_render_texture.h"
#include "simulation/backdrop/environment_manager.h"

namespace hearthward {
namespace {

/// Keeps the bake's long frame out of the loading screen's fade.
constexpr float kSecondsBeforeRender = 1;

}  // namespace

void BackTextureManager::StartCreatingTexture() {
    StartRoutine(CreateTexture());
}

Routine BackTextureManager::CreateTexture() {
    AppTimer::I().SetGameTimeScale(0);
    LocalFile file = LocalFile::InData(LevelFilePath(Player::I().CurrentLevel()));
    co_await file.Read();

    // A missing file is the level loader's to report.
    if (file.Contents()) LoadLevel(*file.Contents());
    co_await Seconds{kSecondsBeforeRender};
    co_await EndOfFrame{};
    Render();
}

void BackTextureManager::LoadLevel(std::string_view json) {
    // The level loader reads the same file right after, and names what is wrong with it.
    if (const auto level = ParseLevelQuietly(json))
        EnvironmentManager::I().LoadData(level->env_objects, level->start_condition.snow);
}

void BackTextureManager::BakeNow(const LDLevel& level) {
    EnvironmentManager::I().LoadData(level.env_objects, level.start_condition.snow);
    Render();
}

void BackTextureManager::Render() {
    BackgroundRenderTexture& texture = BackgroundRenderTexture::I();
    backTextureCamera->RenderTo(texture.backRTexture);
    texture.bakedLevel = Player::I().CurrentLevel();
    EnvironmentManager::I().ClearAll();
}

}  // namespace hearthward
