/*
 * Runs the start of the game: Start makes sure that a profile is selected and sets up
 * localization, then StartUp reads the splash list, waits for the settings and the publisher's
 * pictures, and plays the list. The callback at the end of the sequence loads the main menu.
 */
#include "frontend/splash/splash_manager.h"

#include <utility>

#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "data/project_settings.h"
#include "engine/assets/assets.h"
#include "engine/assets/local_file.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "framework/analytics_events.h"
#include "frontend/screen.h"
#include "frontend/splash/additional_splash_manager.h"
#include "frontend/splash/splash_sequence.h"
#include "frontend/splash/splashes_list.h"
#include "platform/platform.h"

namespace hearthward {

void SplashManager::Start() {
    GetPlatform().KeepScreenAwake();
    AnalyticsEvents::SendEvent(AnalyticsEvents::m_StartGame);
    if (Player::I().SelectedId().empty()) Player::I().AddPlayer(kFirstProfileName);
    LocalizationManager::Init();
    StartRoutine(StartUp());
}

Routine SplashManager::StartUp() {
    LocalFile file = LocalFile::InData("Splash/splashes.txt");
    co_await file.Read();
    SplashesList list = SplashesList::Parse(file.AsLines());
    // Entries name files relative to the splash folder, but the sequence needs whole paths, so
    // "a.png" becomes the data path of "Splash/a.png".
    for (Splash& splash : list.splashes) splash.pic = GetAssets().DataPath("Splash/" + splash.pic);

    while (!ProjectSettings::I().isInit || !AdditionalSplashManager::I().IsFinished()) co_await NextFrame{};
    AdditionalSplashManager::I().Object().SetActive(false);
    // An empty list, as from an unreadable splash file, ends the sequence at once and so leads
    // straight to the menu.
    sequence->Play(std::move(list), [] { GetScenes().Load("MainMenu"); });
}

}  // namespace hearthward
