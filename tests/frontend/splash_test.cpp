/*
 * Runs the start of the game from the splash pictures to the main menu, with files written
 * beforehand to stand for a player's or publisher's installation. The tests write settings, splash
 * lists or pictures first and launch afterwards, so that the launch finds them. Most then watch
 * which pictures appear, or compare the time at which the menu arrives. The last two cover a
 * launch that is refused and the publisher's link in the menu.
 */
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "data/player.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene.h"
#include "frontend/frontend_test.h"
#include "frontend/splash/splash_sequence.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace hearthward {
namespace {

class SplashTest : public FrontendTest {
protected:
    /// Puts a file where a publisher would.
    void Ship(const std::string& path, std::string_view contents) {
        // Paths are relative to the folder that holds the data folder. ReplaceFile gives a true
        // value on failure, hence the inverted check.
        ASSERT_FALSE(ReplaceFile(info.dataFolder + "/../" + path, contents));
    }

    std::string AnyPicture() const { return *ReadFile(info.dataFolder + "/Pictures/cursor.png"); }

    /// The file names of the pictures that appear until the main menu does.
    std::vector<std::string> WatchPictures() {
        // A picture stays up for many frames, so a name is added only when it differs from the
        // last one. The same picture twice in a row therefore counts once.
        std::vector<std::string> names;
        EXPECT_TRUE(RunUntil([&] {
            for (const SplashSequence* sequence : FindAll<SplashSequence>()) {
                // A fully transparent image has not appeared yet, and one without a frame has no
                // name to read below.
                if (sequence->image->color.a == 0 || !sequence->image->Frame()) continue;
                const std::string name = std::filesystem::path(sequence->image->Frame()->name).filename();
                if (names.empty() || names.back() != name) names.push_back(name);
            }
            return Scene() == "MainMenu";
        }));
        return names;
    }
};

TEST_F(SplashTest, FirstStartSavesAProfileAndReachesTheMenu) {
    for (const PlatformKind kind : {PlatformKind::Linux, PlatformKind::Android}) {
        info.kind = kind;
        Launch();
        EXPECT_THAT(WatchPictures(), testing::ElementsAre("hearthward.webp"));
        EXPECT_TRUE(platform->keepsScreenAwake);
        // The profile list is read after a restart, so it has to come from the save, and it must
        // hold exactly one entry.
        Restart();
        EXPECT_THAT(Player::I().Ids(), testing::ElementsAre("Player"));
    }
}

TEST_F(SplashTest, OnlyAClickablePictureIsSkipped) {
    // The click comes at 0.45 seconds. Ignored, it leaves the full 5 seconds, which are 3 for the
    // picture and 2 around it; accepted, it brings the menu after about 1.
    for (const auto& [clickable, seconds] : {std::pair{0, 5.0}, {1, 1.0}}) {
        WriteData("Splash/splashes.txt",
                  fmt::format(R"({{"splashes": [{{"pic": "hearthward.webp", "time": 3, "clickable": {}}}]}})",
                              clickable));
        Launch();
        RunSeconds(0.45f);
        Click(Vec2(100, 100));
        WatchPictures();
        EXPECT_NEAR(Time(), seconds, 0.2);
    }
}

TEST_F(SplashTest, APictureHoldsForHalfAMinuteAtMost) {
    // Both times end at 30 seconds plus the same 2 around them, hence 32. Only 1e300 is cut down
    // and logged, since 30 is still within the limit.
    for (const auto& [time, seconds, logged] : {std::tuple{"1e300", 32.0, 1}, {"30", 32.0, 0}}) {
        WriteData("Splash/splashes.txt",
                  fmt::format(R"({{"splashes": [{{"pic": "hearthward.webp", "time": {}}}]}})", time));
        Launch();
        WatchPictures();
        EXPECT_NEAR(Time(), seconds, 0.2) << time;
        EXPECT_EQ(TakeLogged("hearthward.webp"), logged) << time;
    }
}

TEST_F(SplashTest, ABadListStillLeadsToTheMenuAndNeverOutOfTheDataFolder) {
    // A real picture, so that its absence below cannot come from a file that is missing or fails
    // to decode.
    Ship("secret.png", AnyPicture());
    const std::string good = R"({"pic": "hearthward.webp"})";
    const auto before = [&](const std::string& pic) {
        return R"({"splashes": [{"pic": ")" + pic + "\"}, " + good + "]}";
    };
    // Each entry pairs a list with the pictures expected from it. The 200000 nested brackets must
    // not exhaust the stack. From the Splash folder, ../../secret.png leads to the file shipped
    // above; such an entry is passed over, and the good picture after it still appears.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {}},
        {"[1, 2", {}},
        {R"({"splashes": [7]})", {}},
        {R"({"splashes": )" + std::string(200000, '[') + std::string(200000, ']') + "}", {}},
        {R"({"splashes": [{"pic": "hearthward.webp", "time": -1e30}]})", {"hearthward.webp"}},
        {before("missing.png"), {}},
        {before("../../secret.png"), {"hearthward.webp"}},
        {before(info.dataFolder + "/../secret.png"), {"hearthward.webp"}},
        {before("file://" + info.dataFolder + "/../secret.png"), {"hearthward.webp"}},
    };
    for (const auto& [list, shown] : cases) {
        WriteData("Splash/splashes.txt", list);
        Launch();
        EXPECT_EQ(WatchPictures(), shown) << list;
    }
}

