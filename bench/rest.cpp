// How much of the processor the game takes in a real window: at the main menu once it has settled, in level 1
// paused with its window at rest, while the playtester plays levels 1 and 60, and in level 60 left alone
// after that; and the memory that the game holds at the menu. It needs a display; SDL_RENDER_DRIVER picks
// the renderer, and without it the game picks its own. The playtester's thinking is not counted, since a
// player does it in his head. Where HEARTHWARD_PEER names another game's command, it is run in a window of
// the same size first, and its share is given as well.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
constexpr float kPeerSettleSeconds = 10;  // Its loading too.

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

/// A line of /proc/self/status, such as "VmRSS", in MiB, or the number of threads.
double StatusFigure(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(key + ":")) continue;
        const double value = std::stod(line.substr(key.size() + 1));
        return key == "Threads" ? value : value / 1024;  // Given in kB.
    }
    return 0;
}

/// The processor time of another process so far, all its threads, as ps gives it.
double ProcessSeconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the name, which may hold spaces, from the third on: utime and stime are the 14th and
    // 15th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    if (values.size() < 13) return 0;
    return (std::stod(values[11]) + std::stod(values[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The share of a core that the command takes, run through the shell, once it has settled at its start;
/// nothing when it has ended by itself before that.
std::optional<double> PeerCores(const std::string& command) {
    // The shell runs the command in its own place, so that its pid is the command's.
    const std::string exec = "exec " + command;
    const char* const arguments[] = {"sh", "-c", exec.c_str(), nullptr};
    pid_t peer = 0;
    if (posix_spawn(&peer, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0)
        return std::nullopt;
    std::this_thread::sleep_for(std::chrono::duration<double>(kPeerSettleSeconds));
    const double before = ProcessSeconds(peer);
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasuredSeconds));
    const double cores = (ProcessSeconds(peer) - before) / kMeasuredSeconds;
    const bool hasEnded = waitpid(peer, nullptr, WNOHANG) == peer;
    if (!hasEnded) {
        kill(peer, SIGTERM);
        waitpid(peer, nullptr, 0);
    }
    if (hasEnded || before == 0) return std::nullopt;
    return cores;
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
        pointer.onFrame = [this] {
            platform.EndFrame();
            ++frames;
        };
    }

    /// Gives the share of a core that the game took while `stretch` ran, as `name`_cores, and the frames
    /// that it ran a second, as `name`_fps: the playtester's thinking can make them fewer than 60.
    void Measure(const std::string& name, const std::function<void()>& stretch) {
        const double processBefore = ProcessSeconds();
        const double thinkingBefore = platform.thinking;
        const long framesBefore = frames;
        const Clock::time_point start = Clock::now();
        stretch();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        figures[name + "_cores"] =
            (ProcessSeconds() - processBefore - (platform.thinking - thinkingBefore)) / wall;
        figures[name + "_fps"] = static_cast<double>(frames - framesBefore) / wall;
    }

    void AtTheMenu() {
        StartGame({});
        pointer.WaitUntil([] { return Pointer::FindButton("PlayButton") != nullptr; }, 30);
        pointer.Wait(kSettleSeconds);
        Measure("menu", [&] { pointer.Wait(kMeasuredSeconds); });
        figures["menu_MiB"] = StatusFigure("VmRSS");
        figures["menu_top_MiB"] = StatusFigure("VmHWM");
        figures["menu_threads"] = StatusFigure("Threads");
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
        Measure("paused", [&] { pointer.Wait(kMeasuredSeconds); });
        pointer.PressButton("ContinueButton");
    }

    void InPlay(int level, const std::string& name) {
        if (level != 1) EnterLevel(level);
        Measure(name, [&] { LevelPlayer(pointer, {.playFor = kMeasuredSeconds}).Play(); });
    }

    /// The level goes on, with nobody to tap.
    void LeftAlone(const std::string& name) {
        pointer.Wait(kSettleSeconds);
        Measure(name, [&] { pointer.Wait(kMeasuredSeconds); });
    }

private:
    long frames = 0;
    benchmark::UserCounters& figures;
    ScratchFolder saves;
    WatchedPlatform platform{saves.Path()};
    Engine engine{platform};
    Pointer pointer{engine, platform.input};
};

void RestAndPlayInAWindow(benchmark::State& state) {
    SetLogLevel(LogLevel::Warning);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    const char* const peer = std::getenv("HEARTHWARD_PEER");
    for ([[maybe_unused]] auto iteration : state) {
        if (const auto cores = peer ? PeerCores(peer) : std::nullopt)
            state.counters["peer_menu_cores"] = *cores;
        Sitting sitting(state);
        sitting.AtTheMenu();
        sitting.PausedInLevel1();
        sitting.InPlay(1, "level1");
        sitting.InPlay(60, "level60");
        sitting.LeftAlone("level60_alone");
    }
}

BENCHMARK(RestAndPlayInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace hearthward
