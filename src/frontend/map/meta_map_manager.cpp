/*
 * Opens a map with its music and perhaps a rating request, passes profile changes on to the spots
 * through OnMapButtonUpdate, and leaves for another scene. Each exit goes through FadeOut, which
 * covers the screen, reports the current level and only then changes scene.
 */
#include "frontend/map/meta_map_manager.h"

#include <optional>
#include <string>

#include "data/audio/audio_manager.h"
#include "data/audio_clip_id.h"
#include "data/player.h"
#include "data/project_settings.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/analytics_events.h"
#include "framework/windows/single_window_manager.h"
#include "framework/windows/window_manager.h"
#include "frontend/loader/loader.h"
#include "frontend/map/rate_us_panel.h"
#include "platform/input_event.h"

namespace hearthward {
namespace {

constexpr float kSecondsOfBlack = 0.1f;
constexpr int kFirstRatingLevel = 8;
constexpr int kLevelsBetweenRatings = 5;
constexpr int kRateOnBothMaps = 3;

void OpenAllLevels() {
    constexpr int kLevelsWithAllStars = 48;
    Player& player = Player::I();
    player.SetMaxAvailableLevel(Player::MAX_LEVEL);
    // Gives one star to every level first; the next line then raises the first 48 to the full
    // count.
    player.levelStars().fill(1);
    std::fill_n(player.levelStars().begin(), kLevelsWithAllStars, Player::MAX_STARS);
}

/// The level itself, unless the second map's story has yet to be told.
std::string SceneToPlay() {
    // A reference, so the assignment below marks the comic as seen in the profile itself. The
    // first Play on the level after level_world4 leads to the comic, the next one to the level.
    int& hasSeenComic = Player::I().comicsShowed()[kSecondMapComic];
    if (Player::I().CurrentLevel() != Player::level_world4 + 1 || hasSeenComic != 0) return "Game_temp";
    hasSeenComic = 1;
    return "SecondaryComics01";
}

}  // namespace

bool MetaMapManager::CheckRate(int level, int variant) {
    // Due at levels 8, 13, 18 and so on. The first test also keeps lower levels out, since 3 - 8 =
    // -5 would divide evenly too.
    const bool isDue = level >= kFirstRatingLevel && (level - kFirstRatingLevel) % kLevelsBetweenRatings == 0;
    if (variant == kRateOnBothMaps) return isDue;
    // A variant other than 1, 2 or 3 never asks.
    return (variant == 1 || variant == 2) && isDue && level <= Player::level_world4;
}

void MetaMapManager::Start() {
    AskForRatingIfDue();
    if (!ProjectSettings::I().isTrophiesEnabled) trophyButton->SetActive(false);
    AudioManager::I().PlayMusic(AudioClipId::music_main_menu);
    StartRoutine(Reveal(kSecondsOfBlack));
}

void MetaMapManager::Update() {
    if (!ProjectSettings::I().isCheatEnabled || !GetInput().WentDown(Key::O)) return;
    OpenAllLevels();
    UpdateButtons();
}

void MetaMapManager::AskForRatingIfDue() {
    const std::optional<int> rated = GetPreferences().Get(RateUsPanel::kPreference);
    if (!rated) GetPreferences().Set(RateUsPanel::kPreference, 0);
    // An empty optional does not equal 0, so the visit that first writes the preference does not
    // ask; a later one can, until the value becomes 1.
    if (rated == 0 && CheckRate(Player::I().MaxAvailableLevel(), kRateOnBothMaps))
        zvSingleWindowManager::GetWndManager().ShowWnd("RateUsPanel");
}

void MetaMapManager::UpdateButtons() {
    // Switched on before the event, during which the current level's spot moves it into place.
    selectEffect->SetActive(true);
    OnMapButtonUpdate.Raise();
}

void MetaMapManager::OpenAchievementsPanel() {
    windowManager->ShowWnd("AchievementsPanel");
}

void MetaMapManager::OpenSettingsPanel() {
    windowManager->ShowWnd("SettingsPanel");
}

void MetaMapManager::OpenExtrasPanel() {
    windowManager->ShowWnd("ExtrasPanel");
}

// Hides the windows before the fade; ReloadThisScene starts FadeOut directly and leaves them
// alone.
void MetaMapManager::Leave(Exit exit) {
    windowManager->HideAll(true);
    StartRoutine(FadeOut(exit));
}

Routine MetaMapManager::FadeOut(Exit exit) {
    co_await Cover();
    AnalyticsEvents::SendEvent(AnalyticsEvents::m_PlayingOnLevel +
                               std::to_string(Player::I().CurrentLevel()));
    switch (exit) {
        case Exit::MainMenu: GoToScene("MainMenu"); break;
        // SceneToPlay may mark the comic as seen, so it is called only on the way out to play.
        case Exit::Play: GoToScene(SceneToPlay()); break;
        case Exit::Reload: GoToScene(GetScenes().ActiveScene()); break;
    }
}

}  // namespace hearthward
