#pragma once

#include "framework/enumeration.h"

namespace hearthward {

// clang-format off
/// The rows of the action table, named as in its first column.
HEARTHWARD_ENUM(Act_Type_Raw,
    ACT_NONE = 0, act_gather_food = 1, act_gather_wood = 2, act_gather_stone = 3,
    act_gather_gem = 4, act_remove_stone01 = 5, act_remove_humanwarrior = 6,
    act_remove_enemy_snake = 7, act_remove_enemy_wolf = 8, act_remove_enemy_lion = 9,
    act_remove_enemy_bird = 10, act_remove_fire = 11, act_remove_stone02 = 12,
    act_remove_stone03 = 13, act_remove_wood00 = 14, act_remove_wood01 = 15, act_remove_wood02 = 16,
    act_remove_wood03 = 17, act_remove_swamp01 = 18, act_remove_swamp02 = 19,
    act_remove_swamp03 = 20, act_remove_pit01 = 21, act_remove_pit02 = 22, act_remove_pit03 = 23,
    act_remove_bridge01 = 24, act_remove_bridge02 = 25, act_remove_bridge03 = 26,
    act_build_worker_house01 = 27, act_build_worker_house02 = 28, act_build_worker_house03 = 29,
    act_build_wizard_house01 = 30, act_build_wizard_house02 = 31, act_build_wizard_house03 = 32,
    act_build_fireman_house01 = 33, act_build_fireman_house02 = 34, act_build_fireman_house03 = 35,
    act_remove_egg = 36, act_remove_spring = 37, act_remove_bbq = 38, act_remove_pool = 39,
    act_remove_wires = 40, act_remove_drums = 41, act_remove_catapult = 42, act_build_catapult = 43,
    act_remove_castle = 44, act_remove_gate = 45, act_remove_paint = 46, act_remove_repeater = 47,
    act_remove_table = 48, act_remove_totem = 49, act_remove_liana = 50, act_build_castle = 51,
    act_build_mill01 = 52, act_build_mill02 = 53, act_build_mill03 = 54, act_build_sawmill01 = 55,
    act_build_sawmill02 = 56, act_build_sawmill03 = 57, act_build_quarry01 = 58,
    act_build_quarry02 = 59, act_build_quarry03 = 60, act_build_mine01 = 61, act_build_mine02 = 62,
    act_build_mine03 = 63, act_plant_tree = 64, act_restore_beehive = 65, act_enable_portal = 66,
    act_restore_wharf = 67, act_feed_fire = 68, act_restore_tree = 69, act_plant_waterlily = 70,
    act_build_megalith = 71, act_build_farm = 72, act_restore_signal_tower = 73,
    act_burn_signal_fire = 74, act_restore_lotus = 75, act_restore_altar = 76,
    act_plant_big_tree = 77, act_restore_well = 78, act_water_seedbed = 79,
    act_extinguish_building = 80, act_kill_monster01 = 81, act_kill_monster02 = 82,
    act_kill_monster03 = 83, act_open_big_lotus = 84, act_restore_big_tree = 85,
    act_production_food01 = 86, act_production_food02 = 87, act_production_food03 = 88,
    act_production_wood01 = 89, act_production_wood02 = 90, act_production_wood03 = 91,
    act_production_stone01 = 92, act_production_stone02 = 93, act_production_stone03 = 94,
    act_production_gem01 = 95, act_production_gem02 = 96, act_production_gem03 = 97,
    act_production_altar = 98, act_production_farm01 = 99, act_production_farm02 = 100,
    act_production_farm03 = 101, act_production_farm04 = 102, act_stun_delay = 103,
    act_remove_bridge04 = 104, act_restore_fishnet = 105, act_set_table = 106,
    act_turn_on_scene = 107, act_kill_kraken = 108, act_restore_statue = 109,
    act_kill_monster04 = 110, act_restore_cableway = 111, act_speedup_production = 112,
    act_build_humorist_house01 = 113, act_build_humorist_house02 = 114,
    act_build_humorist_house03 = 115, act_restore_castle = 116, act_remove_fern01 = 117,
    act_remove_bonfire = 118, act_remove_enemybase03 = 119, act_remove_enemybase02 = 120,
    act_remove_enemybase01 = 121, act_remove_hieratic = 122, act_remove_switch = 123,
    act_remove_bulb = 124, act_remove_sprocket = 125, act_remove_trouvaille = 126)
// clang-format on

}  // namespace hearthward
