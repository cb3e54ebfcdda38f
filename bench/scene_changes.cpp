// The longest frame at each change of scene, in the real window, as the player goes from the splash through
// the menu, a comic and the map into level 1, restarts it and goes back by the map to the menu. It needs a
// display; SDL_RENDER_DRIVER picks the renderer, and HEARTHWARD_RUNS the number of runs (5 when not set), of
// which each figure is the median. A frame is timed from the end of its wait to the start of the next one's.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/player.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "playtest/level_player.h"
#include "playtest/pointer.h"
#include "playtest/scratch_folder.h"
#include "scenes/game.h"

namespace hearthward {
namespace {

using Clock = std::chrono::steady_clock;

// A change is charged with the frames from a little before the new scene takes over until it has been seen
// for half a second: what is set up on its first draws belongs to it too.
constexpr int kFramesBefore = 3;
constexpr int kFramesAfter = 30;

constexpr float kPatience = 30;

/// The real window and sound, the headless platform's input, the real clock, and a stopwatch on each frame.
class TimedPlatform final : public Platform {
public:
    explicit TimedPlatform(const std::string& saveFolder)
        : real(CreateSdlPlatform({.title = "Hearthward",
                                  .dataFolder = ProgramFolder() + "/assets",
                                  .persistentFolder = saveFolder})),
          input(real->Info()) {}

    const PlatformInfo& Info() const override { return real->Info(); }
    Graphics& GetGraphics() override { return real->GetGraphics(); }
    Audio& GetAudio() override { return real->GetAudio(); }
    void SetTargetFrameRate(int framesPerSecond) override { real->SetTargetFrameRate(framesPerSecond); }
    std::vector<InputEvent> PollInput() override { return input.PollInput(); }
    bool IsVisible() const override { return true; }
    void SetFullscreen(bool) override {}
    void SetCursor(const Image*) override {}
    void KeepScreenAwake() override {}
    void OpenUrl(const std::string&) override {}

    double WaitForFrame() override {
        const Clock::time_point end = Clock::now();
        if (hasStarted)
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        const double seconds = real->WaitForFrame();
        start = Clock::now();
        hasStarted = true;
        return seconds;
    }

    std::unique_ptr<Platform> real;
    HeadlessPlatform input;
    std::vector<double> milliseconds;  ///< Of each frame done.

private:
    Clock::time_point start;
    bool hasStarted = false;
};

/// One game from its start, with the scene of each frame noted.
class Sitting {
public:
    Sitting() {
        pointer.onFrame = [this] { NoteScene(); };
    }

    /// False, with the reason in the log, if the way was barred somewhere.
    bool Walk() {
        StartGame({});
        if (!Reach("MainMenu") || !Press("PlayButton") || !Reach("Comics01")) return false;
        // Each page is read for a while, so that turning it is not counted with the comic's start.
        while (GetScenes().ActiveScene() == "Comics01") {
            pointer.Wait(1);
            if (!pointer.PressButton("NextButton", 5)) break;
        }
        if (!Reach("MetaMap")) return false;
        Player::I().SetTutorialEnabled(false);
        if (!Press("PlayButton") || !Reach("Game_temp") || !LevelPlayer::Begin(pointer)) return false;
        if (!Press("PauseButton") || !Press("RestartButton") || !Press("YesButton")) return false;
        pointer.Wait(1);
        if (!LevelPlayer::Begin(pointer)) return false;
        if (!Press("PauseButton") || !Press("MapButton") || !Press("YesButton") || !Reach("MetaMap"))
            return false;
        if (!Press("MenuButton") || !Reach("MainMenu")) return false;
        pointer.Wait(1);
        return true;
    }

    /// The longest frame at each change, in order, named by the scenes on either side.
    std::vector<std::pair<std::string, double>> Changes() const {
        std::vector<std::pair<std::string, double>> changes;
        const std::vector<double>& times = platform.milliseconds;
        for (std::size_t frame = 1; frame < std::min(scenes.size(), times.size()); ++frame) {
            if (!changed[frame]) continue;
            const std::size_t first = frame > kFramesBefore ? frame - kFramesBefore : 0;
            const std::size_t last = std::min(times.size(), frame + kFramesAfter + 1);
            const double longest = *std::max_element(times.begin() + first, times.begin() + last);
            changes.emplace_back(fmt::format("{} to {}", scenes[frame - 1], scenes[frame]), longest);
        }
        return changes;
    }

private:
    bool Reach(const std::string& scene) {
        if (pointer.WaitUntil([&] { return GetScenes().ActiveScene() == scene; }, kPatience)) return true;
        LogError("The way stops in {}: {} never begins", GetScenes().ActiveScene(), scene);
        return false;
    }

    bool Press(const std::string& button) {
        if (pointer.PressButton(button, kPatience)) return true;
        LogError("The way stops in {}: there is no {}", GetScenes().ActiveScene(), button);
        return false;
    }

    /// A scene that begins again, as a level does on a restart, is known by its new objects.
    void NoteScene() {
        const std::vector<SceneObject*> objects = GetWorld().SceneRoot().Children();
        const bool isNew = !firstObject || scenes.empty() || scenes.back() != GetScenes().ActiveScene();
        if (isNew && !objects.empty()) firstObject = *objects.front();
        changed.push_back(isNew);
        scenes.push_back(GetScenes().ActiveScene());
    }

    ScratchFolder saves;
    TimedPlatform platform{saves.Path()};
    Engine engine{platform};
    Pointer pointer{engine, platform.input};
    std::vector<std::string> scenes;  ///< Of each frame done.
    std::vector<bool> changed;        ///< Whether a new scene began in that frame.
    Ref<SceneObject> firstObject;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void ChangeScenes(benchmark::State& state) {
    SetLogLevel(LogLevel::Warning);
    setenv("SDL_RENDER_VSYNC", "0", 1);  // Waiting for the display is not a cost.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    const char* chosen = std::getenv("HEARTHWARD_RUNS");
    const int runs = std::max(1, chosen ? std::atoi(chosen) : 5);

    for ([[maybe_unused]] auto iteration : state) {
        std::vector<std::string> names;
        std::vector<std::vector<double>> longest;
        for (int run = 0; run < runs; ++run) {
            Sitting sitting;
            if (!sitting.Walk()) {
                state.SkipWithError("the way through the game is barred");
                return;
            }
            const auto changes = sitting.Changes();
            for (std::size_t at = 0; at < changes.size(); ++at) {
                if (names.size() <= at) {
                    names.push_back(changes[at].first);
                    longest.emplace_back();
                }
                longest[at].push_back(changes[at].second);
            }
        }
        fmt::print("{:<28} {:>10} {:>10} {:>10}\n", "longest frame, ms", "median", "least", "most");
        for (std::size_t at = 0; at < names.size(); ++at) {
            fmt::print("{:<28} {:>10.1f} {:>10.1f} {:>10.1f}\n", names[at], Median(longest[at]),
                       std::ranges::min(longest[at]), std::ranges::max(longest[at]));
            state.counters[fmt::format("{:02}_{}", at + 1, names[at])] = Median(longest[at]);
        }
    }
}

BENCHMARK(ChangeScenes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace hearthward
