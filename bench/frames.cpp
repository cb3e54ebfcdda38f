// What the real window costs while the playtester plays. It needs a display; SDL_RENDER_DRIVER picks the
// renderer, and HEARTHWARD_LEVEL the level (the one with the most objects when it is not set). With
// HEARTHWARD_LONG_FRAMES set, each frame of play longer than two is printed with what it uploaded, drew into
// a picture, read back or began to play.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <ranges>
#include <string>

#include "data/level_parser.h"
#include "data/player.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "playtest/level_player.h"
#include "playtest/scratch_folder.h"
#include "scenes/game.h"

namespace hearthward {
namespace {

using Clock = std::chrono::steady_clock;

// In play every frame is built, but only one second in twenty reaches the window.
constexpr std::size_t kStretch = 60;
constexpr std::size_t kStretchesPerSample = 20;

constexpr double kLongFrameMilliseconds = 2000.0 / 60;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ResidentMebibytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Frame {
    double milliseconds = 0;
    double ownMilliseconds = 0;  ///< Less the time inside the renderer.
    double drawCalls = 0;
    bool isShown = true;

    /// The first shown after a stretch that was not. The renderer has then sat idle for nineteen seconds, as
    /// it never does in the game, and with OpenGL such a frame took 30 to 110 ms longer than the next; so
    /// it is left out of the frame times.
    bool isAfterIdle = false;

    std::string events;  ///< Noted for HEARTHWARD_LONG_FRAMES.
};

/// The real window and sound, with the headless platform's clock and input, and a stopwatch on each frame.
class MeteredPlatform final : public Platform, private Graphics, private Audio {
public:
    explicit MeteredPlatform(const std::string& saveFolder)
        : real(CreateSdlPlatform({.title = "Hearthward",
                                  .dataFolder = ProgramFolder() + "/assets",
                                  .persistentFolder = saveFolder})),
          input(real->Info()) {}

    const PlatformInfo& Info() const override { return real->Info(); }
    Graphics& GetGraphics() override { return *this; }
    Audio& GetAudio() override { return *this; }
    void SetTargetFrameRate(int) override {}
    std::vector<InputEvent> PollInput() override { return input.PollInput(); }
    bool IsVisible() const override { return true; }
    void SetFullscreen(bool) override {}
    void SetCursor(const Image*) override {}
    void KeepScreenAwake() override {}
    void OpenUrl(const std::string&) override {}

    double WaitForFrame() override {
        if (drawsWhole) ForgetPicture();
        const double seconds = keepsRealTime ? real->WaitForFrame() : input.WaitForFrame();
        const bool wasShown = frames.empty() || frames.back().isShown;
        frame = {.isShown = showsEveryFrame || frames.size() / kStretch % kStretchesPerSample == 0};
        frame.isAfterIdle = frame.isShown && !wasShown;
        frameStart = Clock::now();
        return seconds;
    }

    std::unique_ptr<Platform> real;
    HeadlessPlatform input;
    std::vector<Frame> frames;
    Clock::time_point lastUpload;
    bool keepsRealTime = true;
    bool drawsWhole = false;  ///< Even a frame that shows what the last one showed.
    bool showsEveryFrame = true;
    bool logsLongFrames = false;

private:
    void Timed(const auto& call) {
        if (isOnScreen && !frame.isShown) return;
        const Clock::time_point start = Clock::now();
        call(real->GetGraphics());
        frame.ownMilliseconds -= MillisecondsSince(start);
    }

    void Note(const std::string& event) {
        if (logsLongFrames) frame.events += " " + event;
    }

    glm::ivec2 ScreenSize() const override { return real->GetGraphics().ScreenSize(); }
    std::unique_ptr<Texture> CreateTexture(const Image& image) override {
        lastUpload = Clock::now();
        Note(fmt::format("texture {}x{}", image.width, image.height));
        return real->GetGraphics().CreateTexture(image);
    }
    std::unique_ptr<Texture> CreateRenderTarget(glm::ivec2 size) override {
        return real->GetGraphics().CreateRenderTarget(size);
    }
    Image ReadPixels() override {
        Note("read-back");
        return real->GetGraphics().ReadPixels();
    }

    void UpdateTexture(Texture& texture, glm::ivec2 corner, const Image& patch) override {
        Note(fmt::format("patch {}x{}", patch.width, patch.height));
        real->GetGraphics().UpdateTexture(texture, corner, patch);
    }

    void Begin(Texture* target, Rgba clearColor) override {
        isOnScreen = !target;
        if (target) Note("into-picture");
        Timed([&](Graphics& graphics) { graphics.Begin(target, clearColor); });
    }

    void Draw(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override {
        ++frame.drawCalls;
        Timed([&](Graphics& graphics) { graphics.Draw(texture, blend, vertices, indices); });
    }

    void Present() override {
        Timed([](Graphics& graphics) { graphics.Present(); });
        frame.milliseconds = MillisecondsSince(frameStart);
        frame.ownMilliseconds += frame.milliseconds;
        if (logsLongFrames && frame.milliseconds > kLongFrameMilliseconds) {
            fmt::print(stderr, "frame {}{}: {:.1f} ms, own {:.1f} ms, {} calls;{}\n", frames.size(),
                       frame.isAfterIdle ? " (after idling)" : "", frame.milliseconds, frame.ownMilliseconds,
                       frame.drawCalls, frame.events);
        }
        frames.push_back(std::move(frame));
    }

    std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) override {
        Note(fmt::format("{} {}", loop ? "tune" : "sound", clip.name));
        return real->GetAudio().Play(clip, volume, loop);
    }

