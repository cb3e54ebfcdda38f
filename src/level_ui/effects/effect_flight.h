#pragma once

#include "level_ui/effects/effect_base.h"

namespace hearthward {

class ParticleSystem;

/// An effect that carries a picture along an arc, trailing stars.
class EffectFlight : public EffectBase {
public:
    Ref<ParticleSystem> starParticles;

protected:
    /// `speed` is measured along the straight line, and the curve is drawn towards a point `arcHeight` above
    /// its higher end.
    Routine Fly(Vec3 from, Vec3 to, float arcHeight, float speed);
};

}  // namespace hearthward
