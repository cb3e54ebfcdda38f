/*
 * Fades a comic strip in, slides it by one panel for each click, and after the last panel fades
 * out into the map or the game.
 */
#include "frontend/comics/comics_manager.h"

#include "data/audio/audio_manager.h"
#include "data/audio_clip_id.h"
#include "data/player.h"
#include "engine/scene/scene_object.h"
#include "framework/app_timer.h"
#include "framework/windows/window_manager.h"
#include "frontend/loader/loader.h"

namespace hearthward {
namespace {

constexpr float kSlideSpeed = 1600;
constexpr int kLevelFromMap = 49;

}  // namespace

void ComicsManager::Start() {
    AudioManager::I().PlayMusic(AudioClipId::music_comics);
    StartRoutine(FadeIn());
}

void ComicsManager::OnButton_Next() {
    // A click during a slide is dropped; a second routine would measure its target from a holder
    // that is still moving.
    if (isAnimate) return;
    if (currIndex + 1 < panels.size()) {
        StartRoutine(IE_Scroll());
    } else {
        windowManager->HideAll(true);
        StartRoutine(FadeOut());
    }
}

Routine ComicsManager::FadeIn() {
    co_await Reveal();
    // An empty selected id means that no player is chosen yet, so the panel for a new one opens
    // over the strip.
    if (Player::I().SelectedId().empty()) windowManager->ShowWnd("NewPlayerPanel");
}

Routine ComicsManager::FadeOut() {
    co_await Cover();
    const bool showsMap = Player::I().MaxAvailableLevel() == 1 || Player::I().CurrentLevel() == kLevelFromMap;
    GoToScene(showsMap ? "MetaMap" : "Game_temp");
}

Routine ComicsManager::IE_Scroll() {
    isAnimate = true;
    ++currIndex;
    // The gap between the first two panels serves for every slide, hence the even spacing. With
    // panels at 0 and 800 the holder moves by -800, which takes 0.5 s at this speed.
    const float target =
        panelsHolder->localPosition.x + panels[0]->localPosition.x - panels[1]->localPosition.x;
    while (panelsHolder->localPosition.x != target) {
        panelsHolder->localPosition.x =
            MoveTowards(panelsHolder->localPosition.x, target, kSlideSpeed * AppTimer::I().guiDTime());
        co_await NextFrame{};
    }
    isAnimate = false;
}

}  // namespace hearthward