    Frame frame;
    bool isOnScreen = true;
    Clock::time_point frameStart;
};

/// Those whose times count: all but the first after an idle stretch.
std::vector<Frame> TimedFrames(std::vector<Frame> frames) {
    std::erase_if(frames, [](const Frame& frame) { return frame.isAfterIdle; });
    return frames;
}

std::vector<Frame> Shown(std::vector<Frame> frames) {
    std::erase_if(frames, std::not_fn(&Frame::isShown));
    return TimedFrames(std::move(frames));
}

double Mean(const std::vector<Frame>& frames, double Frame::*figure) {
    const double sum =
        std::transform_reduce(frames.begin(), frames.end(), 0.0, std::plus(), std::mem_fn(figure));
    return sum / static_cast<double>(frames.size());
}

double Worst(const std::vector<Frame>& frames, double Frame::*figure) {
    return std::ranges::max(frames, {}, figure).*figure;
}

int LevelToPlay() {
    if (const char* chosen = std::getenv("HEARTHWARD_LEVEL")) return std::atoi(chosen);
    return std::ranges::max(std::views::iota(1, Player::MAX_LEVEL + 1), {}, [](int number) {
        const auto text = ReadFile(GetAssets().DataPath(LevelFilePath(number)));
        const auto level = text ? ParseLevel(*text, LevelFilePath(number)) : std::nullopt;
        return level ? level->objects.size() : 0;
    });
}

/// One game from its start, through the menu and the loading screen, to the end of a level.
class Sitting {
public:
    explicit Sitting(benchmark::State& state) : figures(state.counters) {}

    void StartUp(Clock::time_point launch) {
        StartGame({});
        const auto showsPicture = [](const Sprite* sprite) { return sprite->Frame() && sprite->color.a > 0; };
        while (std::ranges::none_of(FindAll<Sprite>(), showsPicture)) engine.RunFrame();
        figures["first_picture_ms"] = MillisecondsSince(launch);
        pointer.WaitUntil([] { return Pointer::FindButton("PlayButton") != nullptr; }, 20);
        figures["menu_MiB"] = ResidentMebibytes();
    }

    void LoadLevel(int level) {
        figures["level"] = level;
        Player::I().SetTutorialEnabled(false);
        Player::I().SetCurrentLevel(level);
        Player::I().SetNextScene("Game_temp");
        GetScenes().Load("Loader");
        const Clock::time_point start = Clock::now();
        while (GetScenes().ActiveScene() != "Game_temp") {
            figures["loading_work_ms"] = MillisecondsSince(start) - MillisecondsSince(platform.lastUpload);
            engine.RunFrame();
        }
        figures["loading_ms"] = MillisecondsSince(start);
    }

    void Play() {
        // Until the level starts every frame is shown, as in the game, so that its first pictures are drawn
        // behind the loading screen's fade and the opening pop-up, not in the first frame of play.
        platform.keepsRealTime = false;
        LevelPlayer::Begin(pointer);
        platform.showsEveryFrame = false;
        platform.frames.clear();
        platform.logsLongFrames = std::getenv("HEARTHWARD_LONG_FRAMES") != nullptr;
        LevelPlayer(pointer, {}).Play();
        platform.logsLongFrames = false;
        figures["level_MiB"] = ResidentMebibytes();
        figures["frames"] = static_cast<double>(platform.frames.size());
        figures["frame_ms"] = Mean(Shown(platform.frames), &Frame::milliseconds);
        figures["frame_worst_ms"] = Worst(TimedFrames(platform.frames), &Frame::milliseconds);
        figures["own_ms"] = Mean(platform.frames, &Frame::ownMilliseconds);
        figures["own_worst_ms"] = Worst(platform.frames, &Frame::ownMilliseconds);
        figures["calls"] = Mean(platform.frames, &Frame::drawCalls);
        figures["calls_worst"] = Worst(platform.frames, &Frame::drawCalls);
    }

    void ReturnToMenu() {
        // In real time, as in the game: the menu takes over once its pictures are decoded, which takes what
        // it takes, however fast the frames go by.
        platform.keepsRealTime = true;
        GetScenes().Load("MainMenu");
        pointer.WaitUntil([] { return GetScenes().ActiveScene() == "MainMenu"; }, 20);
        pointer.Wait(2);
        figures["menu_again_MiB"] = ResidentMebibytes();
        platform.keepsRealTime = false;
    }

    void CompareWithOnePicture() {
        const auto build = [](SceneObject& root) {
            root.AddChild("").Add<Sprite>(GetAssets().LoadPicture("Pictures/loading.webp")).size =
                kWidestView;
        };
        GetScenes().AddScene("OnePicture", {build});
        GetScenes().Load("OnePicture");
        platform.drawsWhole = true;
        pointer.Wait(1);
        platform.frames.clear();
        pointer.Wait(100);
        figures["picture_ms"] = Mean(Shown(platform.frames), &Frame::milliseconds);
        figures["frame_in_pictures"] = figures["frame_ms"] / figures["picture_ms"];
    }

private:
    benchmark::UserCounters& figures;
    ScratchFolder saves;
    MeteredPlatform platform{saves.Path()};
    Engine engine{platform};
    Pointer pointer{engine, platform.input};
};

void PlayInAWindow(benchmark::State& state) {
    SetLogLevel(LogLevel::Warning);
    setenv("SDL_RENDER_VSYNC", "0", 1);  // Waiting for the display is not a cost.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    for ([[maybe_unused]] auto iteration : state) {
        const Clock::time_point launch = Clock::now();
        Sitting sitting(state);
        sitting.StartUp(launch);
        sitting.LoadLevel(LevelToPlay());
        sitting.Play();
        sitting.ReturnToMenu();
        sitting.CompareWithOnePicture();
    }
}

BENCHMARK(PlayInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace hearthward
