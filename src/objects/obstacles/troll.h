#pragma once

#include "objects/base_map_object.h"

namespace hearthward {

class Animator;

/// A giant who stands in the road and yawns until a wizard turns him into butterflies.
class Troll final : public BaseMapObject {
public:
    void Init(ObjectType objType) override;
    bool DeInit(bool destroy, float destroyDelay) override;

    void PlayDeathAnim();

    Ref<Animator> animator;

private:
    void PlayNextClip();
    void PlayClip(const char* what);
    void Vanish();

    int yawn_time = 0;
};

}  // namespace hearthward
