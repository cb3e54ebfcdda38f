#pragma once

#include "data/object_type.h"
#include "level_ui/effects/effect_flight.h"

namespace hearthward {

class Sprite;

/// A finished product on its way from its building to its pile.
class EffectItemFly final : public EffectFlight {
public:
    using EffectBase::Play;
    void Play(Vec3 from, Vec3 to, ObjectType type);

    Ref<Sprite> itemSprite;

private:
    Routine Run(Vec3 from, Vec3 to);
};

}  // namespace hearthward
