"""The Mother Fire: basalt, obsidian, burnt woods and what still grows there."""

from functools import partial
from math import cos, pi, sin

import numpy as np
from scipy.spatial import Voronoi

from kit.canvas import Canvas
from kit.color import blend, tone
from kit.shapes import GROUND, corner, ellipse, leaf, patch, stroke, tube
from sprites.decorations.family import land_atlas
from sprites.decorations.foliage import UP, boughs, clump, curve, limb, plumed_grass, rosette, standing, trunk
from sprites.decorations.stonework import LAVA, LAVA_CORE, column, crag, lava_vein, pebble, pebbles

BASALT = "#564c5e"
OBSIDIAN = "#43364e"
CHARCOAL = "#463840"
EMBER_LEAF = "#b8482e"


def _lava_pool(canvas, x, y, radius):
    core = patch(
        ellipse(x, y + radius * 0.05, radius * 0.62, radius * 0.2, jitter=0.2, rng=canvas.rng), LAVA_CORE
    )
    canvas.part(ellipse(x, y, radius, radius * 0.36), LAVA, line=1.6, shade=0.5, light=0, detail=core)
    canvas.glow(x, y - radius * 0.2, radius * 1.6, LAVA, 0.45)


def _cone(canvas, half, height, mouth):
    """A fire mountain with gullies, and lava running from its mouth."""
    color = "#5c4650"
    waist = mouth + (half - mouth) * 0.36
    outline = [
        corner(-half, 0),
        (-waist, -height * 0.48),
        corner(-mouth, -height),
        (0, -height - mouth * 0.36),
        corner(mouth, -height),
        (waist, -height * 0.48),
        corner(half, 0),
        (half * 0.5, half * 0.17),
        (-half * 0.5, half * 0.17),
    ]

    def slope(u, t):
        return (
            u * (mouth + (half - mouth) * t**1.5),
            -height * (1 - t) + (1 - u * u) * (mouth * 0.3 + t * half * 0.1),
        )

    detail = ""
    for u in np.linspace(-0.85, 0.8, 7):
        gully = [
            slope(u, 0),
            slope(u - 0.04, 0.5),
            slope(u, 1.05),
            slope(u + 0.16, 1.05),
            slope(u + 0.08, 0.45),
        ]
        detail += patch(gully, tone(color, 0.25 if u < -0.4 else -0.55), 0.5, 3)
    for u, reach in ((-0.4, 0.62), (0.08, 0.96), (0.55, 0.45)):
        flow = [slope(u + 0.07 * sin(t * 11 + u * 9), t) for t in np.linspace(0, reach, 9)]
        detail += stroke(flow, "#e0401c", mouth * 0.5, 0.25) + patch(
            tube(flow, [mouth * 0.34, mouth * 0.15, mouth * 0.2, 4]), LAVA
        )
        detail += stroke(flow[:-2], LAVA_CORE, mouth * 0.06)
    canvas.part(outline, color, line=1.2, detail=detail, shade=0.7, light=0.5)
    _lava_pool(canvas, 0, -height, mouth * 0.82)


def volcano():
    canvas = standing(1, 410)
    _cone(canvas, 190, 215, 50)
    for x, y, width, height in ((-140, 18, 96, 84), (132, 20, 104, 104), (78, 32, 60, 44)):
        crag(canvas, x, y, width, height, OBSIDIAN)
    return canvas


def vent():
    canvas = standing(2, 175)
    _cone(canvas, 80, 38, 44)
    for x, y, radius in ((-66, 12, 12), (58, 14, 14), (78, 8, 8)):
        pebble(canvas, x, y, radius, BASALT)
    return canvas


def basalt(seed, radius, rows):
    """Columns packed like a honeycomb; `rows` holds their heights, back to front."""
    canvas = standing(seed, radius * 2.2 * max(map(len, rows)))
    for depth, heights in enumerate(rows):
        y = (depth - len(rows) + 1.6) * radius * 0.7
        for i, height in enumerate(heights):
            x = (i - (len(heights) - 1) / 2) * radius * 1.85
            column(
                canvas,
                x,
                y,
                radius,
                height,
                tone(BASALT, depth * 0.1 - 0.25 + canvas.rng.uniform(-0.06, 0.06)),
            )
    canvas.glow(0, 0, radius * 2, LAVA, 0.18)
    return canvas


