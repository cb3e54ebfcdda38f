#pragma once

#include "objects/base_map_object.h"

namespace hearthward {

/// A bed in which a tree is planted, and then watered until it is grown.
class GardenTree final : public BaseMapObject {
public:
    enum class State { bed, sprout, tree };

    void Init(ObjectType objType) override;
    void SetState(State newState);

    State state = State::bed;
    int treeNum = 0;

    /// The soil under the plant.
    Ref<SceneObject> bed;
};

}  // namespace hearthward
