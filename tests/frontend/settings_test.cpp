/*
 * Drives the settings window through its buttons and sliders and checks the result in the player's
 * profile, the platform and the scene. Each test starts launched and on the map. Changes apply at
 * once, so OK merely keeps them while Cancel must restore what the window found. Launching again
 * separates what was saved from what only lived in memory.
 */
#include <utility>
#include <vector>

#include "data/player.h"
#include "engine/scene/scene.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/button.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/single_window_manager.h"
#include "frontend/frontend_test.h"
#include "frontend/settings/settings_panel.h"

namespace hearthward {
namespace {

class SettingsTest : public FrontendTest {
protected:
    SettingsTest() {
        Launch();
        Enter("MetaMap");
    }
};

TEST_F(SettingsTest, EveryVolumeSurvivesTheSlider) {
    Press("SettingsButton");
    SettingsPanel& panel = *Find<SettingsPanel>();
    // Moving the sliders to match the profile must not write a rounded value back into it. Music
    // runs opposite to sound, so mixing up the two shows at each step except 50.
    for (int volume = 100; volume >= 0; --volume) {
        Player::I().SetSoundVolume(volume);
        Player::I().SetMusicVolume(100 - volume);
        panel.UpdateScrollbars();
        ASSERT_EQ(Player::I().SoundVolume(), volume);
        ASSERT_EQ(Player::I().MusicVolume(), 100 - volume);
    }
    // A slider rounds up to whole percents: 0.001 is 0.1 percent and gives 1, and 0.991 gives 100.
    for (const auto& [value, volume] : {std::pair{0.001f, 1}, {0.991f, 100}}) {
        panel.soundSlider->SetValue(value);
        EXPECT_EQ(Player::I().SoundVolume(), volume);
    }
}

TEST_F(SettingsTest, AMutedButtonStillTakesAClick) {
    Press("SettingsButton");
    Press("SoundButton");
    EXPECT_EQ(Player::I().SoundVolume(), 0);
    EXPECT_TRUE(IsShown("icon_sound_off"));
    Press("SoundButton");
    EXPECT_EQ(Player::I().SoundVolume(), 100);
    EXPECT_FALSE(IsShown("icon_sound_off"));
}

TEST_F(SettingsTest, OkKeepsTheChangesAndCancelPutsThemAllBack) {
    // Cancel goes first, because it leaves the starting values for the second pass, which would
    // otherwise toggle changed ones.
    for (const bool keeps : {false, true}) {
        Press("SettingsButton");
        Press("MusicButton");
        Press("ExpertToggle");
        Press("CursorToggle");
        EXPECT_FALSE(platform->hasOwnCursor);
        Press(keeps ? "OkButton" : "CancelButton");
        EXPECT_EQ(platform->hasOwnCursor, !keeps);

        Launch();
        EXPECT_EQ(Player::I().MusicVolume(), keeps ? 0 : 50);
        EXPECT_EQ(Player::I().HighComplexity(), !keeps);
        EXPECT_EQ(Player::I().SystemCursor(), keeps);
        Enter("MetaMap");
    }
}

TEST_F(SettingsTest, CancelPutsBackWhatTheWindowFoundEvenAfterItsOwnDetours) {
    struct Case {
        const char* scene;
        std::vector<const char*> detour;
    };
    const std::vector<Case> cases{
        {"MetaMap", {"CreditsButton", "OkButton"}},
        {"Game_temp", {"FullscreenToggle", "NoButton"}},
    };
    for (const auto& [scene, detour] : cases) {
        Enter(scene);
        zvSingleWindowManager::GetWndManager().ShowWnd("SettingsPanel");
        RunSeconds(1);
        // Read before muting. A panel that noted its values anew on return from the detour would
        // restore 0 instead.
        const int volume = Player::I().MusicVolume();
        Press("MusicButton");
        for (const char* button : detour) Press(button);
        Press("CancelButton");
        EXPECT_EQ(Player::I().MusicVolume(), volume) << scene;
    }
}

TEST_F(SettingsTest, ANewScreenModeIsSavedAndReloadsTheScene) {
    for (const char* scene : {"MainMenu", "MetaMap", "SecondaryMetaMap"}) {
        // Read in each pass, since the mode is kept and so alternates from scene to scene.
        const bool wasFullscreen = platform->fullscreen;
        Enter(scene);
        Press("SettingsButton");
        Press("FullscreenToggle");
        EXPECT_EQ(Destination(), scene);
        EXPECT_NE(platform->fullscreen, wasFullscreen);
        Launch();
        EXPECT_NE(platform->fullscreen, wasFullscreen);
    }
}

TEST_F(SettingsTest, InALevelANewScreenModeAsksBeforeItRestarts) {
    Enter("Game_temp");
    zvSingleWindowManager::GetWndManager().ChangeWndTo("SettingsPanel");
    RunSeconds(1);
    const Ref<SettingsPanel> panel = Find<SettingsPanel>();
    Press("FullscreenToggle");
    Press("NoButton");
    EXPECT_TRUE(platform->fullscreen && panel->fullScreenToggle->IsOn());

    Press("CancelButton");
    EXPECT_TRUE(IsShown("PausePanel"));
    EXPECT_TRUE(Player::I().HighComplexity());

    zvSingleWindowManager::GetWndManager().ChangeWndTo("SettingsPanel");
    RunSeconds(1);
    Press("FullscreenToggle");
    Press("YesButton");
    // The scene has the same name before and after the restart, so the old panel's disappearance,
    // which empties the reference, is the sign that it was reloaded.
    EXPECT_TRUE(RunUntil([&] { return !panel; }, 5));
    EXPECT_EQ(Scene(), "Game_temp");
    EXPECT_FALSE(platform->fullscreen);
}

}  // namespace
}  // namespace hearthward
