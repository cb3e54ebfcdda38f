#pragma once

#include "objects/base_map_object.h"

namespace hearthward {

class Animator;

/// A swarm on the road, which leaves when the hives of its colour are mended.
class Bees final : public BaseMapObject {
public:
    void Init(ObjectType objType) override;

    void HideBees();
    void Off();

    Ref<Animator> swarm;
};

}  // namespace hearthward
