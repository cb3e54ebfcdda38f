/*
 * When the scene starts, a routine reads the level file, waits for the object data, clears what is
 * left of a level and hands the parsed sections to the managers one after another. levelData is
 * filled first, because the later steps take their input from it. isLoaded turns true only once
 * the last manager has its data. Restarting or changing level does not build anything here; it
 * only sets the player's level number and clears the scheduled tasks.
 */
#include "simulation/level_data_manager.h"

#include "data/audio/audio_manager.h"
#include "data/level_parser.h"
#include "data/objects_data_manager.h"
#include "data/player.h"
#include "engine/assets/local_file.h"
#include "engine/core/log.h"
#include "framework/app_timer.h"
#include "framework/schedule.h"
#include "objects/enemies/enemy_manager.h"
#include "simulation/backdrop/background_manager.h"
#include "simulation/boosts_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/path_graph.h"
#include "simulation/task_manager.h"

namespace hearthward {

void LevelDataManager::Start() {
    StartRoutine(Load());
}

Routine LevelDataManager::Load() {
    // Game time is halted before the first wait, so it does not advance while the file is being
    // read.
    AppTimer::I().SetGameTimeScale(0);
    const std::string path = LevelFilePath(Player::I().CurrentLevel());
    LocalFile file = LocalFile::InData(path);
    co_await file.Read();

    // Farms and workshops ask the action table for their times as soon as they are made.
    co_await ObjectsDataManager::WaitUntilLoaded();

    AudioManager::I().StopAllTasks();
    AudioManager::I().PlayMusic(Player::I().CurrentLevel());
    if (file.Contents()) {
        LoadLevel(*file.Contents());
    } else {
        ClearLevel();
        LogError("Cannot read {}", path);
    }
}

void LevelDataManager::LoadLevel(std::string_view json) {
    // Clearing comes before parsing, so a file that cannot be parsed leaves an empty level and
    // isLoaded false.
    ClearLevel();
    const int level = Player::I().CurrentLevel();
    std::optional<LDLevel> parsed = ParseLevel(json, LevelFilePath(level));
    if (!parsed) return;

    levelData = std::move(*parsed);
    InitStartParameters();
    BackgroundManager::I().LoadData(level);
    TaskManager::I().LoadData(levelData.start_condition, levelData.end_condition, levelData.level_tasks);
    // The graph has to be loaded before the objects: each object looks up its node by id and is
    // left out when there is none.
    PathGraph::I().LoadData(levelData.path_points, levelData.path_joints);
    ObjectsManager::I().LoadData(levelData.objects);
    EnemyManager::I().LoadData(levelData.enemies);
    BoostsManager::I().LoadData(levelData.start_condition.availableBoosts);
    // Set before OnLevelStart, so that code run from there already sees the level as loaded.
    isLoaded = true;
    GameLogicManager::I().OnLevelStart();
    Player::I().Save();
}

void LevelDataManager::ClearLevel() {
    // Goes first, so that nothing called during the teardown takes the level for a complete one.
    isLoaded = false;
    levelData = {};
    TaskManager::I().ClearAll();

    // Walkers and objects point at the graph's nodes, and a house takes its units out of the wallet.
    EnemyManager::I().ClearAll();
    ObjectsManager::I().ClearAll();
    PathGraph::I().ClearAll();

    Player& player = Player::I();
    player.ResourcesHave().Clear();
    player.SetFiremanReserved(0);
    player.snow = 0;
}

void LevelDataManager::InitStartParameters() {
    const LDStartCondition& start = levelData.start_condition;
    // Snow is set but the other resources are added, so the result is right only on a wallet that
    // ClearLevel has emptied; a second call would double the food.
    Player::I().snow = start.snow;
    Player::I().AddResources(
        {.food = start.food, .wood = start.wood, .stone = start.stone, .gem = start.gem});
}

void LevelDataManager::RestartLevel() {
    ScheduleHelper::I().ClearTaskList();
}

void LevelDataManager::NextLevel() {
    // The number is changed before the scene is loaded again, because Load picks the file by it.
    Player::I().SetCurrentLevel(Player::I().CurrentLevel() + 1);
    RestartLevel();
}

void LevelDataManager::PrevLevel() {
    Player::I().SetCurrentLevel(Player::I().CurrentLevel() - 1);
    RestartLevel();
}

}  // namespace hearthward
