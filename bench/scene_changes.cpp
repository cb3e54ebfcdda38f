// The longest frame at each change of scene, in the real window, as the player goes from the splash through
// the menu, a comic and the map into level 1, restarts it and goes back by the map to the menu. It needs a
// display; SDL_RENDER_DRIVER picks the renderer, and HEARTHWARD_RUNS the number of runs (5 when not set), of
// which each figure is the median. A frame is timed from the end of its wait to the start of the next one's.
// The last column is the longest frame from half a second after the change until the next one, such as the
// loading screen's bake of a level's backdrop or a comic's turn of a page.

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
#include "playtest/level_player.h"
#include "playtest/pointer.h"
#include "playtest/scratch_folder.h"
#include "scenes/game.h"
#include "window_platform.h"

namespace hearthward {
namespace {

using Clock = std::chrono::steady_clock;

// A change is charged with the frames from a little before the new scene takes over until it has been seen
// for half a second: what is set up on its first draws belongs to it too.
constexpr std::size_t kFramesBefore = 3;
constexpr std::size_t kFramesAfter = 30;

constexpr float kPatience = 30;

struct Change {
    std::string name;
    double atChange = 0;    ///< The longest frame, in milliseconds.
    double afterwards = 0;  ///< The longest frame from then until the next change.
};

/// The real window and sound, the playtester's input, the real clock, and a stopwatch on each frame.
class TimedPlatform final : public WindowPlatform {
public:
    using WindowPlatform::WindowPlatform;

    double WaitForFrame() override {
        const Clock::time_point end = Clock::now();
        if (hasStarted)
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        const double seconds = real->WaitForFrame();
        start = Clock::now();
        hasStarted = true;
        return seconds;
    }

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

    /// Each change in order, named by the scenes on either side.
    std::vector<Change> Changes() const {
        const std::vector<double>& times = platform.milliseconds;
        const std::size_t frames = std::min(scenes.size(), times.size());
        std::vector<std::size_t> starts;
        for (std::size_t frame = 1; frame < frames; ++frame) {
            if (changed[frame]) starts.push_back(frame);
        }
        const auto longest = [&](std::size_t first, std::size_t last) {
            last = std::min(last, frames);
            return first < last ? *std::max_element(times.begin() + first, times.begin() + last) : 0;
        };
        std::vector<Change> changes;
        for (std::size_t at = 0; at < starts.size(); ++at) {
            const std::size_t frame = starts[at];
            const std::size_t settled = frame + kFramesAfter + 1;
            const std::size_t next = at + 1 < starts.size() ? starts[at + 1] - kFramesBefore : frames;
            changes.push_back({.name = fmt::format("{} to {}", scenes[frame - 1], scenes[frame]),
                               .atChange = longest(frame - std::min(frame, kFramesBefore), settled),
                               .afterwards = longest(settled, next)});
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
        std::vector<std::vector<double>> atChange;
        std::vector<std::vector<double>> afterwards;
        for (int run = 0; run < runs; ++run) {
            Sitting sitting;
            if (!sitting.Walk()) {
                state.SkipWithError("the way through the game is barred");
                return;
            }
            const std::vector<Change> changes = sitting.Changes();
            for (std::size_t at = 0; at < changes.size(); ++at) {
                if (names.size() <= at) {
                    names.push_back(changes[at].name);
                    atChange.emplace_back();
                    afterwards.emplace_back();
                }
                atChange[at].push_back(changes[at].atChange);
                afterwards[at].push_back(changes[at].afterwards);
            }
        }
        fmt::print("{:<26} {:>8} {:>8} {:>8} {:>14}\n", "longest frame, ms", "median", "least", "most",
                   "then, median");
        for (std::size_t at = 0; at < names.size(); ++at) {
            fmt::print("{:<26} {:>8.1f} {:>8.1f} {:>8.1f} {:>14.1f}\n", names[at], Median(atChange[at]),
                       std::ranges::min(atChange[at]), std::ranges::max(atChange[at]),
                       Median(afterwards[at]));
            state.counters[fmt::format("{:02}_{}", at + 1, names[at])] = Median(atChange[at]);
        }
    }
}

BENCHMARK(ChangeScenes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace hearthward
