#pragma once

#include <array>

#include "framework/singleton.h"

namespace hearthward {

class Animator;
class ParticleSystem;
class ProgressBar;
class Text;

/// The clock of expert mode. It counts the playing time and takes a star at each of the level's three limits.
/// Outside expert mode it is hidden, and every win is worth three stars.
class TimerPanel final : public zvLocalSingletonBehaviour<TimerPanel> {
public:
    static constexpr std::size_t kStars = 3;

    /// The playing time that has been counted, in seconds.
    float LevelTime() const { return static_cast<float>(levelTime); }

    Ref<Text> levelNumberText;
    Ref<ProgressBar> timeProgress;
    Ref<SceneObject> timeProgressFiller;

    /// A sibling of the stars.
    Ref<ParticleSystem> hideEffect;

    /// In the order in which they are lost.
    std::array<Ref<SceneObject>, kStars> stars;
    std::array<Ref<Animator>, kStars> starsAnims;

    /// Where the bar stands at each limit.
    std::array<float, kStars> progressValue{0.5f, 0.2f, 0};

    /// How many seconds before its limit a star begins to blink, and the clock is heard.
    float offLevelTimeToAnim = 5;
    float alertDelaySeconds = 10;

    bool PauseTimer = false;

private:
    using Limits = std::array<float, kStars>;

    void Start() override;
    Routine IE_UpdateTimer();
    Routine IE_HideStar(std::size_t index);
    void JudgeTime(const Limits& limits);
    float BarValue(const Limits& limits) const;

    // A double, so that thousands of ticks still add up to whole seconds.
    double levelTime = 0;

    // How many stars have blinked, have been announced by the sound, and have been lost.
    std::size_t animatedCount = 0;
    std::size_t alertedCount = 0;
    std::size_t currIndex = 0;
};

}  // namespace hearthward
