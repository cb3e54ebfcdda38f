"""What the storm left on the trails: boulders, fallen trees, pits and swamps, each in three sizes."""

from functools import partial
from math import cos, pi, sin

import numpy as np

from kit.canvas import Canvas
from kit.color import CUT_WOOD, DARK_WOOD, DEEP_LEAF, LEAF, LIME, SNOW, WHITE, tone
from kit.materials import log, pole
from kit.shapes import ellipse, leaf, moved, patch, stroke, tube
from sprites.obstacles.props import (
    ball,
    grounded,
    jagged,
    mushroom,
    pebbles,
    plank,
    stake,
    veined_leaf,
    with_snow,
)

GRANITE = "#9c9088"
BARK = "#98592c"

# Hand-placed corners of a boulder: seven around it, then the three where its facets meet.
_SQUAT = [
    (-56, 10),
    (-62, -36),
    (-36, -80),
    (8, -94),
    (46, -64),
    (56, -4),
    (6, 24),
    (-26, -38),
    (16, -48),
    (4, -10),
]
_TALL = [
    (-42, 10),
    (-48, -58),
    (-22, -122),
    (12, -132),
    (38, -84),
    (48, 0),
    (2, 20),
    (-16, -76),
    (14, -88),
    (6, -30),
]


def boulder(canvas, x, y, size, corners=_SQUAT, color=GRANITE):
    foot, flank, brow, peak, shoulder, heel, toe, left, right, middle = moved(corners, x, y, size)
    detail = patch([flank, brow, peak, shoulder, right, left], tone(color, 0.62), 1, 3)
    detail += patch([right, shoulder, heel, toe, middle], tone(color, -0.42), 1, 3)
    detail += patch([left, right, middle, toe], tone(color, -0.12), 1, 2)
    detail += stroke(jagged([flank, left, right]), "#fffbe8", 2.2, 0.9)
    crack = moved([(0, 0), (-11, 14), (-4, 24), (-12, 38), (-8, 54)], *right, size)
    detail += stroke(jagged(crack), tone(color, -0.8), 2.4)
    vary = canvas.rng.uniform
    for _ in range(14):
        fleck = ellipse(x + vary(-50, 45) * size, y + vary(-90, 15) * size, vary(2, 4), vary(1, 2.4), 6)
        detail += patch(fleck, "#5d566e", 0.3)
    for drop, green in ((3, "#3f8f35"), (0, LIME)):
        for u, v, radius in ((0, 2, 19), (20, -10, 15), (-14, 20, 10)):
            moss = ellipse(u, v + drop, radius, radius * 0.55, jitter=0.15, rng=canvas.rng)
            detail += patch(moved(moss, *brow, size), green)
    outline = [foot, flank, brow, peak, shoulder, heel, toe]
    canvas.part(outline, color, 9, cast=6, shade=0.5, detail=detail)


def stones(size):
    canvas = grounded(size, 100 + 26 * size, 4)
    if size == 1:
        boulder(canvas, -4, 6, 0.86)
        pebbles(canvas, [(40, 26, 36), (-46, 26, 18)], GRANITE)
    elif size == 2:
        boulder(canvas, 36, -2, 0.68, color="#8d827f")
        boulder(canvas, -18, 8, 0.92, _TALL)
        pebbles(canvas, [(30, 32, 44), (62, 26, 20), (-58, 28, 26)], GRANITE)
    else:
        boulder(canvas, -42, -6, 0.8, color="#82777a")
        boulder(canvas, 14, -2, 1.12, _TALL, "#8d827f")
        boulder(canvas, 54, 22, 0.6)
        boulder(canvas, -32, 30, 0.58)
        pebbles(canvas, [(16, 42, 34), (-76, 30, 24)], GRANITE)
    return canvas


def _bough(canvas, spine, width):
    canvas.part(tube(spine, [width, width * 0.7, width * 0.45]), BARK, cast=3)
    for angle, green in ((-2.5, DEEP_LEAF), (-0.3, LEAF), (-1.4, LIME)):
        veined_leaf(canvas, *spine[-1], angle, 33, 20, green)


def _moss(canvas, x, y, width, turn):
    canvas.part(ellipse(x, y, width, 8, 14, turn, 0.2, canvas.rng), LIME, line=1, cast=2)


def fallen_wood(size):
    canvas = grounded(10 + size, 110 + 24 * size)
    if size == 3:
        stake(canvas, 32, -22, 84, 50, tone(BARK, -0.1), 6, snapped=True)
        _bough(canvas, [(50, -66), (68, -78), (74, -100)], 15)
        log(canvas, (-66, -16), (30, -44), 23, tone(BARK, -0.15))
    if size >= 2:
        _bough(canvas, [(-34, -44), (-34, -68), (-46, -88)], 15)
        log(canvas, (58, 12), (-46, -46), 22, tone(BARK, 0.1))
    else:
        _bough(canvas, [(6, -24), (12, -48), (28, -64)], 17)
    if size == 1:
        log(canvas, (-44, 8), (42, -20), 26, BARK)
        _moss(canvas, -2, -27, 22, -0.3)
    else:
        log(canvas, (-54, 18), (46, -34), 24, BARK)
        _moss(canvas, 2, -31, 26, -0.48)
    mushroom(canvas, 8, 28, 1.15)
    mushroom(canvas, 28, 26, 0.8)
    return canvas


