#pragma once

#include "objects/base_map_object.h"

namespace hearthward {

/// A map object with an upgrade level.
class BaseBuilding : public BaseMapObject {
public:
    void Init(ObjectType objType) override;

    int level = 0;
    int maxLevel = 0;
};

}  // namespace hearthward
