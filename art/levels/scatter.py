"""Dresses a level with decorations: thick around the rim, sparse between the roads, never in the way."""

from dataclasses import dataclass

import numpy as np

from levels.terrain import WORLD, Terrain

_COLUMNS = 228
_CANDIDATES = 9000


@dataclass(frozen=True)
class _Flora:
    """Sprite names by stature. A name that is listed twice comes up twice as often."""

    giants: str
    trees: str
    thickets: str
    shrubs: str
    ground: str
    afloat: str
    lushness: float = 1  # The share of the giants and the thickets that this land bears.


def _numbered(stem, numbers):
    return "".join(f" {stem}{number} " for number in numbers)


_FLORA = {
    "jungle": _Flora(
        "tree_1 tree_1 tree_2 tree_2 tree_2 palm_2 palm_2 iva_1",
        "palm_1 palm_1 palm_1 tree_3",
        "green",
        "fern_bush_2 fern_bush_2 garden_bush_1_color_1 garden_bush_1_color_2 garden_bush_1_color_2",
        "fern_bush_1 fern_bush_1 garden_bush_2_color_1 garden_bush_2_color_2 bush_01_green bush_02_green"
        + _numbered("flowers_bush_", range(1, 9)),
        "water_stone_1 water_stone_2" + _numbered("water_lily_", range(1, 5)),
    ),
    "savanna": _Flora(
        "tree tree tree dl_palm03 dl_palm02",
        "dl_palm01",
        "bush_05",
        "dl_bush01 bush_01_yellow bush_01_yellow",
        "bush_02_yellow bush_02_yellow bush_02_yellow flowers_bush_6 flowers_bush_8 stone_2",
        "water_stone_3 water_stone_2 water_lily_1 water_lily_3",
        0.55,
    ),
    "desert": _Flora(
        "mount_2 mount_2 dl_palm02 rock3",
        "dl_cactus01 dl_cactus01 dl_palm01",
        "dl_cactus02 bush_05",
        "dl_cactus02 dl_bush01",
        "dl_cactus03 bush_02_yellow bush_02_yellow stone_2",
        "water_stone_3",
        0.45,
    ),
    "steppe": _Flora(
        "el_2 el_2 sosna_1 sosna_2 iva_2 iva_2 fir_tree mount_3",
        "el_1 sosna_3",
        "bush_06",
        "bush_01_red bush_01_yellow bush_07",
        "bush_02_yellow bush_02_yellow flowers_bush_7 flowers_bush_5 stone_3",
        "water_stone_1 water_stone_2",
        0.75,
    ),
    "snow": _Flora(
        "el_2 el_2 fir_tree fir_tree sosna_1 sosna_2 mount_3",
        "el_1 el_1 sosna_3",
        "bush_06",
        "bush_07 bush_01_blue",
        "bush_02_blue bush_02_blue bush_07 stone_3",
        "water_stone_4",
        0.7,
    ),
    "thaw": _Flora(
        "el_2 fir_tree sosna_1 iva_1 mount_3",
        "el_1 sosna_3 tree_3",
        "bush_06",
        "bush_07 bush_01_green garden_bush_1_color_1",
        "flowers_bush_5 flowers_bush_7 flowers_bush_8 bush_02_green stone_3",
        "water_stone_4 water_stone_2",
    ),
    "ash": _Flora(
        "rock2_vulcan rock2_vulcan rock3_vulcan rock3_vulcan charred_tree charred_tree rock2_vulcan",
        _numbered("garden_tress_burnen_1_", range(1, 7)) + _numbered("garden_tress_burnen_2_", (4, 5, 6)),
        "thorns",
        "bush_08 plane_small" + _numbered("garden_tress_burnen_2_", (1, 2, 3)),
        "bush_02_red stone_4 stone_4 garden_tress_burnen_2_1",
        "",
    ),
    "cavern": _Flora(
        "rocks rocks rocks magic_tree magic_tree purple_crystal crystal_tree",
        "magic_tree_small tentacles_01 tentacles_02",
        "bush_09",
        "bush_01_blue mushroom01 mushroom02 tentacles_01",
        "mushroom01 mushroom02 bush_02_blue bush_02_blue stone_5",
        "water_stone_4",
        0.75,
    ),
}


@dataclass(frozen=True)
class _Pass:
    """One sowing: plants of this size, `gap` apart, at most `count`, where the wildness is in this range."""

    stature: str
    width: int
    height: int
    gap: int
    count: int
    wildness: tuple


