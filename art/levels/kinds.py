"""Everything that can stand on a map. The level checker shares this, so it needs only the standard library."""

from dataclasses import dataclass

BLOCKER = "blocker"  # Stands on its node and closes it until it is cleared.
BUILDING = "building"  # Stands behind a dead end.
FIGURE = "figure"  # Stands on its node and closes nothing.


@dataclass(frozen=True)
class Kind:
    """`row` is the action that clears, builds or restores it, `stages` times. Sizes are in units."""

    name: str
    number: int
    stance: str
    width: int
    height: int
    row: str
    sprite: str
    stages: int = 1

    @property
    def family(self):
        return self.name.rstrip("1234")

    def box(self, x, y, turned=False):
        """(left, bottom, right, top) of its picture at (x, y). A `turned` bridge leads up the screen."""
        if turned:
            return (x - 65, y - 100, x + 65, y + 140)
        foot = min(self.width * 0.22, self.height * 0.5)
        return (x - self.width / 2, y - foot, x + self.width / 2, y - foot + self.height)


def _graded(name, first, stance, sizes, row, sprite):
    return [
        Kind(f"{name}{grade}", first + grade - 1, stance, *size, f"{row}0{grade}", f"{sprite}0{grade}")
        for grade, size in enumerate(sizes, 1)
    ]


def _obstacle(name, number, width, height, word=None, stages=1):
    word = word or name
    return Kind(name, number, BLOCKER, width, height, f"remove_{word}", f"obst_{word}", stages)


_HOUSE_SIZES = [(195, 205), (225, 230), (240, 265)]
_LUMP_SIZES = [(120, 110), (145, 140), (175, 170)]
_HOLE_SIZES = [(125, 95), (155, 110), (185, 125)]

