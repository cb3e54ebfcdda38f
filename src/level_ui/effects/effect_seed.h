#pragma once

#include "level_ui/effects/effect_flight.h"

namespace hearthward {

class Sprite;

/// A magic tree's seed that is thrown across the map and glitters where it lands.
class EffectSeed final : public EffectFlight {
public:
    using EffectBase::Play;
    void Play(Vec3 from, Vec3 to, int seedIndex);

    Ref<Sprite> seedSprite;

private:
    Routine Run(Vec3 from, Vec3 to);
};

}  // namespace hearthward
