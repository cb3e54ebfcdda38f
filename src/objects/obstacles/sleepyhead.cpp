/*
 * Lays a sleeping creature across its node, and on its death stops touches and taps before playing
 * the last clip.
 */
#include "objects/obstacles/sleepyhead.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene.h"
#include "simulation/path_point.h"

namespace hearthward {
namespace {

constexpr float kDestroyDelay = 10;

}  // namespace

void Sleepyhead::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    if (objectPathPoint) Object().SetPosition({Vec2(objectPathPoint->PointPosition()), Position().z});
    // `spawnPoint` serves as a direction here, not a place: (0, 1) gives 0 degrees and (1, 0)
    // gives 90.
    animator->Object().localRotation.y = glm::degrees(std::atan2(spawnPoint.x, spawnPoint.y));
    animator->Play("sleep");
}

// The caller's delay is ignored in favour of ten seconds.
bool Sleepyhead::DeInit(bool destroy, float /*destroyDelay*/) {
    return BaseMapObject::DeInit(destroy, kDestroyDelay);
}

void Sleepyhead::PlayDeathAnim() {
    SetColliderEnabled(false);
    uiItem->SetEnabled(false);
    animator->Play("sleepDead");
}

}  // namespace hearthward