def _chips(canvas, reach, count):
    """Sawdust and splinters, flat on the road."""
    vary = canvas.rng.uniform
    dust = ellipse(0, 0, reach, reach * 0.45, jitter=0.18, rng=canvas.rng)
    for spread in (1, 0.8, 0.55):
        canvas.air(patch(moved(dust, scale=spread), CUT_WOOD, 0.14), dust)
    for _ in range(count):
        chip = leaf(vary(-reach, reach) * 0.7, vary(-reach, reach) * 0.3, vary(-0.7, 0.7), vary(8, 13), 5)
        canvas.air(patch(chip, tone(CUT_WOOD, vary(-0.3, 0.3)), 0.7), chip)


def cleared_wood(size):
    """Nothing stands up from it: whatever has an outline looks like something to be fetched."""
    canvas = Canvas(20 + size)
    _chips(canvas, 40 + 8 * size, 6 + 3 * size)
    return canvas


def _roots(canvas, x, y):
    """A plate of earth torn up with the tree, its roots writhing out of it."""
    vary = canvas.rng.uniform
    canvas.part(ellipse(x, y, 44, 47, 16, jitter=0.12, rng=canvas.rng), "#5f3a28", cast=3, light=0.4)
    for angle in np.linspace(0, 2 * pi, 9, endpoint=False):
        reach = vary(0.85, 1.1) * (1 - 0.2 * sin(angle))
        bends = ((12, 0), (26, 0.1), (38, -0.16), (48, 0.08), (55, 0.3))
        spine = [(x + cos(angle + b) * r * reach, y + sin(angle + b) * r * reach) for r, b in bends]
        canvas.part(tube(spine, [20, 9, 6, 3]), tone(BARK, 0.25), line=1.1, cast=2)


def uprooted_tree(side, cleared=False):
    """A whole tree across the road, its roots toward `side` (-1 is left); cleared, its middle is sawn out."""
    canvas = Canvas(30)
    canvas.shadow(side * 66, -40, 54, 24)
    if cleared:
        _chips(canvas, 44, 14)
    else:
        canvas.shadow(0, 10, 92, 42)
    _roots(canvas, side * 68, -72)
    if cleared:
        log(canvas, (side * 54, -60), (side * 66, -70), 25, BARK)
        return canvas
    _bough(canvas, [(0, -36), (-side * 8, -68), (-side * 26, -88)], 19)
    log(canvas, (-side * 58, 20), (side * 54, -60), 29, BARK)
    _moss(canvas, side * 12, -52, 28, -side * 0.62)
    _bough(canvas, [(side * 6, -14), (side * 30, 2), (side * 52, 4)], 16)
    mushroom(canvas, -side * 8, 36, 1.1)
    return canvas


def _blot(canvas, radius, jitter=0.07):
    return ellipse(0, 0, radius, radius * 0.6, 14, jitter=jitter, rng=canvas.rng)


def pit(size, snow=False):
    canvas, radius = Canvas(40 + size), 46 + 13 * size
    rim = "#dcebfa" if snow else "#c99458"
    outline = _blot(canvas, radius, 0.13)
    canvas.part(outline, rim, 4, shade=0.3)
    hole = [(x * k, y * k) for x, y in outline for k in [canvas.rng.uniform(0.76, 0.92)]]
    walls = "".join(
        patch(moved(hole, 0, drop), color, 1, 4)
        for drop, color in ((15, "#653520"), (29, "#40211f"), (43, "#22121c"))
    )
    for x, y in hole[8:]:
        walls += stroke([(x, y), (x + 1, y + 26)], "#40211f", 2, 0.7)
    canvas.part(hole, "#8d4f28", 5, detail=walls, light=0, shade=0)
    x, y = hole[9]
    canvas.part(tube([(x, y), (x + 8, y + 10), (x + 3, y + 20), (x + 12, y + 30)], [7, 2]), "#d9a566", line=1)
    pebbles(
        canvas,
        [(*outline[i], width) for i, width in ((3, 22), (6, 16), (12, 20), (1, 13), (8, 24))[: 2 + size]],
        GRANITE,
    )
    if size > 1:
        plank(canvas, (radius * 0.62, -radius * 0.5), (radius * 0.2, 0), 15, splintered=True)
    return canvas


