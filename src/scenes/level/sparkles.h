#pragma once

#include <vector>

#include "engine/drawing/particles.h"

namespace hearthward {

// Small ornaments that the HUD, the windows and the effects have in common.

inline constexpr Color kGold = Color::Hex(0xffd23c);

std::vector<Color> GoldTints();

/// Golden stars that fly apart and sink.
Emitter StarBurst(int count, float speed);

/// A particle system on a child of its own, which waits to be played.
ParticleSystem& AddParticles(SceneObject& parent, Emitter emitter, Vec2 position = {});

/// Turns the object round and round, once in `period` seconds.
void AddSpin(SceneObject& object, float period);

/// Makes the object spring up to its size whenever it is switched on.
void AddPopIn(SceneObject& object, float duration);

}  // namespace hearthward
