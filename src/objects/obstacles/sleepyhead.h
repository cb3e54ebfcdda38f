#pragma once

#include "objects/base_map_object.h"

namespace hearthward {

class Animator;

/// A creature asleep across the road, until a wizard's spell sends it away.
class Sleepyhead final : public BaseMapObject {
public:
    void Init(ObjectType objType) override;
    bool DeInit(bool destroy, float destroyDelay) override;

    void PlayDeathAnim();

    Ref<Animator> animator;
};

}  // namespace hearthward
