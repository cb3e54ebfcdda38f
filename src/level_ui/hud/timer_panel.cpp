/*
 * Runs the star clock of a level at high complexity. A routine ticks at a fixed interval, adds to
 * the level's time unless something holds it, and has JudgeTime compare that time with the limits
 * before the bar is redrawn. Passing a limit costs a star, and the number left is written to the
 * player. Without high complexity no clock runs: the panel hides itself and the full number of
 * stars stands.
 */
#include "level_ui/hud/timer_panel.h"

#include "data/audio/audio_manager.h"
#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/text.h"
#include "engine/widgets/bars.h"
#include "framework/app_timer.h"
#include "framework/strings.h"
#include "simulation/boosts_manager.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

constexpr double kTick = 0.2;

}  // namespace

void TimerPanel::Start() {
    Player& player = Player::I();
    player.currStarsAmount = kStars;
    levelNumberText->SetText(
        Format(LocalizationManager::GetLocalizedString("game_txt_level"), player.CurrentLevel()));
    timeProgress->SetValue(1);
    if (player.HighComplexity()) {
        StartRoutine(IE_UpdateTimer());
    } else {
        Object().SetActive(false);
    }
}

Routine TimerPanel::IE_UpdateTimer() {
    // Ticks keep to a timetable: waiting afresh for each would lose part of a frame every time.
    for (double due = Time() + kTick; currIndex < kStars; due += kTick) {
        while (Time() < due) co_await NextFrame{};
        const bool isFrozen = BoostsManager::I().IsWorking(BoostsManager::BoostType::FreezeTime);
        // A game time scale of 0 adds nothing, and one of 2 adds 0.4 seconds a tick.
        if (!isFrozen && !PauseTimer) levelTime += AppTimer::I().gameTimeScale() * kTick;

        const TaskManager& tasks = TaskManager::I();
        // In rising order: the limit that costs the first star comes first.
        const Limits limits{static_cast<float>(tasks.endConditionAmount03),
                            static_cast<float>(tasks.endConditionAmount02),
                            static_cast<float>(tasks.endConditionAmount01)};

        // Limits that do not rise mean no limit: the bar stays full.
        if (0 < limits[0] && limits[0] < limits[1] && limits[1] < limits[2]) {
            JudgeTime(limits);
            timeProgress->SetValue(BarValue(limits));
        }
    }
}

// Three counters walk the same limits, each remembering how far it has come, so an animation, a
// sound or a lost star happens once per limit. With a first limit of 60 and an alertDelaySeconds
// of 10, the sound plays at 50.
void TimerPanel::JudgeTime(const Limits& limits) {
    const float time = LevelTime();
    if (animatedCount < kStars && limits[animatedCount] - time < offLevelTimeToAnim) {
        starsAnims[animatedCount++]->Play();
    }
    for (; alertedCount < kStars && time + alertDelaySeconds >= limits[alertedCount]; ++alertedCount) {
        AudioManager::I().PlaySound(AudioClipId::sound_clocking);
    }
    if (time >= limits[currIndex]) {
        StartRoutine(IE_HideStar(currIndex++));
        Player::I().currStarsAmount = static_cast<int>(kStars - currIndex);
    }
}

float TimerPanel::BarValue(const Limits& limits) const {
    if (currIndex == kStars) return 0;
    // Runs after JudgeTime, so currIndex already points at the coming limit. With limits 60 and 90
    // and progress values 0.7 and 0.4, a time of 75 gives 0.55.
    const float startTime = currIndex == 0 ? 0 : limits[currIndex - 1];
    const float startValue = currIndex == 0 ? 1 : progressValue[currIndex - 1];
    return std::lerp(startValue, progressValue[currIndex],
                     (LevelTime() - startTime) / (limits[currIndex] - startTime));
}

Routine TimerPanel::IE_HideStar(std::size_t index) {
    const bool isLast = index + 1 == kStars;
    SceneObject& burst = hideEffect->Object();
    stars[index]->SetActive(false);
    burst.localPosition = {Vec2(stars[index]->localPosition), burst.localPosition.z};
    burst.SetActive(true);
    hideEffect->Play();
    // The fill goes at once with the last star, the bar itself after the burst.
    if (isLast) timeProgressFiller->SetActive(false);

    while (hideEffect->IsPlaying()) co_await NextFrame{};
    co_await Seconds{kTick};

    burst.SetActive(false);
    if (isLast) timeProgress->Object().SetActive(false);
}

}  // namespace hearthward
