// How much of the processor the game takes in a real window: at the main menu once it has settled, in level 1
// paused with its window at rest, and while the playtester plays levels 1 and 60. It needs a display;
// SDL_RENDER_DRIVER picks the renderer, and without it the game picks its own. The playtester's thinking is
// not counted, since a player does it in his head.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "data/player.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "playtest/level_player.h"
#include "playtest/scratch_folder.h"
#include "scenes/game.h"
#include "window_platform.h"

namespace hearthward {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kSettleSeconds = 5;
constexpr float kMeasuredSeconds = 20;

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

/// The processor time of the whole process, all its threads.
double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Notes the processor time that the playtester spends between frames.
class WatchedPlatform final : public WindowPlatform {
public:
    using WindowPlatform::WindowPlatform;

    double WaitForFrame() override {
        thinking += ThreadSeconds() - frameEnd;
        return real->WaitForFrame();
    }

    void EndFrame() { frameEnd = ThreadSeconds(); }

    double thinking = 0;

private:
    double frameEnd = ThreadSeconds();
};

/// One game, from the menu to levels 1 and 60.
class Sitting {
public:
    explicit Sitting(benchmark::State& state) : figures(state.counters) {
        pointer.onFrame = [this] { platform.EndFrame(); };
    }

    /// The share of a core that the game took while `stretch` ran.
    double CoresDuring(const std::function<void()>& stretch) {
        const double processBefore = ProcessSeconds();
        const double thinkingBefore = platform.thinking;
        const Clock::time_point start = Clock::now();
        stretch();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        return (ProcessSeconds() - processBefore - (platform.thinking - thinkingBefore)) / wall;
    }

    void AtTheMenu() {
        StartGame({});
        pointer.WaitUntil([] { return Pointer::FindButton("PlayButton") != nullptr; }, 30);
        pointer.Wait(kSettleSeconds);
        figures["menu_cores"] = CoresDuring([&] { pointer.Wait(kMeasuredSeconds); });
    }

    void EnterLevel(int level) {
        Player::I().SetTutorialEnabled(false);
        Player::I().SetCurrentLevel(level);
        Player::I().SetNextScene("Game_temp");
        GetScenes().Load("Loader");
        pointer.WaitUntil([] { return GetScenes().ActiveScene() == "Game_temp"; }, 60);
        LevelPlayer::Begin(pointer);
    }

    void PausedInLevel1() {
        EnterLevel(1);
        pointer.PressButton("PauseButton");
        pointer.Wait(kSettleSeconds);
        figures["paused_cores"] = CoresDuring([&] { pointer.Wait(kMeasuredSeconds); });
        pointer.PressButton("ContinueButton");
    }

    void InPlay(int level, const std::string& figure) {
        if (level != 1) EnterLevel(level);
        figures[figure] = CoresDuring([&] { LevelPlayer(pointer, {.playFor = kMeasuredSeconds}).Play(); });
    }

private:
    benchmark::UserCounters& figures;
    ScratchFolder saves;
    WatchedPlatform platform{saves.Path()};
    Engine engine{platform};
    Pointer pointer{engine, platform.input};
};

void RestAndPlayInAWindow(benchmark::State& state) {
    SetLogLevel(LogLevel::Warning);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    for ([[maybe_unused]] auto iteration : state) {
        Sitting sitting(state);
        sitting.AtTheMenu();
        sitting.PausedInLevel1();
        sitting.InPlay(1, "level1_cores");
        sitting.InPlay(60, "level60_cores");
    }
}

BENCHMARK(RestAndPlayInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace hearthward
