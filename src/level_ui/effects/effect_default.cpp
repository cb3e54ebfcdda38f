/*
 * Starts the parts together and leaves the ending to one routine: Run awaits the virtual Last and
 * then calls Stop, so a subclass changes the effect's length by overriding Last alone.
 */
#include "level_ui/effects/effect_default.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/drawing/particles.h"

namespace hearthward {
namespace {

constexpr float kLevelUpDuration = 2;
constexpr float kCalmAfterFireworks = 3;

}  // namespace

void EffectDefault::Play() {
    EffectBase::Play();
    for (ParticleSystem* particles : particleSystems) particles->Play();
    for (Animator* animation : animations) animation->Play();
    StartRoutine(Run());
}

Routine EffectDefault::Run() {
    co_await Last();
    Stop();
}

Routine EffectDefault::Last() {
    while (IsAnythingPlaying()) co_await NextFrame{};
    // One more frame passes after the last part ends, and an effect with no parts still lasts that
    // frame.
    co_await NextFrame{};
}

bool EffectDefault::IsAnythingPlaying() const {
    const auto isRunning = [](const auto& part) { return part->IsPlaying(); };
    return std::ranges::any_of(particleSystems, isRunning) || std::ranges::any_of(animations, isRunning);
}

Routine EffectBuildingLevelUp::Last() {
    co_await Seconds{kLevelUpDuration};
}

Routine EffectFinishLevel::Last() {
    co_await EffectDefault::Last();
    co_await Seconds{kCalmAfterFireworks};
}

}  // namespace hearthward
