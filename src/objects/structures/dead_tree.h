#pragma once

#include "objects/base_map_object.h"

namespace hearthward {

class ParticleSystem;

/// A dead tree that can be brought back into blossom.
class DeadTree final : public BaseMapObject {
public:
    void Init(ObjectType objType) override;
    void Restore();

    bool isRestored = false;

    Ref<Sprite> sprite_flowers;
    Ref<ParticleSystem> leafParticles;

private:
    void Blossom();
};

}  // namespace hearthward
