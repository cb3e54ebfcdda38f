"""The Glowing Deep: dripstone, crystals and fungi that make their own light."""

from functools import partial
from math import cos, pi, sin

import numpy as np

from kit.color import blend, tone
from kit.shapes import corner, ellipse, leaf, moved, patch, stroke, tube
from sprites.decorations.family import land_atlas
from sprites.decorations.foliage import UP, boughs, clump, curve, limb, rosette, standing, trunk
from sprites.decorations.stonework import crag, crystal, pebbles

CAVE_ROCK = "#54468a"
AMETHYST = "#9462d4"
JADE = "#48b898"
SAPPHIRE = "#6cb8e8"
COLD_LIGHT = "#8cf4e8"
WARM_LIGHT = "#ffb4ea"

_CROWN = [
    (0.14, 0.76, 0.3, -0.3),
    (-0.15, 0.6, -0.42, -0.2),
    (0, 1, -0.06, -0.08),
    (0.22, 0.42, 0.75, -0.2),
    (0.02, 0.46, 0.16, 0.05),
]
_LEANING = [
    (-0.12, 0.62, -0.1, -0.2),
    (-0.06, 1, 0.3, 0),
    (0.1, 0.66, 0.58, -0.12),
    (-0.16, 0.38, -0.5, 0.05),
]
_FORKED = [(0.08, 0.84, 0.26, -0.18), (-0.04, 0.98, -0.26, 0), (0.22, 0.44, 0.5, -0.1), (0.02, 0.4, 0, 0.08)]


def _dripstone(canvas, x, y, half, height, color):
    vary = canvas.rng.uniform
    profile = [
        (0, 1),
        (0.12, 0.8),
        (0.26, 0.72),
        (0.36, 0.54),
        (0.54, 0.46),
        (0.64, 0.31),
        (0.82, 0.24),
        (0.97, 0.1),
    ]
    lean = vary(-0.06, 0.06) * height
    left = [
        (x - half * reach + lean * rise, y - height * (rise + vary(-0.02, 0.02))) for rise, reach in profile
    ]
    right = [
        (x + half * reach + lean * rise, y - height * (rise + vary(-0.02, 0.02))) for rise, reach in profile
    ]
    detail = ""
    for rise, reach in profile[1:-1:2]:
        drips = [
            (
                x + lean * rise + half * reach * u,
                y - height * rise + half * (0.16 * (1 - u * u) + i % 2 * vary(0.08, 0.26)),
            )
            for i, u in enumerate(np.linspace(-1.1, 1.1, 9))
        ]
        detail += stroke(drips, tone(color, -0.55), 4, 0.5) + stroke(
            np.array(drips) - [0, 4], blend(color, "#c8b4ff", 0.45), 3, 0.55
        )
    sheen = (
        left
        + [(u * 0.45 + (x + lean * rise) * 0.55, v + 6) for (u, v), (rise, _) in zip(left, profile)][::-1]
    )
    detail = patch(sheen, blend(color, "#a8b4f8", 0.5), 0.6) + detail
    detail += stroke(right, COLD_LIGHT, 5, 0.25)
    for rise, reach in profile[1:5]:
        detail += patch(
            ellipse(x + half * reach * vary(-0.6, 0.6), y - height * rise + 22, vary(2, 3.4)), COLD_LIGHT, 0.8
        )
    outline = [*left, (x + lean, y - height), *right[::-1], (x, y + half * 0.28)]
    canvas.part(outline, color, line=1.2, cast=6, detail=detail, light=0.4)


def stalagmites():
    canvas = standing(1, 340)
    for x, y, half, height, light in (
        (66, -26, 58, 255, -0.3),
        (-16, -18, 76, 330, -0.12),
        (-98, 0, 58, 195, -0.05),
        (112, 6, 46, 135, -0.15),
        (26, 16, 46, 120, 0.03),
    ):
        _dripstone(canvas, x, y, half, height, tone(CAVE_ROCK, light))
    mushroom(canvas, -44, 24, 34, 20, -6, "#38a4b4", COLD_LIGHT)
    mushroom(canvas, -20, 30, 20, 12, 4, "#38a4b4", COLD_LIGHT)
    return canvas


