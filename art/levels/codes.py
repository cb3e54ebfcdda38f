"""The numbers under which level files store tasks, boosts, resources and decorations."""

from pipeline.footprint import Listing

RESOURCES = ["food", "wood", "stone", "gem", "worker", "warden"]
BOOSTS = {"freeze": 1, "speed": 2, "work": 3, "gift": 4, "upgrade": 5}

# The tasks that a level may set, each with its number and the kinds that count toward it.
TASKS = {
    "gather_food": (1, ""),
    "gather_wood": (2, ""),
    "gather_stone": (3, ""),
    "gather_gem": (4, ""),
    "build_worker_house01": (5, "house1"),
    "build_worker_house02": (6, "house2"),
    "build_worker_house03": (7, "house3"),
    "remove_humanwarrior": (8, "cage"),
    "remove_bonfire": (9, "bonfire"),
    "remove_wires": (10, "wires"),
    "build_fireman_house01": (11, "wardens1"),
    "build_fireman_house02": (12, "wardens2"),
    "build_fireman_house03": (13, "wardens3"),
    "build_mill01": (14, "mill1"),
    "build_mill02": (15, "mill2"),
    "build_mill03": (16, "mill3"),
    "build_sawmill01": (17, "sawmill1"),
    "build_sawmill02": (18, "sawmill2"),
    "build_sawmill03": (19, "sawmill3"),
    "build_quarry01": (20, "quarry1"),
    "build_quarry02": (21, "quarry2"),
    "build_quarry03": (22, "quarry3"),
    "build_mine01": (23, "mine1"),
    "build_mine02": (24, "mine2"),
    "build_mine03": (25, "mine3"),
    "remove_stone": (26, "rock1 rock2 rock3"),
    "remove_wood": (27, "log1 log2 log3"),
    "remove_swamp": (28, "swamp1 swamp2 swamp3"),
    "remove_pit": (29, "pit1 pit2 pit3"),
    "build_bridge": (30, "bridge1 bridge2 bridge3 bridge4"),
    "restore_beehive": (33, "hive"),
    "enable_portal": (34, "portal"),
    "restore_wharf": (35, "wharf"),
    "restore_farm": (48, "berries corn grapes pumpkins"),
    "burn_signal_fire": (49, "signalfire"),
    "restore_altar": (52, "altar"),
    "restore_well": (54, "well"),
    "set_table": (55, "table"),
    "build_statue": (57, "statue"),
    "restore_castle": (60, "castle"),
    "build_humorist_house01": (61, "jester"),
    "remove_fire": (62, "fire"),
    "remove_enemy_bird": (63, "bird"),
    "remove_paint": (64, "paint"),
    "remove_enemy_wolf": (66, "wolf"),
    "remove_enemy_lion": (67, "lion"),
    "remove_gate": (68, "gate"),
    "remove_drums": (69, "drums"),
    "remove_pool": (70, "pool"),
    "remove_castle": (71, "castlegate"),
    "remove_spring": (72, "spring"),
    "remove_totem": (73, "totem"),
    "remove_bbq": (74, "bbq"),
    "remove_egg": (75, "egg"),
    "remove_catapult": (76, "catapult"),
    "remove_repeater": (77, "horn"),
    "remove_enemybase03": (78, "enemybase"),
    "remove_enemy_snake": (79, "snake"),
    "remove_lizard": (80, "snatcher"),
    "remove_hieratic": (81, "tablet"),
    "remove_switch": (82, "lever"),
    "remove_bulb": (83, "lamp"),
    "remove_sprocket": (84, "cog"),
    "remove_trouvaille": (85, "trouvaille"),
}

# Sprite names, in the order of EnvironmentType.
DECORATIONS = """
    None el_1 el_2 fern_bush_1 fern_bush_2 flowers_bush_1 flowers_bush_2 flowers_bush_3 flowers_bush_4
    garden_bush_1_color_1 garden_bush_1_color_2 garden_bush_2_color_1 garden_bush_2_color_2 mount_1
    mount_2 mount_3 sosna_1 sosna_2 sosna_3 stone_1 stone_2 stone_3 stone_4 stone_5 tree_1 tree_2 tree_3
    water_lily_1 water_lily_2 water_lily_3 water_lily_4 water_stone_1 water_stone_2 water_stone_3
    water_stone_4 place_big place_small flowers_bush_5 flowers_bush_6 flowers_bush_7 flowers_bush_8 iva_1
    iva_2 palm_1 palm_2 dl_bush01 dl_cactus01 dl_cactus02 dl_cactus03 dl_palm01 dl_palm02 dl_palm03
    blue_crystal charred_tree crater crystal_tree magic_tree mushroom01 mushroom02 purple_crystal rocks
    ruins stump tentacles_01 tentacles_02 thorns tree trolley green_crystal garden_tress_burnen_1_1
    garden_tress_burnen_1_2 garden_tress_burnen_1_3 garden_tress_burnen_1_4 garden_tress_burnen_1_5
    garden_tress_burnen_1_6 garden_tress_burnen_2_1 garden_tress_burnen_2_2 garden_tress_burnen_2_3
    garden_tress_burnen_2_4 garden_tress_burnen_2_5 garden_tress_burnen_2_6 obst_swamp01 obst_swamp02
    obst_swamp03 bush_05 bush_06 bush_07 bush_08 bush_09 magic_tree_small fir_tree plane_vulcan
    rock2_vulcan rock3_vulcan snow_dino bush_01_blue bush_01_green bush_01_red bush_01_yellow bush_02_blue
    bush_02_green bush_02_red bush_02_yellow mount_4 rock2_vulcan_small green desert plane_small
    green_crystal_small rock3 rock3_vulcan_small
""".split()
# A level uses a decoration by its number, so one added at the end changes no level made before.
DECORATIONS = Listing(__name__, "DECORATIONS", DECORATIONS)
