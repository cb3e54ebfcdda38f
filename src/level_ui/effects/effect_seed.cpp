/*
 * Sends the seed's sprite over the arc, lets it glitter where it lands and then ends the effect.
 */
#include "level_ui/effects/effect_seed.h"

#include <string>

#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"

namespace hearthward {
namespace {

constexpr float kArcHeight = 200;
constexpr float kSpeed = 900;
constexpr float kGlitterTime = 2;
constexpr float kGlitterFadeTime = 0.5f;

}  // namespace

void EffectSeed::Play(Vec3 from, Vec3 to, int seedIndex) {
    EffectBase::Play();
    seedSprite->SetSprite("seed_magic_tree_" + std::to_string(seedIndex));
    StartRoutine(Run(from, to));
}

Routine EffectSeed::Run(Vec3 from, Vec3 to) {
    co_await Fly(from, to, kArcHeight, kSpeed);
    co_await Seconds{kGlitterTime};
    starParticles->Stop();
    // The manager destroys the object soon after Stop, so the stars already out get this time to
    // fade first.
    co_await Seconds{kGlitterFadeTime};
    Stop();
}

}  // namespace hearthward
