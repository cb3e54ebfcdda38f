/*
 * Walks the main menu and the windows it opens as a player would, by pressing named buttons and
 * typing. The fixture starts the game and enters the menu; tests that change the save, the
 * settings or the platform do so first and launch again, because these take effect at the start.
 * What ought to be remembered is checked after a restart, and what ought to be reported is taken
 * out of the log with its count, so a message repeated by mistake fails a test too.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "data/save_format.h"
#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/view.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "framework/app_timer.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/single_window_manager.h"
#include "frontend/extras/art_panel.h"
#include "frontend/extras/extras_music_button.h"
#include "frontend/frontend_test.h"
#include "frontend/loader/loader.h"
#include "frontend/screen.h"
#include "level_ui/trophies/achievement_description.h"
#include "level_ui/trophies/achievement_element.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace hearthward {
namespace {

class MenuTest : public FrontendTest {
protected:
    MenuTest() {
        Launch();
        Enter("MainMenu");
    }

    // Needs the profiles window open. A name that is refused leaves both the complaint and the
    // name window up for the caller to close.
    void CreateProfile(std::string name) {
        Press("NewButton");
        Type(std::move(name));
        Press("OkButton");
    }

    static bool IsDisabled(std::string_view button) {
        return FindObject(button)->Get<SpriteButton>()->ButtonState() == eButtonState::kDisabled;
    }
};

TEST_F(MenuTest, PlayTellsTheStoryOnceAndThenGoesToThePlayersMap) {
    Press("PlayButton");
    EXPECT_EQ(Destination(), "Comics01");

    struct Case {
        int level;
        int hasSeenSecondComic;
        const char* destination;
    };
    for (const auto& [level, seen, destination] :
         {Case{1, 0, "MetaMap"}, {51, 0, "MetaMap"}, {51, 1, "SecondaryMetaMap"}, {50, 1, "MetaMap"}}) {
        Launch();
        // Set after the start, which loads the profile, and before the menu opens. The first comic
        // stays seen from the press above, so level 1 goes straight to the map.
        Player::I().SetCurrentLevel(level);
        Player::I().comicsShowed()[kSecondMapComic] = seen;
        Enter("MainMenu");
        Press("PlayButton");
        EXPECT_EQ(Destination(), destination) << level;
    }
}

TEST_F(MenuTest, TheLoadingScreenTakesLongerForALevel) {
    for (const auto& [scene, seconds] : {std::pair{"MetaMap", 1.7}, {"Game_temp", 4.6}}) {
        const double start = Time();
        const std::string target = scene;
        GoToScene(target);
        ASSERT_TRUE(RunUntil([&] { return Scene() == target; }));
        // The margin keeps the two apart: 1.35 to 2.05 seconds for a map, 4.25 to 4.95 for a
        // level.
        EXPECT_NEAR(Time() - start, seconds, 0.35);
    }
}

TEST_F(MenuTest, CloudsComeRoundAgainEvenWhileTheGameIsPaused) {
    // With game time stopped, a cloud that moved by it would never reach the left edge and the
    // wait would fail.
    AppTimer::I().SetGameTimeScale(0);
    const SceneObject& cloud = *FindObject("menu_cloud_4");
    ASSERT_TRUE(RunUntil([&] { return cloud.Position().x < -kWidestView.x / 2; }));
    EXPECT_GE(cloud.Position().y, 450);
}

TEST_F(MenuTest, AFadeLetsNoPressThrough) {
    // Looked up before the first click, since the second one aims at a bare point of the screen
    // while the fade is on.
    const Vec2 exit = ScreenPosition(*FindObject("ExitButton"));
    Click(*FindObject("PlayButton"));
    Click(exit);
    RunFrames(5);
    EXPECT_FALSE(IsShown("ConfirmPanel"));
}

TEST_F(MenuTest, QuitAsksFirst) {
    Press("ExitButton");
    Press("NoButton");
    EXPECT_FALSE(engine->HasQuit());
    Press("ExitButton");
    // A plain click, since Press would go on running the engine after it has quit.
    Click(*FindObject("YesButton"));
    EXPECT_TRUE(engine->HasQuit());
}

TEST_F(MenuTest, ButtonsFollowThePlatformTheEditionAndTheLaunchSettings) {
    const auto shown = [] {
        std::vector<std::string> names{"ExitButton", "ProfilesButton", "TrophiesButton", "ExtrasButton",
                                       "MoreGamesButton"};
        std::erase_if(names, [](const std::string& name) { return !IsShown(name); });
        return names;
    };
    EXPECT_THAT(shown(),
                testing::ElementsAre("ExitButton", "ProfilesButton", "TrophiesButton", "ExtrasButton"));

    // The platform kind and the settings must be in place before Launch, which starts the game
    // with them.
    info.kind = PlatformKind::Android;
    WriteData("settings.txt", "trophies = 0");
    Launch({.standardEdition = true, .moreGamesAddress = "https://example.org"});
    Enter("MainMenu");
    EXPECT_THAT(shown(), testing::ElementsAre("MoreGamesButton"));
    Press("MoreGamesButton");
    EXPECT_THAT(platform->openedUrls, testing::ElementsAre("https://example.org"));
    Press("SettingsButton");
    EXPECT_TRUE(IsShown("ExpertToggle"));
    EXPECT_FALSE(IsShown("FullscreenToggle") || IsShown("CursorToggle"));
}

TEST_F(MenuTest, ASaveThatCannotBeOpenedIsToldOnceAndKeptAsItIs) {
    namespace fs = std::filesystem;
    const std::string folder = info.persistentFolder;
    const std::string save = folder + "/player_config_v1.dat";
    // Each case spoils the disk on top of the one before and returns false if it could not. The
    // save must already exist for the first, as fs::remove returns false when there is nothing to
    // remove.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"a folder in its place", [&] { return fs::remove(save) && fs::create_directory(save); }},
        {"a save folder that is a file",
         [&] { return fs::remove_all(folder) && (std::ofstream(folder) << "mine").good(); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(make());
        Launch();
        ASSERT_TRUE(RunUntil([] { return Scene() == "MainMenu"; }));
        RunSeconds(1.2f);
        EXPECT_TRUE(IsShown("MessagePanel"));
        EXPECT_TRUE(Reads("nothing will be saved this time"));
        Press("OkButton");
        EXPECT_FALSE(IsShown("MessagePanel"));

        Press("PlayButton");
        ASSERT_TRUE(RunUntil([] { return Scene() == "Comics01"; }));
        Enter("MainMenu");
        EXPECT_FALSE(IsShown("MessagePanel"));
        // Told once per start, although the game has changed scenes and come back to the menu
        // since.
        EXPECT_EQ(TakeLogged(save + " cannot be opened"), 1);
        EXPECT_EQ(TakeLogged("Cannot save"), 0);
    }
    EXPECT_TRUE(fs::is_regular_file(folder));
    fs::remove(folder);
    MakeFolder(folder);
}

TEST_F(MenuTest, ASaveOfManyProfilesWithoutANameReachesTheMenuWhole) {
    const std::string save = info.persistentFolder + "/player_config_v1.dat";
    const nlohmann::json pim = {{"name", "Pim"}, {"currentLevel", 7}, {"maxAvailableLevel", 7}};
    const auto saveOf = [&](std::size_t nameless) {
        // Round brackets make an array of that many empty objects; braces would make an array of
        // two values, the number and the object.
        nlohmann::json profiles(nameless, nlohmann::json::object());
        profiles.push_back(pim);
        std::string body;
        // Both lists carry the same entries, so a complaint made per list would show up as double
        // the count below.
        nlohmann::json::to_cbor({{"selectedId", "Pim"}, {"ids", profiles}, {"easy", profiles}}, body);
        return SealSaveBody(body);
    };

    // As many as a save may hold, which are played on.
    std::ofstream(save, std::ios::binary) << saveOf(kMostSaveEntries - 1);
    Launch();
    ASSERT_TRUE(RunUntil([] { return Scene() == "MainMenu"; }));
    EXPECT_EQ(Player::I().Ids().size(), kMostSaveEntries);
    // Names count from 1 and indexes from 0: the last nameless entry, at kMostSaveEntries - 2, is
    // called Player with the number kMostSaveEntries - 1. Pim follows it.
    EXPECT_EQ(Player::I().Ids().at(kMostSaveEntries - 2), fmt::format("Player {}", kMostSaveEntries - 1));
    EXPECT_EQ(Player::I().CurrentLevel(), 7);
    EXPECT_EQ(TakeLogged("has no name"), static_cast<int>(kMostSaveEntries) - 1);

    // Far more than any save holds: the file is kept aside as it is, Pim's progress with it.
    const std::string many = saveOf(20'000);
    std::ofstream(save, std::ios::binary) << many;
    Launch();
    ASSERT_TRUE(RunUntil([] { return Scene() == "MainMenu"; }));
    EXPECT_EQ(ReadFile(save + ".unreadable-1"), many);
    EXPECT_EQ(TakeLogged(save + " cannot be read and is kept as " + save + ".unreadable-1"), 1);
    // The size is refused before the entries are looked at, so not one missing name is logged.
    EXPECT_EQ(TakeLogged("has no name"), 0);
}

TEST_F(MenuTest, EachFlawOfTheSaveIsNamedOnceAtStart) {
    std::string body;
    // Indexes count from 0: ids[0] lacks a name, ids[1] is good and ids[2] repeats it.
    nlohmann::json::to_cbor({{"ids", {nlohmann::json::object(), {{"name", "Pim"}}, {{"name", "Pim"}}}}},
                            body);
    std::ofstream(info.persistentFolder + "/player_config_v1.dat", std::ios::binary) << SealSaveBody(body);
    Launch();
    ASSERT_TRUE(RunUntil([] { return Scene() == "MainMenu"; }));
    EXPECT_EQ(TakeLogged("ids[0] has no name"), 1);
    EXPECT_EQ(TakeLogged("ids[2] has the name \"Pim\" of an earlier one"), 1);
}

TEST_F(MenuTest, WithoutAProfileItAsksForANameAndCannotBeCancelled) {
    Player::I().DeletePlayer();
    Enter("MainMenu");
    // Must do nothing, as the typing below needs the window still open.
    Press("CancelButton");
    Type("Pim");
    Press("OkButton");
    EXPECT_TRUE(zvSingleWindowManager::GetWndManager().isContainersEmpty());
    EXPECT_TRUE(Reads("Hello, Pim"));
}

TEST_F(MenuTest, NamesAreTrimmedCutToSixteenCharactersAndNeverEmptyOrTwice) {
    Press("ProfilesButton");
    CreateProfile("  Orla ");
    CreateProfile("orla");
    // Twenty letters, of which 16 are kept; counted in bytes the cut would come after eight, at
    // two bytes each.
    CreateProfile("Абвгдежзиклмнопрстуф");
    for (const auto& [name, complaint] :
         {std::pair{"   ", "profiles_dlg_name_empty"}, {"Orla ", "profiles_dlg_exist"}}) {
        CreateProfile(name);
        EXPECT_TRUE(Reads(LocalizationManager::GetLocalizedString(complaint)));
        // Ok closes the complaint and Cancel the name window, ready for the next try.
        Press("OkButton");
        Press("CancelButton");
    }
    EXPECT_THAT(Player::I().Ids(), testing::ElementsAre("Player", "Orla", "orla", "Абвгдежзиклмнопр"));
}

TEST_F(MenuTest, ANameIsShownAsTyped) {
    // Holds a colour mark, a numbered place and a tag, none of which may take effect.
    const std::string name = "^1{0}<br>";
    const auto expectShown = [&](int times) {
        for (const Text* text : FindAll<Text>()) {
            if (text->GetText().find(name) == std::string::npos) continue;
            EXPECT_FALSE(text->Style().colorMarks) << text->GetText();
            // Counts down, so that 0 at the end means exactly the expected number of texts.
            --times;
        }
        EXPECT_EQ(times, 0);
    };
    Press("ProfilesButton");
    CreateProfile(name);
    expectShown(2);  // The greeting and the list.
    Press("DeleteButton");
    expectShown(2);  // The greeting and the question.
}

TEST_F(MenuTest, ThereAreOneToSixProfilesAndOkSavesTheChanges) {
    Press("ProfilesButton");
    EXPECT_TRUE(IsDisabled("DeleteButton"));
    for (const char* name : {"B", "C", "D", "E", "F"}) CreateProfile(name);
    EXPECT_TRUE(IsDisabled("NewButton"));

    Press("Profile2");
    Press("DeleteButton");
    Press("NoButton");
    Press("DeleteButton");
    Press("YesButton");
    EXPECT_FALSE(IsDisabled("NewButton"));
    EXPECT_TRUE(Reads("Hello, F"));
    // With B gone the list is Player, C, D, E, F, so the third row is D.
    Press("Profile3");
    Press("OkButton");

    // From here on the names are read back from the save that Ok wrote.
    Restart();
    EXPECT_THAT(Player::I().Ids(), testing::ElementsAre("Player", "C", "D", "E", "F"));
    EXPECT_EQ(Player::I().SelectedId(), "D");
}

TEST_F(MenuTest, TheGalleryStopsAtBothEnds) {
    Press("ExtrasButton");
    Press("ArtButton");
    ASSERT_TRUE(Find<ArtPanel>()->currentImage->Frame());
    const auto picture = [] { return Find<ArtPanel>()->currentImage->Frame()->name; };
    Press("LeftButton");
    EXPECT_THAT(picture(), testing::HasSubstr("gallery_1"));
    // Eight presses run past the last picture. If the extra ones were counted, the single step
    // back would not show the fifth.
    for (int press = 0; press < 8; ++press) Press("RightButton");
    Press("LeftButton");
    EXPECT_THAT(picture(), testing::HasSubstr("gallery_5"));
}

TEST_F(MenuTest, ATrophysDescriptionKeepsOffTheSidesOfTheNarrowestScreen) {
    platform->GetGraphics().SetScreenSize({1024, 768});
    Press("TrophiesButton");
    const float side = InterfaceBounds().max.x - AchievementDescription::kMarginFromEdge;
    for (const AchievementElement* trophy : FindAll<AchievementElement>()) {
        const Vec2 place = ScreenPosition(trophy->Object());
        platform->Inject(PointerEvent{PointerEvent::Kind::Pressed, place});
        RunFrames();
        const Sprite& panel = *AchievementDescription::I().panel->GetInChildren<Sprite>();
        const Rect area = panel.Object().WorldTransform()(panel.Bounds());
        // The panel may reach out to either side, so the edge farther from the middle counts: from
        // -300 to 450 it is 450. Half a unit is left as slack.
        EXPECT_LE(std::max(-area.min.x, area.max.x), side + 0.5f) << ToNumber(trophy->type);
        platform->Inject(PointerEvent{PointerEvent::Kind::Released, place});
        RunFrames();
    }
}

TEST_F(MenuTest, TheMusicRoomPlaysOneTuneAtATime) {
    Press("ExtrasButton");
    Press("MusicButton");
    const auto tracks = FindAll<ExtrasMusicButton>();
    ASSERT_EQ(tracks.size(), 6);
    // One character per tune: > for a row that shows the pause picture and so is playing, a dot
    // for the others.
    const auto playing = [&] {
        std::string marks;
        for (const auto* track : tracks)
            marks += track->Object().Get<Button>()->picture->SpriteName() == "music_pause" ? '>' : '.';
        return marks;
    };
    // Tune 3 is pressed twice: first it takes over from tune 1, then it stops, which leaves
    // silence.
    for (const auto& [pressed, marks] :
         {std::pair{1, ".>...."}, {3, "...>.."}, {3, "......"}, {0, ">....."}}) {
        Click(tracks[pressed]->Object());
        RunSeconds(2);
        EXPECT_EQ(playing(), marks);
    }
    Press("OkButton");
    EXPECT_EQ(playing(), "......");
    EXPECT_EQ(tracks[0]->Object().GetInChildren<Text>()->color.a, 0) << "The rows fade with their window.";
}

}  // namespace
}  // namespace hearthward
