/*
 * Walks through the game's screens in each language and checks the texts on them: they must fit
 * their place, and none may be a bare identifier from the string table. A tour presses buttons in
 * order and checks after each press, so every button must be reachable from the screen that the
 * previous one left. The language and the settings are set before the launch that uses them.
 */
#include <array>
#include <regex>
#include <string>

#include "data/player.h"
#include "engine/drawing/text.h"
#include "engine/scene/scene.h"
#include "framework/windows/single_window_manager.h"
#include "frontend/frontend_test.h"
#include "platform/platform.h"

namespace hearthward {
namespace {

constexpr std::array kLanguages{Language::English, Language::French, Language::German, Language::Russian};

class TextsTest : public FrontendTest {
protected:
    static void CheckScreen() {
        // Matches a whole text such as menu_new_game, which is what a player would see if an id
        // had no entry.
        const std::regex stringId("[a-z]+(_[a-z0-9]+)+");
        // A player reads names as they are written, not as a file of them is called.
        const std::regex fileName("[A-Za-z]_[A-Za-z]");
        for (const Text* text : FindAll<Text>()) {
            EXPECT_TRUE(text->Fits()) << text->GetText();
            EXPECT_FALSE(std::regex_match(text->GetText(), stringId))
                << "Not in the table: " << text->GetText();
            EXPECT_FALSE(std::regex_search(text->GetText(), fileName)) << text->GetText();
        }
    }

    // The screen is checked before the first press too, so a tour without buttons would still
    // check one.
    void Tour(std::initializer_list<const char*> buttons) {
        CheckScreen();
        for (const char* button : buttons) {
            Press(button);
            CheckScreen();
        }
    }
};

TEST_F(TextsTest, EveryTextOfTheMenuAndItsWindowsIsThereAndFits) {
    // Sixteen of a very wide letter, to try the places that show a player's name at their fullest.
    const std::string widestName(16, 'W');
    WriteData("settings.txt", "showLocalizedGameName = 1\ncopyright = © The Hearthward developers");
    for (const Language language : kLanguages) {
        info.language = language;
        Launch({.moreGamesAddress = "https://example.org"});
        Player::I().AddPlayer(widestName);
        Enter("MainMenu");
        Tour({"ExitButton", "NoButton", "SettingsButton", "CreditsButton", "OkButton", "OkButton"});
        Tour({"ExtrasButton", "ArtButton", "OkButton", "ExtrasButton", "MusicButton", "OkButton",
              "ExtrasButton", "GuidesButton", "OkButton"});
        Tour({"ProfilesButton", "DeleteButton", "NoButton", "NewButton", "OkButton", "OkButton"});
        Type(widestName);
        Tour({"OkButton"});
    }
}

TEST_F(TextsTest, EveryTextOfTheOtherScenesIsThereAndFits) {
    for (const Language language : kLanguages) {
        info.language = language;
        WriteData("settings.txt", "launch_type = 0");
        Launch({.ratingAddress = "https://example.org"});
        CheckScreen();

        Player::I().SetCurrentLevel(48);
        Enter("MetaMap");
        Enter("MetaMap");
        Tour({"LaterButton", "NextMapButton", "OkButton", "MenuButton"});
        ASSERT_EQ(Destination(), "MainMenu");
        CheckScreen();

        Player::I().SetCurrentLevel(1);
        Enter("Game_temp");
        for (const char* window : {"GuidePanel", "SettingsPanel"}) {
            zvSingleWindowManager::GetWndManager().ChangeWndTo(window);
            RunSeconds(1);
            CheckScreen();
        }
        Tour({"FullscreenToggle"});

        for (const char* comic : {"Comics01", "Comics02", "Comics03", "Comics04", "Comics05",
                                  "SecondaryComics01", "SecondaryComics02"}) {
            Enter(comic);
            // Comics differ in length, so the pages end when the button leads to another scene, or
            // after four presses.
            for (int page = 0; page < 4 && Scene() == comic; ++page) Tour({"NextButton"});
        }
    }
}

}  // namespace
}  // namespace hearthward