def mushroom(canvas, x, y, height, radius, lean, color, light, dome=0.62):
    """A mushroom whose gills and spots shine with `light`."""
    vary = canvas.rng.uniform
    stem = radius * 0.3
    limb(
        canvas,
        [(x, y - stem * 0.5), (x + lean * 0.1, y - height * 0.5), (x + lean, y - height)],
        [stem * 1.45, stem * 0.9, stem * 0.8],
        blend(color, "#b0a4d0", 0.62),
    )

    def placed(points):
        return moved(points, x + lean, y - height, radius, lean / height * 0.7)

    gills = "".join(
        stroke(placed([(0, -0.1), (cos(a), 0.3 * sin(a))]), color, 0.6 + radius * 0.015, 0.6)
        for a in np.linspace(0, pi, 15)
    )
    canvas.part(
        placed(ellipse(0, 0, 0.94, 0.24)),
        light,
        line=0.8,
        cast=radius * 0.08,
        shade=0.3,
        light=0,
        detail=gills,
    )
    spots = ""
    for u, v, size in (
        (-0.56, 0.38, 0.13),
        (-0.16, 0.74, 0.14),
        (0.12, 0.34, 0.11),
        (0.44, 0.66, 0.1),
        (0.7, 0.26, 0.08),
        (-0.26, 0.22, 0.06),
    ):
        spot = (u + vary(-0.04, 0.04), -v * dome)
        spots += patch(placed(ellipse(*spot, size * 1.5, size * 1.15)), light, 0.2) + patch(
            placed(ellipse(*spot, size, size * 0.7)), light, 0.9
        )
    cap = [
        (-1.02, -0.02),
        (-0.8, -dome * 0.62),
        (-0.3, -dome),
        (0.3, -dome),
        (0.8, -dome * 0.62),
        (1.02, -0.02),
        (0.55, 0),
        (0, 0.02),
        (-0.55, 0),
    ]
    canvas.part(placed(cap), color, line=1.1, detail=spots, light=0.5)
    canvas.glow(x + lean, y - height + radius * 0.15, radius * 1.15, light, 0.24)


def mushrooms(seed, width, rows, color, light, dome=0.62):
    """A family of mushrooms from rows of (x, y, height, radius, lean)."""
    canvas = standing(seed, width)
    for row in rows:
        mushroom(canvas, *row, tone(color, canvas.rng.uniform(-0.15, 0.05)), light, dome)
        x, y, _, radius, _ = row
        clump(canvas, x, y - radius * 0.04, 5 + radius * 0.32, "#34648c", 0.5)
    return canvas


def crystals(seed, height, color, prisms):
    """A cluster rooted in dark rock, so that it is not taken for gems to pick up.

    `prisms` are rows of (x, length, turn, light), with x and length as parts of `height`.
    """
    canvas = standing(seed, height * 0.95)
    crag(canvas, -height * 0.2, 0, height * 0.5, height * 0.36, tone(CAVE_ROCK, -0.1))
    for x, length, turn, light in prisms:
        crystal(
            canvas, x * height, 0, height * length, height * (0.1 + length * 0.14), turn, tone(color, light)
        )
    for x, y, width, rise in ((0.24, 0.05, 0.36, 0.2), (-0.22, 0.06, 0.32, 0.15), (0, 0.09, 0.3, 0.12)):
        crag(canvas, x * height, y * height, width * height, rise * height, CAVE_ROCK)
    canvas.glow(0, -height * 0.42, height * 0.58, blend(color, "#ffffff", 0.3), 0.24)
    return canvas


