/*
 * GoToScene stores the target in the player and loads the "Loader" scene, whose routine reads the
 * target back and loads it in the background. The bar is timed and does not follow the real
 * progress.
 */
#include "frontend/loader/loader.h"

#include <utility>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/widgets/bars.h"
#include "simulation/backdrop/back_texture_manager.h"

namespace hearthward {
namespace {

constexpr int kSteps = 90;
// Ninety steps fill the bar to 0.9; the rest waits until the scene is ready.
constexpr float kShareOfAStep = 0.01f;
constexpr float kQuickStepSeconds = 0.001f;
// Ninety of these take about 4.05 seconds, against 0.09 for the quick step.
constexpr float kLevelStepSeconds = 0.045f;
constexpr float kFullBarSeconds = 0.2f;

}  // namespace

Routine Loader::LoadNextScene() {
    progressRender->SetEnabled(false);
    const std::string target = Player::I().NextScene();
    const auto load = GetScenes().LoadInBackground(target);
    const bool isLevel = target == "Game_temp";
    if (isLevel) BackTextureManager::I().StartCreatingTexture();

    const float stepSeconds = isLevel ? kLevelStepSeconds : kQuickStepSeconds;
    for (int step = 1; step <= kSteps; ++step) {
        co_await Seconds{stepSeconds};
        progressRender->SetEnabled(true);
        progress->SetValue(static_cast<float>(step) * kShareOfAStep);
    }
    while (load->progress < SceneLoad::kReady) {
        if (load->isDone) co_return;
        co_await NextFrame{};
    }
    progress->SetValue(1);
    co_await Seconds{kFullBarSeconds};
    // Set last, so that the full bar is seen before the scene may take over.
    load->allowActivation = true;
}

void GoToScene(std::string name) {
    Player::I().SetNextScene(std::move(name));
    GetScenes().Load("Loader");
}

}  // namespace hearthward
