#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/level_parser.h"
#include "data/player.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "framework/app_timer.h"
#include "fuzzer.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "scenes/game.h"
#include "simulation/game_logic_manager.h"
#include "simulation/level_data_manager.h"
#include "simulation/objects_manager.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace hearthward {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kLevel = 9;
constexpr int kFramesToLoad = 4;
constexpr int kFramesToPlay = 60;
constexpr double kFrameSeconds = 0.1;
constexpr float kTimeScale = 3;

/// The shipped data without the backdrops, which are slow to decode, and with a level folder of its own.
struct ScratchFolder {
    ScratchFolder() {
        fs::create_directories(path / "Levels");
        for (const fs::directory_entry& entry : fs::directory_iterator(ProgramFolder() + "/assets")) {
            const fs::path name = entry.path().filename();
            if (name != "Levels" && name != "Backdrops") fs::create_symlink(entry, path / name);
        }
    }
    ~ScratchFolder() { fs::remove_all(path); }

    const fs::path path = fs::temp_directory_path() / fmt::format("hearthward-fuzz-{}", getpid());
};

/// One game for all inputs, since starting one takes longer than playing a level.
class Game {
public:
    Game() {
        platform.frameSeconds = kFrameSeconds;
        RegisterScenes({});
        Player::I().AddPlayer("Fuzzer");
        Player::I().SetTutorialEnabled(false);
    }

    /// Loads the level, and orders work on one object after another.
    void Play(std::string_view levelFile) {
        std::ofstream(folder.path / LevelFilePath(kLevel), std::ios::binary) << levelFile;
        Player::I().SetCurrentLevel(kLevel);
        GetScenes().Load("Game_temp");
        for (int frame = 0; frame < kFramesToLoad; ++frame) engine.RunFrame();
        Require(LevelDataManager::I().IsLoaded(), "a level that parses loads");

        AppTimer::I().SetGameTimeScale(kTimeScale);
        for (std::size_t frame = 0; frame < kFramesToPlay; ++frame) {
            const auto& objects = ObjectsManager::I().ObjectsList();
            if (!objects.empty()) GameLogicManager::I().SelectObject(objects[frame % objects.size()]);
            engine.RunFrame();
        }
    }

private:
    static inline const ScratchFolder folder;
    HeadlessPlatform platform{{.dataFolder = folder.path, .persistentFolder = folder.path / "save"}};
    Engine engine{platform};
};

/// Changes one number, or repeats or drops one entry of a list, somewhere below `value`.
void Mutate(json& value, std::minstd_rand& random) {
    constexpr double kExtremes[] = {INT_MIN, -1e6, -1, 0, 1e6, INT_MAX};
    if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        const unsigned range = random() % 2 ? 8 : ToNumber(ObjectType::Obj_MaxIndex);
        value =
            random() % 4 ? static_cast<double>(random() % range) : kExtremes[random() % std::size(kExtremes)];
    } else if (value.is_structured() && !value.empty()) {
        const auto entry = std::next(value.begin(), static_cast<long>(random() % value.size()));
        if (!value.is_array() || random() % 4) {
            Mutate(*entry, random);
        } else if (random() % 2) {
            value.push_back(json(*entry));
        } else {
            value.erase(entry);
        }
    }
}

}  // namespace

void Fuzz(std::string_view bytes) {
    if (!ParseLevel(bytes, "input")) return;

    // Never destroyed: at exit, the statics that an engine resets would be gone before it.
    static Game& game = *new Game;
    game.Play(bytes);
}

}  // namespace hearthward

/// Changed bytes seldom leave a level that parses, so every other change is made to the values instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr unsigned kMostChanges = 40;
    std::minstd_rand random(seed);
    auto level = nlohmann::json::parse(data, data + size, nullptr, false);
    if (level.is_discarded() || random() % 2) return LLVMFuzzerMutate(data, size, maxSize);

    for (auto changes = 1 + random() % kMostChanges; changes > 0; --changes) {
        const bool isAimedAtObjects = level.contains("objects") && random() % 2;
        hearthward::Mutate(isAimedAtObjects ? level["objects"] : level, random);
    }
    const std::string text = level.dump().substr(0, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}
