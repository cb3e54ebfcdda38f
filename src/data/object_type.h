#pragma once

#include "framework/enumeration.h"

namespace hearthward {

// clang-format off
/// What stands on a map. Level files store the numbers. The names matter too: the last two digits
/// of a building's name are its upgrade level, and sprites and action rows are named after them.
HEARTHWARD_ENUM(ObjectType,
    Obj_None = 0, Obj_BuildingPlace = 1, Obj_Hall = 2, Obj_House01 = 3, Obj_House02 = 4,
    Obj_House03 = 5, Obj_WizardHouse01 = 6, Obj_WizardHouse02 = 7, Obj_WizardHouse03 = 8,
    Obj_FiremanHouse01 = 9, Obj_FiremanHouse02 = 10, Obj_FiremanHouse03 = 11, Obj_Mill01 = 12,
    Obj_Mill02 = 13, Obj_Mill03 = 14, Obj_Sawmill01 = 15, Obj_Sawmill02 = 16, Obj_Sawmill03 = 17,
    Obj_Quarry01 = 18, Obj_Quarry02 = 19, Obj_Quarry03 = 20, Obj_Mine01 = 21, Obj_Mine02 = 22,
    Obj_Mine03 = 23, Obst_Stone01 = 24, Obst_Stone02 = 25, Obst_Stone03 = 26, Obst_Wood01 = 27,
    Obst_Wood02 = 28, Obst_Wood03 = 29, Obst_Swamp01 = 30, Obst_Swamp02 = 31, Obst_Swamp03 = 32,
    Obst_Pit01 = 33, Obst_Pit02 = 34, Obst_Pit03 = 35, Obst_Bridge01 = 36, Obst_Bridge02 = 37,
    Obst_Bridge03 = 38, Res_Food = 39, Res_Wood = 40, Res_Stone = 41, Res_Gem = 42, Obj_Farm01 = 43,
    Obj_Farm02 = 44, Obj_Farm03 = 45, Obj_Farm04 = 46, Obj_DeadTree = 47, Obj_GardenTree = 48,
    Obj_Stoneheadge = 49, Obj_WaterColumn = 50, Obj_MagicTree = 51, Obj_Behives = 52,
    Obst_Bees = 53, kObject_Enemy_Gremlin = 54, Obst_Bridge04 = 55, Obj_FishNet = 56,
    Obst_Slepyhead = 57, Obj_Tower = 58, Obj_Wharf = 59, Obst_Waterlily = 60, Obj_Portal = 61,
    Obj_Altar = 62, Obj_Statue = 67, Obst_Troll = 68, Obj_Cableway = 69, Obj_HumoristHouse01 = 70,
    Obj_HumoristHouse02 = 71, Obj_HumoristHouse03 = 72, kObject_Enemy_Claw = 73, Obj_Castle = 74,
    Obst_Fern01 = 75, Obst_HumanWarrior = 76, Obst_Bonfire = 77, Obst_Wood00 = 78, Obst_Fire = 79,
    Obst_Enemy_Bird = 80, Obst_Catapult = 81, Obst_Enemy_Wolf = 82, Obst_Enemy_Lion = 83,
    Obst_Enemy_Snake = 84, Obst_Egg = 85, Obst_Spring = 86, Obst_Bbq = 87, Obst_Drums = 88,
    Obst_Wires = 89, Obst_Pool = 90, Obst_Enemybase03 = 91, Obst_Repeater = 94, Obst_Table = 95,
    Obst_Totem = 96, Obst_Gate = 97, Obst_Paint = 98, Obst_Castle = 99, Obst_Liana = 100,
    Obst_Signalfire = 101, Obst_Trex2 = 102, Obst_Hieratic = 103, Obst_Switch = 104,
    Obst_Bulb = 105, Obst_Sprocket = 106, Obst_Trouvaille = 107, Obj_MaxIndex = 108)

/// A farm's crop, in the order of Obj_Farm01 to Obj_Farm04.
HEARTHWARD_ENUM(FarmType,
    strawberry = 0, corn = 1, grapes = 2, pumpkin = 3)
// clang-format on

}  // namespace hearthward
