/*
 * Supplies gold particles and two small motions for any scene object. AddSpin and AddPopIn each
 * give the object an Animator that holds one motion of the same name, the first looping and the
 * second running once.
 */
#include "scenes/level/sparkles.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace hearthward {

std::vector<Color> GoldTints() {
    return {kGold, Color::Hex(0xffaa1e), Color::Hex(0xfff2a0)};
}

Emitter StarBurst(int count, float speed) {
    // `speed` is the upper bound; the slowest stars get half of it, so 260 gives 130 to 260.
    return {.sprite = "fx_star",
            .colors = GoldTints(),
            .burst = count,
            .lifetime = {0.5f, 0.9f},
            .speed = {0.5f * speed, speed},
            .gravity = {0, -260},
            .drag = 2.5f,
            .scale = {0.55f, 1.1f},
            .endScale = 0.3f,
            .angle = {0, 72},
            .spin = {-260, 260}};
}

ParticleSystem& AddParticles(SceneObject& parent, Emitter emitter, Vec2 position) {
    // Overrides whatever the caller's emitter says.
    emitter.playOnEnable = false;
    return parent.AddChild("Particles", {position, 0}).Add<ParticleSystem>(std::move(emitter));
}

void AddSpin(SceneObject& object, float period) {
    const auto pose = [period](SceneObject& spun, float time) {
        // A full turn ends where it began, so the loop has no jump.
        spun.localRotation.z = -360 * time / period;
    };
    object.Add<Animator>("spin").AddMotion("spin", {.length = period, .loop = true, .pose = pose});
}

void AddPopIn(SceneObject& object, float duration) {
    // The scale at the time of the call is the final one, so set it beforehand.
    const auto pose = [duration, rest = object.localScale](SceneObject& popped, float time) {
        popped.localScale = rest * std::lerp(0.3f, 1.0f, Eased(Ease::OutBack, time / duration));
    };
    object.Add<Animator>("pop").AddMotion("pop", {.length = duration, .pose = pose});
}

}  // namespace hearthward
