/*
 * Checks enum names, text patterns and integer parsing, mainly at the edges where input is left
 * alone or refused.
 */
#include "framework/strings.h"

#include <gtest/gtest.h>

#include "framework/enumeration.h"

namespace hearthward {
namespace {

// Unset values count on from the one before: spring is 0 and autumn 6, which leaves 1 to 4 without
// a name.
HEARTHWARD_ENUM(Season, thaw = -1, spring, summer = 5, autumn)

TEST(Enumeration, NamesFollowTheNumbersAcrossGapsAndBelowZero) {
    EXPECT_EQ(NameOf(Season::thaw), "thaw");
    EXPECT_EQ(NameOf(Season::spring), "spring");
    EXPECT_EQ(FromName<Season>("autumn"), Season::autumn);
    EXPECT_EQ(FromNumber<Season>(5), Season::summer);
    EXPECT_FALSE(FromNumber<Season>(3));
    EXPECT_FALSE(FromName<Season>("Summer"));
}

TEST(Format, FillsNumberedPlacesAndLeavesEveryOtherBrace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{1} of {0}, {1}", "7 of {1}, 7"},
        {"{", "{"},
        {"}{0", "}{0"},
        {"{} {x} {2} {-1} {0:>99999999999}", "{} {x} {2} {-1} {0:>99999999999}"},
        {"{{1}}", "{7}"},
        {"{99999999999999999999}", "{99999999999999999999}"},
    };
    for (const auto& [pattern, expected] : cases) {
        // The first argument looks like a place itself; it must come out as {1}, since filled-in
        // text is not searched again.
        EXPECT_EQ(Format(pattern, "{1}", 7), expected);
    }
}

TEST(ParseInt, TakesOnlyAWholeIntegerThatFits) {
    EXPECT_EQ(ParseInt(" -12\r"), -12);
    EXPECT_EQ(ParseInt("+3"), 3);
    for (const char* text : {"", " ", "x", "1.5", "3 4", "+-1", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
}

}  // namespace
}  // namespace hearthward