def filled_pit(size, snow=False):
    canvas, radius = Canvas(40 + size), 42 + 12 * size
    soil = "#c9d6e8" if snow else "#c48f52"
    for spread in (1.08, 1, 0.9):
        earth = _blot(canvas, radius * spread)
        canvas.mark(patch(earth, soil, 0.4), earth)
    vary = canvas.rng.uniform
    for i in range(6 + 6 * size):
        reach, angle = radius * 0.8 * ((i + 0.4) / (6 + 6 * size)) ** 0.5, i * 2.4
        cobble = ellipse(
            reach * cos(angle), reach * 0.58 * sin(angle), vary(11, 14), 7.5, 6, jitter=0.12, rng=canvas.rng
        )
        canvas.part(cobble, tone("#dde4f0" if snow else "#dcc49c", vary(-0.15, 0.2)), 4, line=0.6, shade=0.4)
    return canvas


def _reeds(canvas, x, y, snow):
    green = "#b7a262" if snow else LEAF
    for angle in (-2.2, -0.95, -1.9, -1.25):
        canvas.part(leaf(x, y, angle, 40, 9, (angle + pi / 2) * 0.3), green, line=1, shade=0)
    for lean, height in ((-7, 56), (8, 46)):
        canvas.part(tube([(x, y), (x + lean, y - height - 6)], [3]), green, line=0.9)
        canvas.part(ellipse(x + lean * 0.85, y - height + 8, 5, 11, turn=lean / 60), DARK_WOOD, line=1)


def swamp(size, snow=False, bridged=False):
    canvas, radius = Canvas(50 + size), 50 + 13 * size
    mire, scum = ("#3f8794", "#d5f1fa") if snow else ("#3d7f72", "#b4dc48")
    outline = _blot(canvas, radius, 0.12)
    canvas.part(outline, SNOW if snow else "#7d5230", shade=0.6)
    water = moved(outline, 0, -1, 0.86)
    surface = patch(moved(water, 0, 9), mire) + patch(moved(water, 4, 8, 0.55), tone(mire, -0.3))
    for u, v, width in ((-0.5, 0.12, 0.24), (0.42, 0.3, 0.2), (0.2, -0.26, 0.17), (-0.15, 0.38, 0.1)):
        film = ellipse(
            u * radius, v * radius, width * radius, width * radius * 0.42, 8, jitter=0.25, rng=canvas.rng
        )
        surface += patch(film, scum, 0.9, 2 if snow else None)
    surface += stroke([(-14, 8), (2, 14), (22, 8)], WHITE, 2, 0.5)
    canvas.part(water, tone(mire, -0.5), line=1, detail=surface, shade=0, light=0)
    for u, v in ((-0.68, -0.3), (0.72, -0.26), (-0.9, -0.06))[: size if not bridged else min(size, 2)]:
        _reeds(canvas, u * radius, v * radius, snow)
    if bridged:
        _duckboards(canvas, radius)
        return canvas
    for u, v, bubble in ((0.05, 0.02, 11), (0.3, -0.04, 6), (-0.3, -0.14, 7), (0.55, 0.1, 8))[: size + 1]:
        ball(canvas, u * radius, v * radius, bubble, tone(mire, 0.45))
    if size > 1:
        pole(canvas, (radius * 0.25, -radius * 0.22), (radius * 0.4, -radius * 0.72), 11, "#6f4a3a")
        pole(canvas, (radius * 0.33, -radius * 0.48), (radius * 0.14, -radius * 0.66), 6, "#6f4a3a")
    return canvas


def _duckboards(canvas, radius):
    """Boards laid crosswise, to serve a road from any side."""
    for y in np.linspace(-radius * 0.6, radius * 0.58, round(radius / 12.5) + 1):
        plank(canvas, (-32, y), (32, y + canvas.rng.uniform(-2, 2)), 13, "#c98a48")
    for x in np.linspace(-radius + 6, radius - 6, round(radius / 10) + 1):
        plank(canvas, (x, -22), (x + canvas.rng.uniform(-2, 2), 20), 17)


def add_sprites(atlas):
    for size in (1, 2, 3):
        with_snow(atlas, f"obst_stone0{size}", partial(stones, size), tappable=True)
        with_snow(atlas, f"obst_wood0{size}", partial(fallen_wood, size), tappable=True)
        with_snow(atlas, f"obst_wood0{size}_break", partial(cleared_wood, size))
        for snow, ending in ((False, ""), (True, "_snow")):
            atlas.add(f"obst_pit0{size}{ending}", partial(pit, size, snow), tappable=True)
            atlas.add(f"obst_pit0{size}_engulf{ending}", partial(filled_pit, size, snow), ring=None)
            atlas.add(f"obst_swamp0{size}{ending}", partial(swamp, size, snow), tappable=True)
            atlas.add(f"obst_swamp0{size}_bridge{ending}", partial(swamp, size, snow, bridged=True))
    for side, name in ((-1, "obst_wood00_left"), (1, "obst_wood00_right")):
        with_snow(atlas, name, partial(uprooted_tree, side), tappable=True)
        with_snow(atlas, f"{name}_destr", partial(uprooted_tree, side, cleared=True))
