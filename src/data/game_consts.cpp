/*
 * Answers questions about object kinds, actions, tasks and trophies from constant tables and from
 * the spelling of enum names. The upgrade functions read the two digits that end a kind's name, so
 * renaming or renumbering a kind changes its upgrade chain. The text functions find a short key or
 * number in a table and wrap it in a fixed prefix; a miss gives empty strings. Nothing here keeps
 * mutable state, so calls can come in any order.
 */
#include "data/game_consts.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "framework/lookup.h"
#include "framework/strings.h"

namespace hearthward::GameConsts {
namespace {

using enum ObjectType;

// An action without a row takes 0 seconds, the same as Act_Res_Product, so a caller cannot tell
// the two apart.
constexpr std::pair<ActionType, float> kActionSeconds[] = {
    {ActionType::Act_Obj_Build, 5.0f},   {ActionType::Act_Obj_Upgrade, 5.0f},
    {ActionType::Act_Obj_Work, 3.0f},    {ActionType::Act_Obj_Demolish, 5.0f},
    {ActionType::Act_Res_Take, 0.1f},    {ActionType::Act_Obst_Remove, 3.0f},
    {ActionType::Act_Res_Product, 0.0f}, {ActionType::Act_Obj_SpeedUpProduction, 20.0f},
};

// Keys without the game_hnt_ prefix that ObjectTypeToInfoName adds. They do not follow from the
// kind's name: Obst_Wood00 uses upgrade04, and Obst_Liana continues the Obst_Stone series. A kind
// with no row, such as Obj_Farm02, has no info text.
constexpr std::pair<ObjectType, std::string_view> kInfoKeys[] = {
    {Obj_Hall, "market"},
    {Obj_House01, "build01_upgrade01"},
    {Obj_House02, "build01_upgrade02"},
    {Obj_House03, "build01_upgrade03"},
    {Obj_FiremanHouse01, "build03_upgrade01"},
    {Obj_FiremanHouse02, "build03_upgrade02"},
    {Obj_FiremanHouse03, "build03_upgrade03"},
    {Obj_Mill01, "build04_upgrade01"},
    {Obj_Mill02, "build04_upgrade02"},
    {Obj_Mill03, "build04_upgrade03"},
    {Obj_Sawmill01, "build05_upgrade01"},
    {Obj_Sawmill02, "build05_upgrade02"},
    {Obj_Sawmill03, "build05_upgrade03"},
    {Obj_Quarry01, "build06_upgrade01"},
    {Obj_Quarry02, "build06_upgrade02"},
    {Obj_Quarry03, "build06_upgrade03"},
    {Obj_Mine01, "build07_upgrade01"},
    {Obj_Mine02, "build07_upgrade02"},
    {Obj_Mine03, "build07_upgrade03"},
    {Obst_Stone01, "resourceobstacle01_upgrade01"},
    {Obst_Stone02, "resourceobstacle01_upgrade02"},
    {Obst_Stone03, "resourceobstacle01_upgrade03"},
    {Obst_Wood01, "resourceobstacle02_upgrade01"},
    {Obst_Wood02, "resourceobstacle02_upgrade02"},
    {Obst_Wood03, "resourceobstacle02_upgrade03"},
    {Obst_Swamp01, "obstacle01_upgrade01"},
    {Obst_Swamp02, "obstacle01_upgrade02"},
    {Obst_Swamp03, "obstacle01_upgrade03"},
    {Obst_Pit01, "obstacle02_upgrade01"},
    {Obst_Pit02, "obstacle02_upgrade02"},
    {Obst_Pit03, "obstacle02_upgrade03"},
    {Obst_Bridge01, "obstacle01"},
    {Obst_Bridge02, "obstacle02"},
    {Obst_Bridge03, "obstacle03"},
    {Res_Food, "resources01"},
    {Res_Wood, "resources02"},
    {Res_Stone, "resources03"},
    {Res_Gem, "resources04"},
    {Obj_Farm01, "build_area08"},
    {Obj_Farm04, "build08_version03"},
    {Obj_WaterColumn, "goal_object04"},
    {Obj_Behives, "goal_object06"},
    {Obst_Bees, "obstacle05"},
    {Obj_Portal, "portal"},
    {Obj_Altar, "altar"},
    {Obj_HumoristHouse01, "build_area09"},
    {Obst_HumanWarrior, "obstacle19"},
    {Obst_Bonfire, "obstacle20"},
    {Obst_Wood00, "resourceobstacle02_upgrade04"},
    {Obst_Fire, "goal_object01"},
    {Obst_Enemy_Bird, "goal_object05"},
    {Obst_Catapult, "goal_object07"},
    {Obst_Enemy_Wolf, "goal_object03"},
    {Obst_Enemy_Lion, "obstacle18"},
    {Obst_Enemy_Snake, "goal_object02"},
    {Obst_Egg, "obstacle11"},
    {Obst_Spring, "obstacle15"},
    {Obst_Bbq, "obstacle13"},
    {Obst_Drums, "obstacle12"},
    {Obst_Wires, "obstacle14"},
    {Obst_Pool, "goal_object08"},
    {Obst_Enemybase03, "obstacle17"},
    {Obst_Repeater, "obstacle16"},
    {Obst_Table, "obstacle08"},
    {Obst_Totem, "obstacle10"},
    {Obst_Gate, "obstacle09"},
    {Obst_Paint, "goal_object11"},
    {Obst_Castle, "obstacle07"},
    {Obst_Liana, "resourceobstacle01_upgrade04"},
    {Obst_Signalfire, "obstacle21"},
    {Obst_Hieratic, "obstacle22"},
    {Obst_Switch, "obstacle23"},
    {Obst_Bulb, "obstacle24"},
    {Obst_Sprocket, "obstacle25"},
    {Obst_Trouvaille, "obstacle26"},
};

/// Runs of tasks whose text has the task's own number.
constexpr std::pair<TaskType, TaskType> kTasksWithOwnText[] = {
    {TaskType::gather_food, TaskType::build_bridge},
    {TaskType::restore_beehive, TaskType::feed_fire},
    {TaskType::restore_farm, TaskType::burn_signal_fire},
    {TaskType::build_humorist_house01, TaskType::remove_paint},
    {TaskType::remove_enemy_wolf, TaskType::remove_trouvaille},
};

// Read only for tasks outside the runs above. Two tasks may share a text: turn_on_scene and
// restore_castle both hold 57.
constexpr std::pair<TaskType, int> kTasksWithOtherText[] = {
    {TaskType::restore_altar, 53}, {TaskType::restore_well, 55}, {TaskType::set_table, 56},
    {TaskType::turn_on_scene, 57}, {TaskType::build_statue, 60}, {TaskType::restore_castle, 57},
};

constexpr std::pair<AchievementType, std::string_view> kTrophyKeys[] = {
    {AchievementType::Sinker, "goal01"},       {AchievementType::ConnoisseurOfAntiques, "mission08"},
    {AchievementType::Builder, "goal03"},      {AchievementType::Repeater, "mission07"},
    {AchievementType::TRexBoss, "mission06"},  {AchievementType::TimeMashine, "mission05"},
    {AchievementType::FirstPac, "mission01"},  {AchievementType::SecondPac, "mission02"},
    {AchievementType::ThirdPac, "mission03"},  {AchievementType::FourthPac, "mission04"},
    {AchievementType::MusicLover, "goal05"},   {AchievementType::Pupil, "bonus01"},
    {AchievementType::TimeMasters, "bonus02"}, {AchievementType::ManOfTheCentury, "stars04"},
    {AchievementType::Expert04, "mission09"},  {AchievementType::Wizard, "goal08"},
    {AchievementType::Boatman, "bonus03"},     {AchievementType::FathersDaughter, "finishgame"},
    {AchievementType::Expert01, "stars01"},    {AchievementType::Expert02, "stars02"},
    {AchievementType::Expert03, "stars03"},    {AchievementType::AllTrophies, "alltrophies"},
};

// Width of the level number in kind names. The {:02} in GetUpgradeType must agree with it, or the
// built name would match no kind.
constexpr std::size_t kLevelDigits = 2;

// The runs are inclusive at both ends and compare enum values, so a task inserted inside a run
// gets its own number as its text.
std::optional<int> TaskTextNumber(TaskType task) {
    for (const auto& [first, last] : kTasksWithOwnText) {
        if (first <= task && task <= last) {
            return ToNumber(task);
        }
    }
    return Lookup(kTasksWithOtherText, task);
}

}  // namespace

// Parses the last two characters of the name: Obj_Mill02 gives 2, while Obj_Hall ends in "ll" and
// gives 0. A name that is not empty must have at least two characters, or the start position would
// wrap.
int GetUpgradeLevel(ObjectType type) {
    const std::string_view name = NameOf(type);
    return name.empty() ? 0 : ParseInt(name.substr(name.size() - kLevelDigits)).value_or(0);
}

// The next kind is found by name, not by adding one to the enum value, so the enum order does not
// matter.
ObjectType GetUpgradeType(ObjectType type) {
    // Farms do not climb by number: each of the four, Obj_Farm01 included, leads to Obj_Farm01.
    if (IsFarm(type)) {
        return Obj_Farm01;
    }
    // Only these groups reach the name arithmetic below; their names end in two digits, which
    // remove_suffix cuts off without looking.
    if (!IsAnyHouse(type) && !IsProductionBuilding(type)) {
        return Obj_None;
    }
    std::string_view stem = NameOf(type);
    stem.remove_suffix(kLevelDigits);
    // For Obj_Mill02 the stem is "Obj_Mill" and the level 2, so the lookup is for "Obj_Mill03".
    // When no kind has the built name, the chain ends with Obj_None.
    return FromName<ObjectType>(fmt::format("{}{:02}", stem, GetUpgradeLevel(type) + 1)).value_or(Obj_None);
}

float GetActionTime(ActionType action) {
    return Lookup(kActionSeconds, action).value_or(0.0f);
}

std::string ObjectTypeToInfoName(ObjectType type) {
    const auto key = Lookup(kInfoKeys, type);
    return key ? fmt::format("game_hnt_{}", *key) : "";
}

std::string TaskToString(TaskType task) {
    const auto number = TaskTextNumber(task);
    return number ? fmt::format("goal_txt_goal{:02}", *number) : "";
}

std::string TaskToString(int task) {
    return TaskToString(static_cast<TaskType>(task));
}

TrophyStrings GetTrophyStrings(AchievementType trophy) {
    const auto key = Lookup(kTrophyKeys, trophy);
    if (!key) {
        return {};
    }
    // Sinker has the key goal01, hence achievements_txt_goal01_name and
    // achievements_txt_goal01_description.
    return {fmt::format("achievements_txt_{}_name", *key),
            fmt::format("achievements_txt_{}_description", *key)};
}

TrophyStrings GetTrophyStrings(int trophy) {
    return GetTrophyStrings(static_cast<AchievementType>(trophy));
}

}  // namespace hearthward::GameConsts
