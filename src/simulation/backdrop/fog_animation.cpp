/*
 * Each frame the sprite's opacity and the object's size are read off two curves from one clock,
 * which each multiplies by its own speed; enabling the component starts that clock again.
 */
#include "simulation/backdrop/fog_animation.h"

#include "engine/animation/curve.h"
#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene_object.h"

namespace hearthward {
namespace {

float ToAndFro(const Curve& curve, float time) {
    return curve.Evaluate(PingPong(time, curve.Length()));
}

}  // namespace

void FogAnimation::OnEnable() {
    time = 0;
    // The resting scale is taken once only: by a later enabling the object's scale already carries
    // the animation, and the fog would grow with each round.
    if (sprite) return;
    sprite = Object().Get<Sprite>();
    restingScale = Object().localScale;
    if (!sprite) SetEnabled(false);
}

void FogAnimation::Update() {
    static const Curve clip_fog_alpha{{0, 0.15f}, {5, 0.45f}};
    static const Curve clip_fog_scale{{0, 1}, {7, 1.2f}};

    sprite->SetAlpha(ToAndFro(clip_fog_alpha, time * alphaSpeed));
    Object().localScale = restingScale * ToAndFro(clip_fog_scale, time * scaleSpeed);
    time += FrameTimeOf(Object());
}

}  // namespace hearthward
