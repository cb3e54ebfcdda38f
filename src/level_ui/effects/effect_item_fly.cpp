/*
 * Dresses the sprite, flies it to the pile and stops after a short rest.
 */
#include "level_ui/effects/effect_item_fly.h"

#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"
#include "objects/base_object.h"
#include "objects/snow_sprites.h"

namespace hearthward {
namespace {

constexpr float kArcHeight = 100;
constexpr float kSpeed = 350;
constexpr float kRestAfterLanding = 0.15f;

}  // namespace

void EffectItemFly::Play(Vec3 from, Vec3 to, ObjectType type) {
    EffectBase::Play();
    itemSprite->SetSprite(SeasonalSprite(BaseObject::GetSpriteName(type, 0, 0)));
    StartRoutine(Run(from, to));
}

Routine EffectItemFly::Run(Vec3 from, Vec3 to) {
    co_await Fly(from, to, kArcHeight, kSpeed);
    co_await Seconds{kRestAfterLanding};
    // The base Stop just raises the event and clears the flag, so the stars have to be stopped
    // separately.
    starParticles->Stop();
    Stop();
}

}  // namespace hearthward
