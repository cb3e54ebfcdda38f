/*
 * Checks that levels are ordered by the amount in their end condition, largest first, with an
 * unreadable file last.
 */
#include "playtest/longest_first.h"

#include "data/level_parser.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using LongestFirstTest = EngineTest;

TEST_F(LongestFirstTest, DealsTheLongestLevelFirstAndLeavesTheFlawsToTheLevelsOwnLoad) {
    WriteData(LevelFilePath(2),
              R"({"end_condition": {"end_condition_amount03": 300}, "objects": [{"type": 999}]})");
    WriteData(LevelFilePath(3), R"({"end_condition": {"end_condition_amount03": 100}})");
    // Ends after its first brace, so it gives no amount, and the sorting must not log it.
    WriteData(LevelFilePath(4), "{");
    EXPECT_EQ(LongestFirst({4, 3, 2}, info.dataFolder), (std::vector{2, 3, 4}));
    EXPECT_EQ(TakeLogged("level_0"), 0);
}

}  // namespace
}  // namespace hearthward
