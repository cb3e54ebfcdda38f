/*
 * Pins the lookup rules that are keyed by the numbers of object kinds, tasks and trophies: group
 * membership, the next upgrade and the ids of texts. The tests need no engine, because the
 * functions answer from their arguments alone.
 */
#include "data/game_consts.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace hearthward::GameConsts {
namespace {

using enum ObjectType;

TEST(GameConsts, ObstacleGroupsCoverTheirNumbersAndNoOthers) {
    using Runs = std::vector<std::pair<int, int>>;
    // Each run is inclusive at both ends, so {55, 55} stands for the single number 55. Renumbering
    // ObjectType breaks these runs even if the names stay the same.
    const std::pair<KindSet, Runs> groups[] = {
        {IsObstacle,
         {{24, 38}, {55, 55}, {57, 57}, {60, 60}, {68, 68}, {75, 79}, {81, 81}, {85, 91}, {94, 107}}},
        {IsObstacleRemove,
         {{24, 38}, {55, 55}, {57, 57}, {60, 60}, {78, 78}, {85, 85}, {94, 94}, {100, 101}}},
        {IsQuarnGetSpriteName, {{76, 77}, {79, 91}, {94, 99}, {101, 107}}},
    };
    for (const auto& [group, runs] : groups) {
        // The range starts below zero and goes on past the last run, so numbers that belong to no
        // kind are shown to be in no group.
        for (int number = -1; number < 120; ++number) {
            const auto holds = [number](auto run) { return run.first <= number && number <= run.second; };
            EXPECT_EQ(group(static_cast<ObjectType>(number)), std::ranges::any_of(runs, holds)) << number;
        }
    }
}

TEST(GameConsts, OnlyHousesAndProducersUpgradeAndOnlyToLevelThree) {
    // Obj_None is the answer for a kind without a next level. The third farm leads to the first
    // one instead, so Obj_None alone does not tell a caller that the top level is reached.
    const std::pair<ObjectType, ObjectType> cases[] = {
        {Obj_House01, Obj_House02}, {Obj_Mine02, Obj_Mine03},      {Obj_HumoristHouse01, Obj_HumoristHouse02},
        {Obj_Farm03, Obj_Farm01},   {Obj_WizardHouse03, Obj_None}, {Obj_Hall, Obj_None},
        {Obst_Stone01, Obj_None},   {ObjectType{64}, Obj_None},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_EQ(GetUpgradeType(from), to) << NameOf(from);
    }
}

TEST(GameConsts, StringIdsAreFormedForKnownKindsOnly) {
    // Results that must all be empty are joined with +, so one comparison covers them: a single id
    // formed for 65, 31, -1 or 86 would make the sum differ.
    const std::pair<std::string, std::string> cases[] = {
        {TaskToString(TaskType::gather_food), "goal_txt_goal01"},
        {TaskToString(TaskType::remove_trouvaille), "goal_txt_goal85"},
        {TaskToString(TaskType::restore_castle), "goal_txt_goal57"},
        {TaskToString(65) + TaskToString(31) + TaskToString(-1) + TaskToString(86), ""},
        {ObjectTypeToInfoName(Obj_Sawmill02), "game_hnt_build05_upgrade02"},
        {ObjectTypeToInfoName(Obj_WizardHouse01) + ObjectTypeToInfoName(Obj_MaxIndex), ""},
        {GetTrophyStrings(AchievementType::Boatman).title, "achievements_txt_bonus03_name"},
        {GetTrophyStrings(0).body, "achievements_txt_goal01_description"},
        {GetTrophyStrings(3).title, ""},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
}  // namespace hearthward::GameConsts
