/*
 * Makes the two moving marks of the tutorials, an arrow that hops and a ring that swells. Each is
 * a child sprite with a looping Animator, and both share one beat that hands their pose a share
 * between 0 and 1.
 */
#include "scenes/tutorials/pointers.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene_object.h"
#include "scenes/ui/kit.h"

namespace hearthward {
namespace {

constexpr float kBeat = 0.8f;
constexpr float kArrowScale = 1.25f;
constexpr float kHop = 30;
constexpr float kSwell = 0.12f;

/// Poses the object again and again, by a share that runs from 0 up to 1 and back.
void AddBeat(SceneObject& object, void (*pose)(SceneObject&, float share)) {
    // Half a sine wave: the share is 0 at time 0, 1 at 0.4 and 0 again at 0.8, so the loop joins
    // without a jump.
    const auto poseAt = [pose](SceneObject& posed, float time) {
        pose(posed, std::sin(glm::radians(180 * time / kBeat)));
    };
    object.Add<Animator>("beat").AddMotion("beat", {.length = kBeat, .loop = true, .pose = poseAt});
}

}  // namespace

// The hop overwrites the sprite's own y with 0 to 30, so an offset belongs on the parent.
void AddBobbingArrow(SceneObject& parent, const std::string& sprite) {
    AddBeat(AddSprite(parent, sprite, {}, kArrowScale).Object(),
            [](SceneObject& arrow, float share) { arrow.localPosition.y = kHop * share; });
}

void AddPulsingRing(SceneObject& parent) {
    AddBeat(AddSprite(parent, "tutorial_ring").Object(), [](SceneObject& ring, float share) {
        ring.localScale = {Vec2(1 + kSwell * share), 1};
    });
}

}  // namespace hearthward