TEST_F(SplashTest, APublishersPicturesComeFirstOnDesktops) {
    for (const char* path : {"fsdata/splash1.png", "fsdata/splash2.jpg", "logo/rvz1024.jpg"})
        Ship(path, AnyPicture());
    struct Case {
        PlatformKind kind;
        std::string settings;
        std::vector<std::string> shown;
    };
    // With KTQ_build the second picture comes before the first, and RVZ_build wins when both are
    // set. The files stay in place for all cases, so only the platform and the settings decide.
    const std::vector<Case> cases{
        {PlatformKind::Linux, "KTQ_build = 1", {"splash2.jpg", "splash1.png", "hearthward.webp"}},
        {PlatformKind::Linux, "KTQ_build = 1\nRVZ_build = 1", {"rvz1024.jpg", "hearthward.webp"}},
        {PlatformKind::Linux, "QPD_build = 1", {"hearthward.webp"}},
        {PlatformKind::MacOS, "KTQ_build = 1", {"hearthward.webp"}},  // It looks one folder higher.
        {PlatformKind::IPhone, "KTQ_build = 1", {"hearthward.webp"}},
    };
    for (const auto& [kind, settings, shown] : cases) {
        info.kind = kind;
        WriteData("settings.txt", settings);
        Launch();
        EXPECT_EQ(WatchPictures(), shown) << settings;
    }
}

TEST_F(SplashTest, ARefusedLaunchStopsAtItsMessage) {
    WriteData("settings.txt", "launch_type = 3");
    Launch();
    RunSeconds(6);
    EXPECT_EQ(Scene(), "Splash");
    Click(*FindObject("ExitButton"));
    EXPECT_TRUE(engine->HasQuit());
}

TEST_F(SplashTest, ThePublishersButtonOpensOnlyWebAddresses) {
    WriteData("settings.txt", "KTQ_build = 1");
    Ship("fsdata/logo_na.png", AnyPicture());
    Ship("fsdata/logo_a.png", AnyPicture());
    // The scheme may be in capitals, but another scheme, a text that reads like a command option,
    // an address with a space and an empty one all leave the button hidden.
    for (const auto& [address, opens] : {std::pair{"https://example.org/?a=b", true},
                                         {"HTTP://example.org", true},
                                         {"file:///etc/passwd", false},
                                         {"--help", false},
                                         {"http://example.org; reboot", false},
                                         {"", false}}) {
        // The space after the equals sign and the carriage return belong to the file format, and
        // must not end up in the opened address.
        Ship("fsdata/website.url", fmt::format("[InternetShortcut]\r\nURL= {}\r\n", address));
        Launch();
        Enter("MainMenu");
        ASSERT_EQ(IsShown("PublisherButton"), opens) << address;
        if (!opens) continue;
        Press("PublisherButton");
        EXPECT_THAT(platform->openedUrls, testing::ElementsAre(address));
    }
}

}  // namespace
}  // namespace hearthward
