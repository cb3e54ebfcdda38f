#pragma once

#include "framework/enumeration.h"

namespace hearthward {

// clang-format off
/// What a level asks of the player. Level files store the numbers.
HEARTHWARD_ENUM(TaskType,
    plant_tree07 = -7, plant_tree06 = -6, plant_tree05 = -5, plant_tree04 = -4, plant_tree03 = -3,
    plant_tree02 = -2, plant_tree01 = -1, NONE = 0, gather_food = 1, gather_wood = 2,
    gather_stone = 3, gather_gem = 4, build_worker_house01 = 5, build_worker_house02 = 6,
    build_worker_house03 = 7, remove_humanwarrior = 8, remove_bonfire = 9, remove_wires = 10,
    build_fireman_house01 = 11, build_fireman_house02 = 12, build_fireman_house03 = 13,
    build_mill01 = 14, build_mill02 = 15, build_mill03 = 16, build_sawmill01 = 17,
    build_sawmill02 = 18, build_sawmill03 = 19, build_quarry01 = 20, build_quarry02 = 21,
    build_quarry03 = 22, build_mine01 = 23, build_mine02 = 24, build_mine03 = 25, remove_stone = 26,
    remove_wood = 27, remove_swamp = 28, remove_pit = 29, build_bridge = 30, move_big_stone = 31,
    take_seed = 32, restore_beehive = 33, enable_portal = 34, restore_wharf = 35, feed_fire = 36,
    plant_tree = 37, restore_tree = 45, plant_waterlily = 46, build_megalith = 47,
    restore_farm = 48, burn_signal_fire = 49, restore_net = 50, restore_lotus = 51,
    restore_altar = 52, plant_big_tree = 53, restore_well = 54, set_table = 55, turn_on_scene = 56,
    build_statue = 57, build_cableway = 58, remove_troll = 59, restore_castle = 60,
    build_humorist_house01 = 61, remove_fire = 62, remove_enemy_bird = 63, remove_paint = 64,
    remove_enemy_wolf = 66, remove_enemy_lion = 67, remove_gate = 68, remove_drums = 69,
    remove_pool = 70, remove_castle = 71, remove_spring = 72, remove_totem = 73, remove_bbq = 74,
    remove_egg = 75, remove_catapult = 76, remove_repeater = 77, remove_enemybase03 = 78,
    remove_enemy_snake = 79, remove_lizard = 80, remove_hieratic = 81, remove_switch = 82,
    remove_bulb = 83, remove_sprocket = 84, remove_trouvaille = 85, MAX = 86)
// clang-format on

}  // namespace hearthward
