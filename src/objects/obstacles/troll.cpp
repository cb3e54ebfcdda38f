/*
 * Keeps a troll moving through an endless chain of clips: each one that finishes raises an event,
 * and `PlayNextClip` answers by starting another. `Init` joins that event and `DeInit` leaves it,
 * so the chain ends with the troll's removal.
 */
#include "objects/obstacles/troll.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene.h"
#include "level_ui/effects/effect_manager.h"
#include "simulation/path_point.h"

namespace hearthward {
namespace {

constexpr int kClipsBetweenYawns = 5;
constexpr float kVanishDelay = 0.1f;
constexpr float kDestroyDelay = 2.1f;

}  // namespace

void Troll::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    if (objectPathPoint) Object().SetPosition({Vec2(objectPathPoint->PointPosition()), Position().z});
    PlayClip("stand");
    animator->event_finished.Add(Bind(this, &Troll::PlayNextClip));
}

bool Troll::DeInit(bool destroy, float destroyDelay) {
    animator->event_finished.Remove(Bind(this, &Troll::PlayNextClip));
    return BaseMapObject::DeInit(destroy, destroyDelay);
}

void Troll::PlayClip(const char* what) {
    animator->PlayFrom(fmt::format("Troll_{}_{}", what, additionalInfo_2 == 1 ? "right" : "left"), 0);
}

// The counter goes from 0 to 5 over five standing clips, and the sixth call yawns and resets it.
// The clip from `Init` is not counted, so the first yawn follows six standing clips and later ones
// follow five.
void Troll::PlayNextClip() {
    const bool yawns = yawn_time == kClipsBetweenYawns;
    PlayClip(yawns ? "yawn" : "stand");
    yawn_time = yawns ? 0 : yawn_time + 1;
}

void Troll::PlayDeathAnim() {
    uiItem->SetEnabled(false);
    Invoke(Bind(this, &Troll::Vanish), kVanishDelay);
    // The delay must outlast `kVanishDelay`, so that the object still exists when `Vanish` runs.
    DeInit(true, kDestroyDelay);
}

void Troll::Vanish() {
    EffectManager::I().CreateEffect(EffectType::kEffect_Butterflies, Position(), nullptr, true);
    spriteObject->SetEnabled(false);
}

}  // namespace hearthward