def obsidian(seed, width, spires):
    canvas = standing(seed, width)
    for x, y, across, height in spires:
        crag(canvas, x, y, across, height, OBSIDIAN, veined=height > width * 0.5)
    canvas.glow(0, -width * 0.08, width * 0.3, LAVA, 0.25)
    return canvas


def burnt_tree(seed, height, lean, leaves=None):
    """A charred tree that still smoulders; with `leaves`, one that has sprouted again."""
    canvas = standing(seed, height * 0.7)
    width, fork = height * 0.15, (lean, -height * 0.45)
    tips = boughs(
        canvas, (lean * 0.2, -height * 0.28), UP - np.sign(lean), height * 0.22, width * 0.48, CHARCOAL, 1
    )
    for spread in (-0.6, 0.55):
        tips += boughs(canvas, fork, UP + spread, height * 0.25, width * 0.6, CHARCOAL, 2)
    crack = [
        (width * u + lean * t * t, -height * 0.45 * t)
        for u, t in ((0.1, 0), (-0.14, 0.2), (0.1, 0.36), (-0.12, 0.55), (0, 0.7))
    ]
    trunk(
        canvas,
        [(0, 0), (0, -height * 0.22), (lean, -height * 0.47)],
        width,
        CHARCOAL,
        0.68,
        lava_vein(crack, 1 + height / 130),
    )
    if leaves:
        for x, y in sorted(tips, key=lambda tip: tip[1]):
            clump(
                canvas, x, y, height * canvas.rng.uniform(0.11, 0.15), tone(leaves, -x / height * 0.6), 0.66
            )
    else:
        for x, y in tips[::3]:
            canvas.glow(x, y, 9, LAVA, 0.9)
    return canvas


def burnt_shrub(seed, stems, length):
    canvas = standing(seed, 80)
    for angle in np.linspace(-2.45, -0.7, stems):
        for x, y in boughs(canvas, (cos(angle) * 8, 0), angle, length, 8, CHARCOAL, 2)[::3]:
            canvas.part(leaf(x, y, angle, 11, 7), "#dc6a34", line=0.4)
    pebble(canvas, 0, 6, 14, "#77697a")
    return canvas


def burnt_fir(seed, height, lean):
    canvas = standing(seed, height * 0.5)
    line = [(0, 0), (lean * 0.3, -height / 2), (lean, -height)]
    for i, (x, y) in enumerate(curve(line, 13)[3:-1]):
        side, reach = (-1) ** i, height * (0.3 - i * 0.024) * canvas.rng.uniform(0.8, 1.1)
        spine = limb(
            canvas,
            [(x, y), (x + side * reach * 0.6, y + reach * 0.3), (x + side * reach, y + reach * 0.2)],
            [8, 5, 2],
            CHARCOAL,
        )
        for u, v in spine[3::2]:
            canvas.part(
                leaf(u, v, pi / 2 - side * 0.45, 9 + reach * 0.2, 8),
                tone("#84463a", canvas.rng.uniform(-0.35, 0.1)),
                line=0.5,
                light=0,
            )
    trunk(
        canvas, line, height * 0.09, CHARCOAL, 0.15, lava_vein([(0, 0), (-2, -12), (2, -22), (0, -34)], 1.8)
    )
    return canvas


def bramble():
    canvas = standing(3, 210)
    arcs = [(-20, 96, 70), (30, 88, -84), (-56, 62, -44), (50, 64, 50), (-48, 52, 84), (24, 44, -70)]
    for i, (x, height, reach) in enumerate(arcs):
        color = tone("#6a3e52", -0.35 + i * 0.08)
        points = [
            (x, i * 2),
            (x + reach * 0.15, -height * 0.75),
            (x + reach * 0.65, -height),
            (x + reach, -height * 0.6),
            (x + reach * 0.8, -height * 0.35),
        ]
        spine = curve(points, 14)
        for j, ((u, v), (du, dv)) in enumerate(zip(spine[1:-1], np.gradient(spine, axis=0)[1:])):
            thorn = leaf(u, v, np.arctan2(dv, du) + (-1) ** j * 1.3, 16 - j * 0.5, 7)
            canvas.part(thorn, tone(color, 0.3), line=0.5, shade=0, light=0)
        canvas.part(tube(spine, [13, 9, 3]), color, line=1, cast=3, shade=0.3)
    return canvas


