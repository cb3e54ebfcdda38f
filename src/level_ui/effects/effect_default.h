#pragma once

#include <vector>

#include "level_ui/effects/effect_base.h"

namespace hearthward {

class Animator;
class ParticleSystem;

/// An effect made of particles and clips, which lasts until all of them have ended.
class EffectDefault : public EffectBase {
public:
    void Play() override;

    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<Animator>> animations;

protected:
    /// Waits for as long as the effect is to last.
    virtual Routine Last();

private:
    Routine Run();
    bool IsAnythingPlaying() const;
};

/// The sparkle of an upgrade, which lasts two seconds whatever its particles do.
class EffectBuildingLevelUp final : public EffectDefault {
    Routine Last() override;
};

/// The fireworks of a won level, and the three seconds of calm after them.
class EffectFinishLevel final : public EffectDefault {
    Routine Last() override;
};

}  // namespace hearthward
