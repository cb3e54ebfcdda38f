#pragma once

#include "framework/enumeration.h"

namespace hearthward {

// clang-format off
/// Every sound effect (sound_), music track (music_) and track of the extras player (extras_).
HEARTHWARD_ENUM(AudioClipId,
    music_main_menu = 0, music_comics = 1, music_world2_desert = 2, music_world3_ice = 3,
    music_world1_jungle = 4, sound_btn_click = 5, sound_worker_start_walk = 6,
    sound_fireman_start_walk = 7, sound_druid_start_walk = 8, sound_resources_picked = 9,
    sound_no_enough_resources = 10, sound_farming_resources = 11, sound_building = 12,
    sound_task_completed = 13, sound_mission_completed = 14, sound_produce_food = 15,
    sound_produce_wood = 16, sound_produce_stone = 17, sound_produce_crystal = 18,
    sound_tutorial_appear = 19, sound_tutorial_disappear = 20, sound_clocking = 21,
    sound_achievement_earn = 22, sound_enemy_appear = 23, sound_druid_cast = 24,
    sound_fireman_horn = 25, sound_fireman_water = 26, sound_well = 27, sound_portal = 28,
    sound_altar = 29, sound_enemy = 30, sound_bonus_speed = 31, sound_bonus_work = 32,
    sound_bonus_freeze = 33, sound_bonus_ready = 34, sound_worker_build = 35, sound_worker_cut = 36,
    sound_worker_mine = 37, sound_firework = 38, sound_humorist_start_walk = 39,
    sound_chest_die = 40, sound_fern_opened = 41, sound_chest_click = 42, sound_fight_fire = 43,
    sound_pterodactel = 44, sound_archeopteryx = 45, sound_humanWarrior = 46, sound_repeater = 47,
    sound_dino_afr = 48, sound_dino_win = 49, sound_dino_bos = 50, sound_humorist = 51,
    music_world4_volcano = 52, extras_main_menu = 53, extras_world4_volcano = 54,
    extras_world2_desert = 55, extras_world3_ice = 56, extras_world1_jungle = 57,
    sound_bonus_freeResource = 58, sound_bonus_freeUpgrade = 59, music_world5 = 60,
    extras_world5 = 61, sound_swimpool = 62, sound_catapult01 = 63, sound_catapult02 = 64)
// clang-format on

}  // namespace hearthward
