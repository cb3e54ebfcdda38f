/*
 * Prepares the menu for the platform and settings, makes sure a profile exists once the screen is
 * revealed, and picks the scene that Play leads to. Dialogs take their texts and handlers from the
 * shared GUIPanelsParams, which is therefore filled before the window opens.
 */
#include "frontend/menu/main_menu_manager.h"

#include <string>

#include "data/audio/audio_manager.h"
#include "data/audio_clip_id.h"
#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "data/project_settings.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "framework/analytics_events.h"
#include "framework/windows/window_manager.h"
#include "frontend/loader/loader.h"
#include "level_ui/gui_panels_params.h"
#include "platform/platform.h"

namespace hearthward {

void MainMenuManager::Start() {
    if (GetPlatform().Info().IsPhone()) {
        exitButton->SetActive(false);
        welcomeLabel->SetActive(false);
        // Phones get no profile button; FadeIn gives them a first profile without asking for a
        // name.
        profilesButton->SetActive(false);
    }
    StartRoutine(FadeIn());
    AudioManager::I().PlayMusic(AudioClipId::music_main_menu);

    const ProjectSettings& settings = ProjectSettings::I();
    if (!settings.isTrophiesEnabled) trophyButton->SetActive(false);
    if (gameNameText) gameNameText->SetActive(settings.showLocalizedGameName);
}

void MainMenuManager::OpenPlayerPanel() {
    windowManager->ShowWnd("PlayersPanel");
}

void MainMenuManager::OpenAchievementsPanel() {
    windowManager->ShowWnd("AchievementsPanel");
}

void MainMenuManager::OpenSettingsPanel() {
    windowManager->ShowWnd("SettingsPanel");
}

void MainMenuManager::MoveToMap() {
    windowManager->HideAll(true);
    StartRoutine(FadeOut());
}

void MainMenuManager::OnButtonQuit_Click() {
    GUIPanelsParams& params = GUIPanelsParams::I();
    params.confirmTitle = LocalizationManager::GetLocalizedString("title_txt_exit_header");
    params.confirmBody = LocalizationManager::GetLocalizedString("title_dlg_exit_confirm");
    // The confirm panel reports back through these two handlers, and each of them hides it by
    // name.
    params.OnConfirmYes = Bind(this, &MainMenuManager::OnQuitConfirmYes_Clicked);
    params.OnConfirmNo = Bind(this, &MainMenuManager::OnQuitConfirmNo_Clicked);
    windowManager->ChangeWndTo("ConfirmPanel");
}

void MainMenuManager::OnQuitConfirmYes_Clicked() {
    windowManager->HideWnd("ConfirmPanel");
    // Progress is written before the game is told to quit.
    Player::I().Save();
    Quit();
}

void MainMenuManager::OnQuitConfirmNo_Clicked() {
    windowManager->HideWnd("ConfirmPanel");
}

Routine MainMenuManager::FadeIn() {
    // Waits for the reveal, so that no window opens over a covered screen.
    co_await Reveal();
    if (!Player::I().SelectedId().empty()) {
        // Asked only when a profile is already selected; a player without one goes on to the
        // profile steps below.
        if (Player::I().TakeCannotOpenNotice()) TellNothingIsSaved();
        co_return;
    }
    if (GetPlatform().Info().IsPhone()) {
        Player::I().AddPlayer(kFirstProfileName);
    } else {
        windowManager->ShowWnd("NewPlayerPanel");
    }
}

void MainMenuManager::TellNothingIsSaved() {
    GUIPanelsParams& params = GUIPanelsParams::I();
    params.messageTitle = LocalizationManager::GetLocalizedString("title_txt_save_off_header");
    params.messageBody = LocalizationManager::GetLocalizedString("title_dlg_save_cannot_open");
    // Clears any handler an earlier message left in the shared params, so that Ok does not run it.
    params.OnMessageOk = {};
    windowManager->ShowWnd("MessagePanel");
}

// Three ways out, tested in order: a player still at level 1 who has not seen the opening comic
// gets it; one whose current level lies past level_world4, with the second comic seen, gets the
// second map; the rest get the first map.
Routine MainMenuManager::FadeOut() {
    co_await Cover();
    Player& player = Player::I();
    auto& comicsShowed = player.comicsShowed();
    if (player.MaxAvailableLevel() == 1 && comicsShowed[kOpeningComic] == 0) {
        // Marked and saved before leaving, so the opening comic is not chosen a second time.
        comicsShowed[kOpeningComic] = 1;
        player.Save();
        GoToScene("Comics01");
    } else if (player.CurrentLevel() > Player::level_world4 && comicsShowed[kSecondMapComic] == 1) {
        GoToScene("SecondaryMetaMap");
    } else {
        GoToScene("MetaMap");
    }
}

// Loads the menu again by way of the loading screen, reporting the current level once the screen
// is covered.
Routine MainMenuManager::Reload() {
    co_await Cover();
    AnalyticsEvents::SendEvent(AnalyticsEvents::m_PlayingOnLevel +
                               std::to_string(Player::I().CurrentLevel()));
    GoToScene("MainMenu");
}

}  // namespace hearthward
