#include "objects/buildings/base_building.h"

namespace hearthward {

void BaseBuilding::Init(ObjectType objType) {
    BaseMapObject::Init(objType);

    if (IsHouse() || IsFiremanHouse() || IsProductionBuilding()) {
        maxLevel = 3;
    } else if (IsHall() || IsFarm() || IsWizardHouse() || IsHumoristHouse()) {
        maxLevel = 1;
    }
    // The number in a farm's name tells its crop.
    level = IsFarm() || IsHall() ? 1 : GameConsts::GetUpgradeLevel(objType);
}

}  // namespace hearthward
