#pragma once

#include "objects/structures/restorable.h"

namespace hearthward {

class ParticleSystem;

/// One part of a stone circle.
class Stonehenge final : public Restorable {
public:
    void Init(ObjectType objType) override;

    Ref<ParticleSystem> sparkleParticles;

private:
    void ShowRestored() override;
    void ShowPart(const char* form);
};

}  // namespace hearthward
