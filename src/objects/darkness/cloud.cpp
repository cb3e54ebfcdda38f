/*
 * Varies each cloud's look and fades it out when a light's trigger touches it.
 */
#include "objects/darkness/cloud.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/drawing/sprite.h"
#include "engine/input/trigger.h"
#include "engine/scene/scene.h"

namespace hearthward {
namespace {

constexpr float kSizeSpread = 0.3f;
constexpr float kRemovalDelay = 0.1f;
constexpr float kShineTime = 1;

void HideIfCloud(Collider& touched) {
    if (auto* cloud = touched.Object().Get<ZqCloud>()) cloud->HideCloud();
}

}  // namespace

void ZqCloud::Awake() {
    Object().localRotation.z = static_cast<float>(RandomInt(0, 359));
    // Scales by a factor from 0.7 to 1.3.
    Object().localScale *= 1 - RandomFloat(-kSizeSpread, kSizeSpread);
    cloudSpriteRenderer->flipX = RandomFloat(0, 1) < 0.5f;
}

void ZqCloud::HideCloud() {
    // Switched off before the fade, so the cloud stops taking taps at once and is not touched
    // again.
    myCollider->SetEnabled(false);
    myAnimator->Play(kFadeState);
}

void ZqCloud::SelfDestroy() {
    myAnimator->Stop();
    Destroy(Object(), kRemovalDelay);
}

void BurnAwayClouds(SceneObject& light) {
    Trigger& trigger = *light.Get<Trigger>();
    // Added before the trigger is switched on, so that no touch goes unheard. The light must have
    // a `Trigger`.
    trigger.event_entered.Add(&HideIfCloud);
    trigger.SetEnabled(true);
    Destroy(light, kShineTime);
}

}  // namespace hearthward
