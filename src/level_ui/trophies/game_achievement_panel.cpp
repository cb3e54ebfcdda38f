/*
 * Fills the banner with a trophy's icon and name, then runs a routine that slides it in, holds it
 * and slides it out. Each Slide waits for its motion to end before the next step. Call Show only
 * while IsAnimate is false, since nothing here stops a run that has begun.
 */
#include "level_ui/trophies/game_achievement_panel.h"

#include "data/audio/audio_manager.h"
#include "data/game_consts.h"
#include "data/localization/localization_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/drawing/text.h"
#include "level_ui/trophies/achievement_description.h"
#include "level_ui/trophies/achievement_element.h"

namespace hearthward {
namespace {

constexpr float kStayTime = 2;
constexpr float kGapTime = 0.5f;

}  // namespace

void GameAchievementPanel::Show(AchievementType type) {
    AudioManager::I().PlaySound(AudioClipId::sound_achievement_earn);
    trophyIcon->Init(type, true);
    trophyName->SetText(LocalizationManager::GetLocalizedString(GameConsts::GetTrophyStrings(type).title));
    StartRoutine(Present());
}

Routine GameAchievementPanel::Present() {
    isAnimate = true;
    co_await Slide("game_achievement_show", posYShow, timeShow);
    // This is the shortest stay: an open trophy description holds the banner until it is hidden.
    co_await Seconds{kStayTime};
    while (AchievementDescription::I().IsShown()) co_await NextFrame{};
    co_await Slide("game_achievement_hide", posYHide, timeHide);
    // The gap still counts as animating, which keeps queued trophies apart. With tweens at their
    // default times a run takes about 1 + 2 + 1 + 0.5 = 4.5 seconds.
    co_await Seconds{kGapTime};
    isAnimate = false;
}

Routine GameAchievementPanel::Slide(const char* clip, float y, float duration) {
    if (useTweens) {
        const RoutineHandle tween = TweenMoveY(*this, Object(), y, {.duration = duration});
        while (tween.IsRunning()) co_await NextFrame{};
    } else {
        anim->Play(clip);
        while (anim->IsPlaying()) co_await NextFrame{};
    }
}

}  // namespace hearthward