def crystal_tree():
    canvas = standing(2, 220)
    bark, tips = "#5e5494", []
    for spread, length in ((-1, 58), (0.95, 60), (-0.05, 66)):
        tips += boughs(canvas, (4, -108), UP + spread, length, 20, bark, 2)
    trunk(
        canvas,
        [(0, 0), (-10, -50), (4, -116)],
        36,
        bark,
        0.75,
        stroke([(4, 4), (-12, -44), (2, -96)], COLD_LIGHT, 2.4, 0.8),
    )
    for x, y in tips:
        color, outward = canvas.rng.choice(["#dc8cd8", "#b88ce8", "#c47cdc"]), x / 130
        for turn, length in ((-0.85, 30), (0.85, 30), (0, 44)):
            crystal(canvas, x, y + 6, length, 17, outward + turn, color)
    canvas.glow(0, -190, 140, WARM_LIGHT, 0.22)
    return canvas


def fiddleheads():
    canvas = standing(3, 140)
    for x, height, side, light in (
        (8, 138, 1, -0.2),
        (-22, 108, -1, -0.05),
        (34, 72, 1, 0),
        (-40, 52, -1, 0.1),
    ):
        radius = 12 + height * 0.1
        centre = (x + side * radius, -height)
        coil = [
            (
                centre[0] - side * radius * (1 - t / 10.5) * cos(t),
                centre[1] - radius * (1 - t / 10.5) * sin(t),
            )
            for t in np.arange(0, 8.4, 0.6)
        ]
        spine = [*curve([(x * 0.3, 0), (x + side * 3, -height * 0.5), coil[0]], 7)[:-1], *coil]
        beads = "".join(patch(ellipse(u, v, 2.3), COLD_LIGHT) for u, v in spine[1:])
        canvas.part(
            tube(spine, [16, 11, 8, 6]),
            tone("#308ca0", light),
            line=1,
            cast=3,
            detail=beads,
            shade=0.4,
            light=0.5,
        )
        canvas.glow(*centre, radius * 1.7, COLD_LIGHT, 0.3)
    rosette(canvas, 0, 8, 48, 18, "#346c98", veins=False)
    return canvas


def lantern_stalks():
    canvas = standing(4, 135)
    for reach, height in ((44, 165), (-52, 135), (62, 92), (-34, 80)):
        end = (reach, -height * 0.86)
        limb(
            canvas,
            [(reach * 0.1, 0), (reach * 0.16, -height * 0.65), (reach * 0.55, -height), end],
            [9, 6, 3],
            "#7458ac",
        )
        x, y = end
        pod = [
            corner(x, y - 2),
            (x + 12, y + 13),
            (x + 8, y + 26),
            corner(x, y + 33),
            (x - 8, y + 26),
            (x - 12, y + 13),
        ]
        canvas.part(
            pod, "#f08cc8", line=0.8, shade=0.3, detail=patch(ellipse(x, y + 17, 6, 9), "#fff0f8", 0.9)
        )
        canvas.glow(x, y + 16, 34, WARM_LIGHT, 0.4)
    rosette(canvas, 0, 8, 54, 21, "#60489c", veins=False)
    return canvas


def tube_coral():
    canvas = standing(5, 290)
    vary = canvas.rng.uniform
    for y, count, tallest, light in ((-22, 6, 125, -0.35), (-4, 7, 84, -0.15), (14, 5, 42, 0)):
        for u in sorted(np.linspace(-1, 1, count), key=abs, reverse=True):
            x, height = u * count * 14, tallest * (1 - 0.45 * u * u) * vary(0.8, 1.1)
            top, half, color = x + u * height * 0.35, vary(14, 19), tone("#4a4a9c", light + vary(-0.06, 0.06))
            pipe = [
                corner(x - half * 0.6, y),
                (x, y + 5),
                corner(x + half * 0.6, y),
                (x * 0.6 + top * 0.4 + half * 0.7, y - height / 2),
                corner(top + half, y - height),
                corner(top - half, y - height),
                (x * 0.6 + top * 0.4 - half * 0.7, y - height / 2),
            ]
            canvas.part(pipe, color, line=1, cast=4, light=0.4)
            mouth = patch(
                ellipse(top, y - height, half * 0.66, half * 0.28), blend(COLD_LIGHT, color, vary(0, 0.5))
            )
            canvas.part(
                ellipse(top, y - height, half * 1.05, half * 0.5),
                blend(color, "#8c9cf0", 0.4),
                line=0.9,
                light=0,
                shade=0.3,
                detail=mouth,
            )
    return canvas


