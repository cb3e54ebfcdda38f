/*
 * Gives each test a headless engine that runs on a temporary folder: links to the program's assets
 * as data, and an empty folder for saves. Frames pass when a helper runs them, so tests decide how
 * far the game gets. What is logged collects in a sink in memory, from which `TakeLogged` removes
 * the lines a test expects; the destructor reports the errors that are left.
 */
#include "support/engine_test.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/time.h"
#include "engine/drawing/renderer.h"
#include "engine/input/collider.h"
#include "engine/scene/scene_loader.h"
#include "platform/files.h"

namespace hearthward {
namespace fs = std::filesystem;
namespace {

// Goes one level deep: a subfolder becomes a single link, so a file written below it would land in
// the shipped folder. `ClearDataPath` undoes such links before anything is changed.
void LinkContents(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        fs::create_symlink(entry, to / entry.path().filename());
}

}  // namespace

class EngineTest::LogSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    struct Line {
        std::string text;
        bool isError;
    };

    std::vector<Line> lines;

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        // The payload is a view into the caller's buffer, hence the copy. Critical messages rank
        // above `err` and count as errors too.
        lines.push_back(
            {{message.payload.begin(), message.payload.end()}, message.level >= spdlog::level::err});
    }
    void flush_() override {}
};

EngineTest::EngineTest()
    : folder(fs::temp_directory_path() / "hearthward-test-XXXXXX"), log(std::make_shared<LogSink>()) {
    // Done before the engine is made, so that errors from its start are caught as well.
    spdlog::default_logger()->sinks() = {log};
    spdlog::set_level(spdlog::level::debug);

    // `mkdtemp` fills in the X's in place, so the paths below must be derived from `folder` after
    // this call.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    info = {.dataFolder = folder + "/assets", .persistentFolder = folder + "/save", .version = "1.2.3"};
    LinkContents(ProgramFolder() + "/assets", info.dataFolder);
    MakeFolder(info.persistentFolder);
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down still fail the test.
    engine.reset();
    for (const auto& [text, isError] : log->lines) {
        if (isError) ADD_FAILURE() << "Logged: " << text;
    }
    std::error_code ignored;
    // Links are removed as links; the shipped files they point to stay.
    fs::remove_all(folder, ignored);
}

void EngineTest::Restart() {
    // The old engine was built on the old platform, so it has to go before the platform is
    // replaced.
    engine.reset();
    platform = std::make_unique<HeadlessPlatform>(info);
    engine = std::make_unique<Engine>(*platform);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to whole frames: at 1/30 s a frame, 0.5 s makes 15.
    RunFrames(static_cast<int>(std::lround(seconds / platform->frameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs none.
    for (const double end = Time() + seconds; !condition(); engine->RunFrame()) {
        if (Time() > end) return false;
    }
    return true;
}

bool EngineTest::RunUntilActive(const std::string& scene) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GetScenes().ActiveScene() != scene && std::chrono::steady_clock::now() < deadline) RunFrames();
    return GetScenes().ActiveScene() == scene;
}

Vec2 EngineTest::ScreenPosition(const SceneObject& object) {
    const Collider* collider = object.Get<Collider>();
    return LocalToScreen(object)(collider ? collider->Bounds().Center() : Vec2());
}

void EngineTest::Click(const SceneObject& object) {
    Click(ScreenPosition(object));
}

void EngineTest::Click(Vec2 screenPosition) {
    platform->Click(screenPosition);
    RunFrames();
}

// For "Guides/level_05.webp", the link `assets/Guides` becomes a real folder of links, and then
// the link to the file itself is removed. The shipped folder is not touched.
std::string EngineTest::ClearDataPath(const std::string& relativePath) {
    fs::path path = folder + "/assets";
    for (const fs::path& step : fs::path(relativePath)) {
        if (fs::is_symlink(path)) {
            const fs::path shipped = fs::read_symlink(path);
            fs::remove(path);
            LinkContents(shipped, path);
        }
        fs::create_directory(path);
        path /= step;
    }
    fs::remove_all(path);
    return path;
}

void EngineTest::WriteData(const std::string& relativePath, std::string_view contents) {
    // With the old link gone, this creates a new file instead of writing through to the shipped
    // one.
    std::ofstream(ClearDataPath(relativePath), std::ios::binary) << contents;
}

void EngineTest::RemoveData(const std::string& relativePath) {
    ClearDataPath(relativePath);
}

int EngineTest::TakeLogged(std::string_view text) {
    const auto mentions = [text](const LogSink::Line& line) {
        return line.text.find(text) != std::string::npos;
    };
    return static_cast<int>(std::erase_if(log->lines, mentions));
}

void EngineTest::Screenshot(const std::string& path) {
    EXPECT_TRUE(SavePng(GetRenderer().Capture(), path));
}

}  // namespace hearthward