_PASSES = [
    _Pass("giants", 380, 390, 200, 64, (0.6, 1)),
    _Pass("thickets", 350, 200, 170, 20, (0.55, 1)),
    _Pass("trees", 230, 270, 170, 8, (0.15, 0.9)),
    _Pass("trees", 230, 270, 260, 3, (0, 0.15)),
    _Pass("shrubs", 170, 125, 100, 40, (0.2, 1)),
    _Pass("shrubs", 170, 125, 160, 5, (0, 0.2)),
    _Pass("ground", 110, 80, 80, 30, (0.1, 0.9)),
    _Pass("ground", 110, 80, 140, 14, (0, 0.1)),
]


def decorations(level):
    """(sprite name, x, y) of every decoration, the hand-placed ones among them, from back to front."""
    terrain = Terrain(level, _COLUMNS)
    flora = _FLORA[level.land]
    busy = _busy_ground(terrain)
    placed = list(level.decorations)
    for layer, sowing in enumerate(_PASSES):
        rng = np.random.default_rng([level.seed, layer])
        spots = _candidates(rng)
        spots = spots[_suits(terrain, busy, sowing, spots)]
        lushness = flora.lushness if sowing.stature in ("giants", "thickets") else 1
        count = sowing.count * level.growth * lushness
        _sow(placed, spots, getattr(flora, sowing.stature), sowing.gap / lushness**0.4, count, rng)

    rng = np.random.default_rng([level.seed, len(_PASSES)])
    spots = _candidates(rng)
    if "water" in terrain.liquids and flora.afloat:
        depth = -terrain.sample(terrain.liquids["water"], spots)
        calm = ~terrain.sample(terrain.wall, spots) & ~terrain.sample(terrain.wall, spots + (0, 70))
        free = (terrain.sample(terrain.road, spots) > 90) & (depth > 34) & (depth < 70) & calm
        _sow(placed, spots[free], flora.afloat, 170, 10, rng)
    return sorted(placed, key=lambda decoration: -decoration[2])


def _candidates(rng):
    low, high = (-WORLD[0] / 2, -WORLD[1] / 2 - 150), (WORLD[0] / 2, WORLD[1] / 2 - 20)
    return rng.uniform(low, high, (_CANDIDATES, 2)).round()


def _busy_ground(terrain):
    """What no decoration may cover."""
    busy = terrain.road < 12
    for thing in terrain.level.things:
        if not thing.is_hidden:
            left, bottom, right, top = thing.box
            busy |= (terrain.x > left) & (terrain.x < right) & (terrain.y > bottom) & (terrain.y < top)
    for feature in terrain.level.features:
        if feature.shape == "landmark" or feature.stuff == "paving":
            busy |= terrain.area(feature) < 0
    return busy


def _suits(terrain, busy, sowing, spots):
    wildness = terrain.sample(terrain.wild, spots)
    suits = (wildness >= sowing.wildness[0]) & (wildness <= sowing.wildness[1])
    for across in (-0.25, 0, 0.25):
        for up in (-22, 0, 14):
            foot = spots + (across * sowing.width, up)
            suits &= (terrain.sample(terrain.wet, foot) > 22) & ~terrain.sample(terrain.wall, foot)
    for across, up in [(u, v) for u in (-0.48, -0.24, 0, 0.24, 0.48) for v in np.linspace(-0.05, 1, 7)]:
        across *= 0.6 if up in (-0.05, 1) else 1
        crown = spots + (across * sowing.width, up * sowing.height)
        suits &= ~terrain.sample(busy, crown)
        if not across:
            suits &= terrain.sample(terrain.wet, crown) > 0
    return suits


def _sow(placed, spots, names, gap, count, rng):
    """Takes the spots in turn, each time dropping those that have come too near to something."""

    def apart(spots, x, y):
        return spots[np.hypot(spots[:, 0] - x, (spots[:, 1] - y) * 1.35) > gap]

    names = names.split()
    liking = rng.dirichlet([2] * len(names))  # Each level favours other plants.
    for _, x, y in placed:
        spots = apart(spots, x, y)
    for _ in range(round(count)):
        if not len(spots):
            return
        x, y = map(int, spots[0])
        near = [name for name, u, v in placed if abs(u - x) + abs(v - y) < 2.2 * gap]
        odds = liking * [0.3 ** near.count(name) for name in names]
        placed.append((names[rng.choice(len(names), p=odds / odds.sum())], x, y))
        spots = apart(spots, x, y)