def fire_lily():
    canvas = standing(4, 95)
    for x, y in ((-22, -52), (4, -66), (26, -46)):
        limb(canvas, [(0, 0), (x * 0.7, y * 0.5), (x, y)], [4, 3], "#6a4a48")
        for spread, color in ((-0.7, "#e2562c"), (0.7, "#e2562c"), (0, "#ffac44")):
            canvas.part(leaf(x, y + 3, UP + spread, 22, 11, -spread * 0.3), color, line=0.6, shade=0.3)
        canvas.glow(x, y - 8, 24, LAVA, 0.3)
    rosette(canvas, 0, 6, 50, 17, "#70404c", veins=False)
    return canvas


def lava_crust(seed, radius):
    """Flat plates of cooled lava with the fire showing between them."""
    canvas = Canvas(seed)
    vary = canvas.rng.uniform
    canvas.shadow(0, 0, radius * 1.05, radius * 0.54)
    step = 20 + radius * 0.17
    places = range(-6, 7)
    centres = [
        ((i + vary(-0.42, 0.42)) * step, (j + vary(-0.42, 0.42)) * step) for i in places for j in places
    ]
    cells = Voronoi(centres)
    plates = [
        (cells.vertices[cells.regions[region]] * [1, GROUND], np.hypot(*centre) / radius)
        for centre, region in zip(centres, cells.point_region)
        if np.hypot(*centre) < radius * 0.86
    ]
    for plate, out in plates:
        canvas.mark(patch(plate, blend("#ffa03c", "#6a2428", min(1, out * 1.3)), 1, 2))
    for plate, out in plates:
        middle = plate.mean(0)
        shrunk = middle + (plate - middle) * (0.8 + 0.2 * out)
        canvas.part(shrunk, tone(BASALT, vary(-0.2, 0.1)), 3, line=0.5, shade=0.5, light=0.4)
    return canvas


DRAWINGS = {
    "mount_4": volcano,
    "crater": vent,
    "rock2_vulcan": partial(basalt, 5, 30, [(170, 250, 222, 150), (84, 140, 176, 118, 70), (44, 82, 36, 54)]),
    "rock2_vulcan_small": partial(basalt, 6, 18, [(38, 62, 30), (20, 12)]),
    "rock3_vulcan": partial(
        obsidian, 7, 300, [(72, -18, 130, 230), (-14, -10, 170, 315), (-94, 8, 110, 170), (44, 18, 100, 104)]
    ),
    "rock3_vulcan_small": partial(obsidian, 8, 115, [(-4, -4, 66, 104), (32, 6, 46, 56), (-32, 8, 40, 42)]),
    "charred_tree": partial(burnt_tree, 9, 320, 16),
    "garden_tress_burnen_1_1": partial(burnt_tree, 10, 140, 10),
    "garden_tress_burnen_1_2": partial(burnt_tree, 11, 180, -20),
    "garden_tress_burnen_1_3": partial(burnt_tree, 12, 220, 26),
    "garden_tress_burnen_1_4": partial(burnt_tree, 13, 140, -8, "#c8702e"),
    "garden_tress_burnen_1_5": partial(burnt_tree, 14, 180, 14, EMBER_LEAF),
    "garden_tress_burnen_1_6": partial(burnt_tree, 15, 215, -16, "#94343a"),
    "garden_tress_burnen_2_1": partial(burnt_shrub, 16, 2, 26),
    "garden_tress_burnen_2_2": partial(burnt_shrub, 17, 3, 30),
    "garden_tress_burnen_2_3": partial(burnt_shrub, 18, 4, 25),
    "garden_tress_burnen_2_4": partial(burnt_fir, 19, 150, 8),
    "garden_tress_burnen_2_5": partial(burnt_fir, 20, 185, -18),
    "garden_tress_burnen_2_6": partial(burnt_fir, 21, 220, 12),
    "thorns": bramble,
    "bush_08": fire_lily,
    "bush_02_red": partial(plumed_grass, 22, "#9c4a40", "#f09a54"),
    "stone_4": partial(pebbles, 23, BASALT, "#c8582e"),
    "plane_vulcan": partial(lava_crust, 24, 140),
    "plane_small": partial(lava_crust, 25, 70),
}

TARGETS = [land_atlas("ashlands", DRAWINGS)]
