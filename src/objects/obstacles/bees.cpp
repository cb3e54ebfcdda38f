/*
 * Shows a swarm whose two pictures are numbered by `additionalInfo_2`, and either flies it off or
 * simply hides it.
 */
#include "objects/obstacles/bees.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"

namespace hearthward {
namespace {

constexpr float kLeavingTime = 0.5f;
constexpr float kLeavingHeight = 160;

}  // namespace

void Bees::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    const std::string name = fmt::format("bees_{}", additionalInfo_2);
    ShowSprite(name);
    swarm->Play(name + "_swarm");
}

void Bees::HideBees() {
    // Both tweens run for the same half second, so the swarm reaches zero size just as it arrives
    // 160 units higher.
    TweenMoveY(*this, Object(), Object().localPosition.y + kLeavingHeight,
               {.duration = kLeavingTime, .ease = Ease::InCubic});
    TweenScale(*this, Object(), Vec3(0), {.duration = kLeavingTime, .ease = Ease::InBack});
}

void Bees::Off() {
    swarm->Object().SetActive(false);
}

}  // namespace hearthward