def shard_pebbles():
    canvas = pebbles(6, "#6e5ea4")
    crystal(canvas, -2, 4, 22, 9, 0.3, "#a890e0")
    return canvas


def trolley():
    """A tinkerers' cart, left so long at the end of its rails that mushrooms ride in it."""
    canvas = standing(7, 190)
    wood = "#80604e"
    for x in range(-76, 90, 30):
        limb(canvas, [(x + 6, -12), (x - 6, 16)], [9], tone(wood, -0.3))
    for y in (-7, 9):
        limb(canvas, [(-92, y), (30, y), (92, y - 5)], [5], "#8a84ac")
    canvas.part(ellipse(0, -72, 58, 15), tone(wood, -0.6), line=1.2)
    mushroom(canvas, -18, -60, 46, 26, -8, "#38a4b4", COLD_LIGHT)
    mushroom(canvas, 22, -60, 32, 18, 8, "#b45cb8", WARM_LIGHT)
    planks = "".join(
        stroke([(-60, y - 6), (0, y + 2), (60, y - 6)], tone(wood, -0.55), 1.8, 0.7) for y in (-46, -30)
    )
    planks += "".join(stroke([(x, -72), (x * 0.8, -10)], "#5c948a", 7) for x in (-38, 38))
    canvas.part(
        [corner(-60, -72), (0, -61), corner(60, -72), corner(48, -18), (0, -13), corner(-48, -18)],
        wood,
        line=1.2,
        detail=planks,
    )
    for x in (-30, 30):
        canvas.part(
            ellipse(x, -8, 17), "#8a84ac", line=1.1, cast=2, detail=patch(ellipse(x, -8, 5), tone(wood, -0.4))
        )
    for angle in (-2.4, -1.7, -0.9):
        canvas.part(leaf(-70, 18, angle, 26, 9), "#346c98", line=0.6)
    return canvas


DRAWINGS = {
    "rocks": stalagmites,
    "magic_tree": partial(
        mushrooms,
        8,
        300,
        [(0, -8, 250, 135, 16), (-62, 8, 120, 66, -32), (56, 14, 66, 44, 22)],
        "#5646b0",
        COLD_LIGHT,
    ),
    "magic_tree_small": partial(
        mushrooms, 9, 150, [(4, -4, 118, 66, -10), (30, 10, 48, 32, 16)], "#9848a8", WARM_LIGHT
    ),
    "mushroom01": partial(
        mushrooms,
        10,
        90,
        [(-4, -4, 52, 29, -6), (22, 4, 28, 19, 8), (-24, 8, 18, 13, -4)],
        "#3098b0",
        COLD_LIGHT,
    ),
    "mushroom02": partial(
        mushrooms,
        11,
        80,
        [(2, -4, 56, 17, 6), (-18, 2, 38, 15, -10), (20, 8, 24, 12, 8)],
        "#c05cb0",
        WARM_LIGHT,
        1.3,
    ),
    "crystal_tree": crystal_tree,
    "purple_crystal": partial(crystals, 12, 260, AMETHYST, _CROWN),
    "blue_crystal": partial(crystals, 13, 160, SAPPHIRE, _LEANING),
    "green_crystal": partial(crystals, 14, 150, JADE, _FORKED),
    "green_crystal_small": partial(crystals, 15, 60, JADE, _LEANING[:3]),
    "tentacles_01": fiddleheads,
    "tentacles_02": lantern_stalks,
    "bush_09": tube_coral,
    "stone_5": shard_pebbles,
    "trolley": trolley,
}

TARGETS = [land_atlas("deep", DRAWINGS)]
