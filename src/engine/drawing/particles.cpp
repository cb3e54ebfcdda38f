/*
 * Simulates short-lived sprites and draws them from an emitter's settings. Play resets a clock,
 * Animate hands the frame's time to Advance, and Advance moves and removes the old particles
 * before it calls Emit for the new ones. Draw changes none of this state: it works out fading,
 * size and picture from a particle's age.
 */
#include "engine/drawing/particles.h"

#include <array>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/draw_list.h"
#include "engine/engine.h"

namespace hearthward {
namespace {

constexpr float kPrewarmStep = 0.1f;

float Pick(Spread spread) {
    return RandomFloat(spread.min, spread.max);
}

}  // namespace

ParticleSystem::ParticleSystem(Emitter settings) : emitter(std::move(settings)) {
    Assets& assets = GetAssets();
    // A clip is preferred to a sprite of the same name. A lone sprite becomes a clip of one frame,
    // and if neither is found the clip stays empty and Draw returns early.
    if (assets.HasClip(emitter.sprite)) {
        pictures = *assets.FindClip(emitter.sprite);
    } else if (FramePtr frame = assets.FindSprite(emitter.sprite)) {
        pictures.frames = {frame};
    }
}

void ParticleSystem::OnEnable() {
    if (emitter.playOnEnable) Play();
}

// Stop alone would leave particles in the air, and they would show again when the system is next
// enabled.
void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (isEmitting || !IsLive()) return;
    isEmitting = true;
    // The clock runs below zero during the delay, and Advance sends nothing until it reaches zero.
    clock = -emitter.delay;
    emitted = 0;
    while (emitter.prewarm && emitter.loop && clock < emitter.lifetime.max) Advance(kPrewarmStep);
}

void ParticleSystem::Animate() {
    if (IsPlaying()) Advance(FrameTimeOf(Object()));
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        // The factor is held at zero or above, because a long step would otherwise turn the
        // particle round: a drag of 3 over 0.5 seconds would give -0.5.
        particle.velocity =
            (particle.velocity + emitter.gravity * seconds) * std::max(0.0f, 1 - emitter.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // This keeps age below lifetime for what Draw sees, so the share of life spent stays under 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    clock += seconds;
    if (!isEmitting || clock < 0) return;
    const float sendingTime = emitter.loop ? clock : std::min(clock, emitter.duration);
    // The count due is a total since Play, so fractions of a particle are not lost between frames.
    // A burst of 5 and a rate of 10 make 7 due after 0.25 seconds.
    for (const int due = emitter.burst + static_cast<int>(emitter.rate * sendingTime); emitted < due;
         ++emitted)
        Emit();
    // Tested after sending, so a frame that steps past the duration still sends what was due by
    // then.
    isEmitting = emitter.loop || clock < emitter.duration;
}

void ParticleSystem::Emit() {
    const Vec2 offset = emitter.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    // The first column of the rotation is the x axis turned by the angle, a direction of length 1.
    const Vec2 heading = Rotation(Pick(emitter.direction))[0];
    // Positions are local when the particles follow the object and in the world otherwise. Draw
    // chooses its space by the same flag.
    particles.push_back({.position = emitter.followsObject ? offset : Vec2(Position()) + offset,
                         .velocity = heading * Pick(emitter.speed),
                         .color = emitter.colors.at(RandomInt(0, static_cast<int>(emitter.colors.size()))),
                         .scale = Pick(emitter.scale),
                         .angle = Pick(emitter.angle),
                         .spin = Pick(emitter.spin),
                         .lifetime = Pick(emitter.lifetime)});
}

void ParticleSystem::Draw(DrawList& list) {
    static constexpr std::array<Vec2, 4> kCorners{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    if (pictures.frames.empty()) return;
    if (!emitter.followsObject) list.UseWorldSpace();

    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float rise = emitter.fadeIn > 0 ? life / emitter.fadeIn : 1;
        // With a fadeOut of 0.4, a particle at 0.8 of its life has 0.2 / 0.4, half its alpha.
        const float fall = emitter.fadeOut > 0 ? (1 - life) / emitter.fadeOut : 1;
        const Color tint = particle.color.WithAlpha(particle.color.a * std::min({rise, fall, 1.0f}));
        const float scale = particle.scale * std::lerp(1.0f, emitter.endScale, life);
        const Transform place{Rotation(particle.angle) * scale, particle.position};
        const auto step = static_cast<std::size_t>(particle.age * pictures.framesPerSecond);
        const SpriteFrame& frame = *pictures.frames[step % pictures.frames.size()];

        std::array<MeshVertex, 4> vertices;
        for (std::size_t i = 0; i < 4; ++i)
            vertices[i] = {place(frame.bounds.At(kCorners[i])), kCorners[i], tint};
        list.AddMesh(&frame, vertices, kQuadIndices);
    }
}

}  // namespace hearthward
