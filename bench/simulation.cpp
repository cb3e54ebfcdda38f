// How fast a level runs with nothing drawn, and how that grows with its size.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "data/player.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "objects/buildings/house.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "playtest/level_player.h"
#include "playtest/scratch_folder.h"
#include "scenes/game.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/level_data_manager.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

constexpr int kHouses = 3;  // Of three workers each.
constexpr int kFramesPerSecond = 60;
constexpr int kFramesBetweenOrders = 6;
constexpr int kWarmUpSeconds = 20;

/// A net of roads over the whole map, with a house, a field or a mill on a short spur from each crossing.
std::string BusyLevel(int objects) {
    // The grid is about twice as wide as it is high: 55 objects give 11 columns and 5 rows, 163
    // apart; 220 give 21 columns and 11 rows, 85 apart. The count must be above zero, as the next
    // line divides by the columns.
    const int columns = static_cast<int>(std::ceil(std::sqrt(objects * 2)));
    const int spacing = 1800 / columns;
    nlohmann::json level{
        {"level_tasks", {{{"task_type", ToNumber(TaskType::gather_gem)}, {"task_amount", 1}}}}};
    const auto join = [&](int from, int to) {
        level["path_joints"].push_back({{"point_id01", from}, {"point_id02", to}});
    };

    for (int i = 0; i < objects; ++i) {
        const int x = i % columns * spacing - 900;
        const int y = i / columns * spacing - 450;
        // Crossings get the even ids and the ends of their spurs the odd ones: with 55 objects, i
        // = 12 has crossing 24 at (-737, -287) and spur end 25 at (-656, -206).
        level["path_points"].push_back({{"id", 2 * i}, {"pos_x", x}, {"pos_y", y}});
        level["path_points"].push_back(
            {{"id", 2 * i + 1}, {"pos_x", x + spacing / 2}, {"pos_y", y + spacing / 2}});
        join(2 * i, 2 * i + 1);
        // Joining only to the left and upper neighbours makes each road once, between points that
        // are already listed. With 11 columns, crossing 24 joins 22 and 2.
        if (i % columns > 0) join(2 * i, 2 * (i - 1));
        if (i >= columns) join(2 * i, 2 * (i - columns));

        ObjectType kind = i % 2 == 0 ? ObjectType::Obj_Farm01 : ObjectType::Obj_Mill03;
        // Houses take the first three places, so 55 objects are 3 houses, 26 farms and 26 mills.
        if (i < kHouses) kind = ObjectType::Obj_House03;
        level["objects"].push_back({{"id", i + 1},
                                    {"type", ToNumber(kind)},
                                    {"object_pointId", 2 * i + 1},
                                    {"pos_x", x + spacing / 2},
                                    {"pos_y", y + spacing / 2}});
    }
    return level.dump();
}

/// Keeps a few orders waiting, so that no worker is ever idle.
void GiveOrders(std::size_t& turn) {
    // A copy, so that an order which changes the manager's list can't disturb the loop.
    const std::vector<BaseObject*> objects = ObjectsManager::I().ObjectsList();
    for (std::size_t tried = 0; tried < objects.size() && ActionsQueueManager::I().ActionsQueue().size() < 2;
         ++tried) {
        // `turn` outlives the call, so the next one goes on after the last object tried instead of
        // favouring the start of the list.
        BaseObject* object = objects[++turn % objects.size()];
        if (GameLogicManager::I().GetAvailableAction(object) != ActionType::Act_None)
            GameLogicManager::I().SelectObject(object);
    }
}

int BusyUnits() {
    int busy = 0;
    for (const House* house : ObjectsManager::I().HousesList())
        busy += house->workersCount() - house->freeWorkersCount();
    return busy;
}

/// One iteration is a second of the game.
void LevelAtWork(benchmark::State& state) {
    SetLogLevel(LogLevel::Warning);
    // Declared first and so destroyed last, after the platform that was given its path.
    const ScratchFolder saves;
    HeadlessPlatform platform({.dataFolder = ProgramFolder() + "/assets", .persistentFolder = saves.Path()});
    Engine engine(platform);
    Pointer pointer(engine, platform);
    RegisterScenes({});
    Player::I().AddPlayer("Bench");
    Player::I().SetTutorialEnabled(false);
    GetScenes().Load("Game_temp");
    LevelPlayer::Begin(pointer);
    LevelDataManager::I().LoadLevel(BusyLevel(static_cast<int>(state.range())));

    std::size_t turn = 0;
    const auto runSecond = [&] {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            if (frame % kFramesBetweenOrders == 0) GiveOrders(turn);
            engine.RunFrame();
        }
    };
    // Runs before the timed loop, so neither loading nor these first 1200 frames count.
    for (int second = 0; second < kWarmUpSeconds; ++second) runSecond();

    double busy = 0;
    for ([[maybe_unused]] auto iteration : state) {
        runSecond();
        busy += BusyUnits();
    }
    // The library divides a rate by the measured seconds: 600 iterations in 3 seconds show as 200
    // times real time.
    state.counters["times_real_time"] = {static_cast<double>(state.iterations()),
                                         benchmark::Counter::kIsRate};
    state.counters["busy_units"] = {busy, benchmark::Counter::kAvgIterations};
}

// The fixed count gives both sizes the same ten minutes of play, so their times cover the same
// stretch of a level.
BENCHMARK(LevelAtWork)->ArgName("objects")->Arg(55)->Arg(220)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hearthward
