/*
 * Turns a plot's first integer into the building planned for it and the symbol on its sign. Both
 * come from one row of a table, so they stay in step.
 */
#include "objects/buildings/building_area.h"

#include <array>

#include "engine/drawing/sprite.h"

namespace hearthward {
namespace {

struct Plan {
    const char* symbol;
    ObjectType building;
};

// In the order of a plot's first integer.
constexpr std::array kPlans{
    Plan{"symbol_stone_1", ObjectType::Obj_Quarry01},
    Plan{"symbol_eat_1", ObjectType::Obj_Mill01},
    Plan{"symbol_builder_1", ObjectType::Obj_House01},
    Plan{"symbol_cristall_1", ObjectType::Obj_Mine01},
    Plan{"symbol_humorist_1", ObjectType::Obj_HumoristHouse01},
    Plan{"symbol_firefighter_1", ObjectType::Obj_FiremanHouse01},
    Plan{"symbol_wood_1", ObjectType::Obj_Sawmill01},
};

}  // namespace

void BuildingArea::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    // With 3 the plot gets `Obj_Mine01` and its symbol. A number without a plan leaves
    // `objToBuild` and the icon as they were.
    if (const std::optional<ObjectType> building = PlannedBuilding(additionalInfo_1)) {
        objToBuild = *building;
        icon->SetSprite(kPlans.at(additionalInfo_1).symbol);
    }
}

std::optional<ObjectType> BuildingArea::PlannedBuilding(int additionalInfo) {
    // The seven plans answer to 0 through 6; -1 and 7 both give nothing.
    if (additionalInfo < 0 || additionalInfo >= std::ssize(kPlans)) return std::nullopt;
    return kPlans.at(additionalInfo).building;
}

}  // namespace hearthward
