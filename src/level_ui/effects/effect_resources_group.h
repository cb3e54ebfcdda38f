#pragma once

#include "data/resources_amount.h"
#include "level_ui/effects/effect_base.h"
#include "level_ui/effects/effect_type.h"

namespace hearthward {

/// Shows a gain or a loss as one floating amount after another.
class EffectResourcesGroup final : public EffectBase {
public:
    using EffectBase::Play;

    /// `type` is `kEffect_FlyUpResources` for a gain and `kEffect_FallDownResource` for a loss.
    void Play(const ResourcesAmount& res, Vec3 objPos, EffectType type);

private:
    Routine Run(ResourcesAmount res, Vec3 objPos, EffectType type);
};

}  // namespace hearthward
