/*
 * Feeds settings text to ApplySettings and checks which fields change, which keep their defaults
 * and what is logged.
 */
#include "data/launch_settings.h"

#include "support/engine_test.h"

namespace hearthward {
namespace {

using LaunchSettingsTest = EngineTest;

TEST_F(LaunchSettingsTest, ALineSetsTheFirstKeyItContainsAndLaterLinesWin) {
    LaunchSettings settings;
    settings.ApplySettings(
        "launch_type = 3\r\nlaunch_type = 2\r\nversion_cheats=5\nshowVersion=1\ntrophies=0\n"
        "copyright = a=b ");
    EXPECT_EQ(settings.typeOfLaunch, 2);
    EXPECT_TRUE(settings.isCheatEnabled);
    EXPECT_FALSE(settings.showVersion);
    EXPECT_FALSE(settings.isTrophiesEnabled);
    // The value begins after the first equals sign, so a later one stays part of it, and the
    // blanks around it are cut.
    EXPECT_EQ(settings.copyright, "a=b");

    settings.ApplySettings(" our copyright ");
    // Without an equals sign the whole trimmed line becomes the value.
    EXPECT_EQ(settings.copyright, "our copyright");
}

TEST_F(LaunchSettingsTest, AValueThatIsNoIntegerKeepsTheDefault) {
    LaunchSettings settings;
    settings.ApplySettings("launch_type = full\ntrophies =");
    EXPECT_TRUE(settings.AllowsPlay());
    EXPECT_TRUE(settings.isTrophiesEnabled);
    EXPECT_TRUE(TakeLogged("launch_type must be an integer"));
}

}  // namespace
}  // namespace hearthward