_ALL = [
    Kind("plot", 1, BUILDING, 190, 145, "", "building_place01"),
    Kind("market", 2, BUILDING, 230, 235, "", "market"),
    *_graded("house", 3, BUILDING, _HOUSE_SIZES, "build_worker_house", "house"),
    Kind("shaman", 6, FIGURE, 80, 130, "", "wizard/idle/se"),
    *_graded("wardens", 9, BUILDING, _HOUSE_SIZES, "build_fireman_house", "fireman_house"),
    *_graded("mill", 12, BUILDING, _HOUSE_SIZES, "build_mill", "mill"),
    *_graded("sawmill", 15, BUILDING, _HOUSE_SIZES, "build_sawmill", "sawmill"),
    *_graded("quarry", 18, BUILDING, _HOUSE_SIZES, "build_quarry", "quarry"),
    *_graded("mine", 21, BUILDING, _HOUSE_SIZES, "build_mine", "mine"),
    *_graded("rock", 24, BLOCKER, _LUMP_SIZES, "remove_stone", "obst_stone"),
    *_graded("log", 27, BLOCKER, _LUMP_SIZES, "remove_wood", "obst_wood"),
    *_graded("swamp", 30, BLOCKER, _HOLE_SIZES, "remove_swamp", "obst_swamp"),
    *_graded("pit", 33, BLOCKER, _HOLE_SIZES, "remove_pit", "obst_pit"),
    _obstacle("bridge1", 36, 240, 140, "bridge01"),
    _obstacle("bridge2", 37, 240, 140, "bridge02", 2),
    _obstacle("bridge3", 38, 240, 140, "bridge03", 3),
    _obstacle("bridge4", 55, 240, 140, "bridge04"),
    Kind("food", 39, BLOCKER, 90, 80, "gather_food", "res_food"),
    Kind("wood", 40, BLOCKER, 90, 80, "gather_wood", "res_wood"),
    Kind("stone", 41, BLOCKER, 90, 80, "gather_stone", "res_stone"),
    Kind("gem", 42, BLOCKER, 90, 80, "gather_gem", "res_gem"),
    Kind("berries", 43, BUILDING, 190, 160, "build_farm", "farm_strawberry"),
    Kind("corn", 44, BUILDING, 190, 160, "build_farm", "farm_corn"),
    Kind("grapes", 45, BUILDING, 190, 160, "build_farm", "farm_grapes"),
    Kind("pumpkins", 46, BUILDING, 190, 160, "build_farm", "farm_pumpkin"),
    Kind("deadtree", 47, BUILDING, 140, 180, "restore_tree", "dead_tree"),
    Kind("seedbed", 48, BUILDING, 150, 185, "plant_tree", "garden_bed_1"),
    Kind("megalith", 49, BUILDING, 165, 160, "build_megalith", "stonehenge_part_1_broken"),
    Kind("well", 50, BUILDING, 130, 180, "restore_well", "water_column_1"),
    Kind("magictree", 51, BUILDING, 175, 230, "restore_big_tree", "magic_tree_bare"),
    Kind("hive", 52, BUILDING, 115, 135, "restore_beehive", "beehive_1_broken"),
    Kind("bees", 53, BLOCKER, 120, 100, "", "bees_1"),
    Kind("fishnet", 56, BUILDING, 185, 145, "restore_fishnet", "fish_net_broken"),
    Kind("sleepyhead", 57, BLOCKER, 170, 130, "kill_monster02", "sleepyhead/sleep"),
    Kind("tower", 58, BUILDING, 110, 205, "burn_signal_fire", "tower"),
    Kind("wharf", 59, BUILDING, 200, 225, "restore_wharf", "port_broken"),
    Kind("lily", 60, BLOCKER, 160, 105, "plant_waterlily", "obst_waterlily"),
    Kind("portal", 61, BLOCKER, 155, 195, "enable_portal", "portal_green_disabled"),
    Kind("altar", 62, BUILDING, 170, 210, "restore_altar", "altar_broken"),
    Kind("statue", 67, BUILDING, 155, 225, "restore_statue", "statue_broken"),
    Kind("troll", 68, BLOCKER, 150, 180, "kill_monster04", "Troll_stand_left"),
    Kind("cableway", 69, BLOCKER, 180, 225, "restore_cableway", "station_destroy_1"),
    Kind("jester", 70, BUILDING, 170, 235, "build_humorist_house01", "humorist_house01"),
    Kind("castle", 74, BUILDING, 250, 265, "restore_castle", "castle_ruin"),
    _obstacle("fern", 75, 165, 160, "fern01"),
    _obstacle("cage", 76, 135, 215, "humanwarrior"),
    _obstacle("bonfire", 77, 105, 145),
    _obstacle("trunk", 78, 195, 175, "wood00"),
    _obstacle("fire", 79, 145, 130),
    _obstacle("bird", 80, 160, 135, "enemy_bird", 2),
    _obstacle("catapult", 81, 155, 145),
    _obstacle("wolf", 82, 130, 130, "enemy_wolf", 3),
    _obstacle("lion", 83, 120, 110, "enemy_lion", 4),
    _obstacle("snake", 84, 120, 140, "enemy_snake"),
    _obstacle("egg", 85, 130, 130),
    _obstacle("spring", 86, 155, 160),
    _obstacle("bbq", 87, 165, 155),
    _obstacle("drums", 88, 130, 135),
    _obstacle("wires", 89, 150, 130),
    _obstacle("pool", 90, 170, 160, stages=2),
    _obstacle("enemybase", 91, 215, 245, "enemybase03", 3),
    _obstacle("horn", 94, 135, 170, "repeater", 3),
    _obstacle("table", 95, 150, 130),
    _obstacle("totem", 96, 160, 150),
    _obstacle("gate", 97, 185, 185, stages=3),
    _obstacle("paint", 98, 195, 205, stages=2),
    _obstacle("castlegate", 99, 190, 190, "castle", 2),
    _obstacle("liana", 100, 185, 220),
    Kind("signalfire", 101, BLOCKER, 95, 140, "burn_signal_fire", "obst_signalfire"),
    Kind("trex", 102, BLOCKER, 230, 145, "", "obst_trex2"),
    _obstacle("tablet", 103, 115, 150, "hieratic"),
    _obstacle("lever", 104, 105, 130, "switch"),
    _obstacle("lamp", 105, 85, 145, "bulb"),
    _obstacle("cog", 106, 145, 120, "sprocket"),
    _obstacle("trouvaille", 107, 140, 120),
]

KINDS = {kind.name: kind for kind in _ALL}
BY_NUMBER = {kind.number: kind for kind in _ALL}

# What a plot may be meant for, in the order of its first integer.
PLOTS = ["quarry1", "mill1", "house1", "mine1", "jester", "wardens1", "sawmill1"]
PRODUCTS = {"mill": "food", "sawmill": "wood", "quarry": "stone", "mine": "gem"}
FARMS = ["berries", "corn", "grapes", "pumpkins"]
BEASTS = ["bird", "wolf", "lion", "snake"]
SPANS = ["bridge", "lily"]  # Families that carry a road over water.
SIEGE_TARGETS = ["gate", "enemybase"]

# The chest is no map object, so its patrol is stored as that of an enemy of no kind.
ROAMERS = {"chest": 0, "snatcher": 54, "raptor": 73}

# The key of the start condition that caps each family's upgrades.
UPGRADE_KEYS = {
    "house": "house01",
    "mill": "mill01",
    "sawmill": "sawmill01",
    "quarry": "quarry01",
    "mine": "mine01",
    "wardens": "barracks01",
}

# (left, bottom, right, top) of what every screen shows clear of the HUD.
SAFE_AREA = (-1000, -580, 1000, 630)
