#pragma once

#include "framework/enumeration.h"

namespace hearthward {

// clang-format off
/// Decorations of the backdrop. Level files store the numbers; the sprite is the name less "Env_".
HEARTHWARD_ENUM(EnvironmentType,
    Env_None = 0, Env_el_1 = 1, Env_el_2 = 2, Env_fern_bush_1 = 3, Env_fern_bush_2 = 4,
    Env_flowers_bush_1 = 5, Env_flowers_bush_2 = 6, Env_flowers_bush_3 = 7, Env_flowers_bush_4 = 8,
    Env_garden_bush_1_color_1 = 9, Env_garden_bush_1_color_2 = 10, Env_garden_bush_2_color_1 = 11,
    Env_garden_bush_2_color_2 = 12, Env_mount_1 = 13, Env_mount_2 = 14, Env_mount_3 = 15,
    Env_sosna_1 = 16, Env_sosna_2 = 17, Env_sosna_3 = 18, Env_stone_1 = 19, Env_stone_2 = 20,
    Env_stone_3 = 21, Env_stone_4 = 22, Env_stone_5 = 23, Env_tree_1 = 24, Env_tree_2 = 25,
    Env_tree_3 = 26, Env_water_lily_1 = 27, Env_water_lily_2 = 28, Env_water_lily_3 = 29,
    Env_water_lily_4 = 30, Env_water_stone_1 = 31, Env_water_stone_2 = 32, Env_water_stone_3 = 33,
    Env_water_stone_4 = 34, Env_place_big = 35, Env_place_small = 36, Env_flowers_bush_5 = 37,
    Env_flowers_bush_6 = 38, Env_flowers_bush_7 = 39, Env_flowers_bush_8 = 40, Env_iva_1 = 41,
    Env_iva_2 = 42, Env_palm_1 = 43, Env_palm_2 = 44, Env_dl_bush01 = 45, Env_dl_cactus01 = 46,
    Env_dl_cactus02 = 47, Env_dl_cactus03 = 48, Env_dl_palm01 = 49, Env_dl_palm02 = 50,
    Env_dl_palm03 = 51, Env_blue_crystal = 52, Env_charred_tree = 53, Env_crater = 54,
    Env_crystal_tree = 55, Env_magic_tree = 56, Env_mushroom01 = 57, Env_mushroom02 = 58,
    Env_purple_crystal = 59, Env_rocks = 60, Env_ruins = 61, Env_stump = 62, Env_tentacles_01 = 63,
    Env_tentacles_02 = 64, Env_thorns = 65, Env_tree = 66, Env_trolley = 67, Env_green_crystal = 68,
    Env_garden_tress_burnen_1_1 = 69, Env_garden_tress_burnen_1_2 = 70,
    Env_garden_tress_burnen_1_3 = 71, Env_garden_tress_burnen_1_4 = 72,
    Env_garden_tress_burnen_1_5 = 73, Env_garden_tress_burnen_1_6 = 74,
    Env_garden_tress_burnen_2_1 = 75, Env_garden_tress_burnen_2_2 = 76,
    Env_garden_tress_burnen_2_3 = 77, Env_garden_tress_burnen_2_4 = 78,
    Env_garden_tress_burnen_2_5 = 79, Env_garden_tress_burnen_2_6 = 80, Env_obst_swamp01 = 81,
    Env_obst_swamp02 = 82, Env_obst_swamp03 = 83, Env_bush_05 = 84, Env_bush_06 = 85,
    Env_bush_07 = 86, Env_bush_08 = 87, Env_bush_09 = 88, Env_magic_tree_small = 89,
    Env_fir_tree = 90, Env_plane_vulcan = 91, Env_rock2_vulcan = 92, Env_rock3_vulcan = 93,
    Env_snow_dino = 94, Env_bush_01_blue = 95, Env_bush_01_green = 96, Env_bush_01_red = 97,
    Env_bush_01_yellow = 98, Env_bush_02_blue = 99, Env_bush_02_green = 100, Env_bush_02_red = 101,
    Env_bush_02_yellow = 102, Env_mount_4 = 103, Env_rock2_vulcan_small = 104, Env_green = 105,
    Env_desert = 106, Env_plane_small = 107, Env_green_crystal_small = 108, Env_rock3 = 109,
    Env_rock3_vulcan_small = 110, Env_Max = 111)
// clang-format on

}  // namespace hearthward
