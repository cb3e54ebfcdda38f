#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "data/player.h"
#include "engine/scene/scene_loader.h"
#include "framework/app_timer.h"
#include "platform/sdl/sdl_platform.h"
#include "scenes/game.h"
#include "simulation/game_logic_manager.h"
#include "simulation/level_data_manager.h"
#include "simulation/objects_manager.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

double ResidentMebibytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

using Memory = EngineTest;

// It takes minutes, so it runs only on request: test_scenes --gtest_also_run_disabled_tests, in a release
// build, since the sanitizers hold on to what is freed.
TEST_F(Memory, DISABLED_StaysLevelOverTwoHundredLoadsAndRestarts) {
    constexpr int kLoads = 200;
    constexpr int kLevels[] = {1, 13, 22, 36, 55};
    constexpr int kLoadsPerRound = 2 * std::size(kLevels);
    constexpr std::size_t kFramesPerLoad = 10;

    // The real platform, for the sake of its textures, sounds and loading threads.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine.reset();
    const auto window = CreateSdlPlatform(
        {.title = "Test", .dataFolder = info.dataFolder, .persistentFolder = info.persistentFolder});
    Engine game(*window);
    StartGame({});
    game.RunFrame();

    // Each level is loaded and then restarted, and the same level is on show whenever memory is measured.
    std::vector<double> afterRound;
    for (int load = 0; load < kLoads; ++load) {
        Player::I().SetCurrentLevel(kLevels[load % kLoadsPerRound / 2]);
        GetScenes().Load("Game_temp");
        game.RunFrame();
        ASSERT_TRUE(LevelDataManager::I().IsLoaded());
        AppTimer::I().SetGameTimeScale(1);
        for (std::size_t frame = 0; frame < kFramesPerLoad; ++frame) {
            const auto& objects = ObjectsManager::I().ObjectsList();
            GameLogicManager::I().SelectObject(objects[frame % objects.size()]);
            game.RunFrame();
        }
        if ((load + 1) % kLoadsPerRound == 0) {
            afterRound.push_back(ResidentMebibytes());
            fmt::print("{} loads: {:.1f} MiB\n", load + 1, afterRound.back());
        }
    }
    EXPECT_LT(afterRound.back(), afterRound.front() * 1.05);
}

}  // namespace
}  // namespace hearthward
