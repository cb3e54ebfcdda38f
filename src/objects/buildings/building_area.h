#pragma once

#include <optional>

#include "objects/base_map_object.h"

namespace hearthward {

/// An empty plot, with a sign that shows what will be built on it.
class BuildingArea final : public BaseMapObject {
public:
    void Init(ObjectType objType) override;

    /// What is built on a plot with that first integer; nothing for a number without a plan.
    static std::optional<ObjectType> PlannedBuilding(int additionalInfo);

    Ref<Sprite> icon;
    ObjectType objToBuild = ObjectType::Obj_House01;
};

}  // namespace hearthward
