"""The four producers. Each is a still building and a moving part that is drawn over it."""

from functools import partial
from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, CUT_WOOD, DARK_WOOD, GOLD, ORANGE, RED, STRAW, TEAL, WOOD, tone
from kit.materials import log, pole, round_wall
from kit.shapes import box, corner, ellipse, moved, patch, stroke
from sprites.buildings.frames import (
    DARKNESS,
    arch,
    block,
    cone_roof,
    crown,
    door,
    gable_roof,
    lodge,
    plank,
    rope,
    window,
)
from sprites.buildings.motion import chips, twinkles
from sprites.buildings.props import (
    GEM,
    basket,
    crystal,
    crystals,
    log_pile,
    moss,
    rubble,
    sack,
    spiral,
    wheel,
)
from sprites.buildings.site import DRIFT, Site

SHINGLE_GREEN = "#3fa850"
QUARRY_STONE = "#b4b6c4"
MINE_ROCK = "#86789e"
FLINT = "#cfd9e6"

_MILLS = [(50, 104, 70), (55, 124, 80), (60, 142, 88)]  # Radius and height of the tower, length of a sail.
_SAWS = [(30, -14, 33), (34, -16, 39), (38, -18, 45)]  # Centre and radius of the blade.
_CRANE_TIPS = [(68, -132), (74, -160), (80, -186)]
_MINE_WHEELS = [(34, -116, 21), (36, -142, 26), (38, -164, 30)]
_MINE_HOODS = ["#5aa0b8", "#9a55dc"]  # Shingles over the mouth at the second and third level.


def mill(level, winter=False):
    site = Site(30 + level, 76 + 13 * level, winter)
    radius, height, _ = _MILLS[level - 1]
    roof = (STRAW, ORANGE, "#ee6030")[level - 1]
    for x in ((), (68,), (-76, 76))[level - 1]:
        round_wall(site, x, 0, 33, 50, stone_rows=level - 1)
        window(site, x * 1.12, -14, 6)
        cone_roof(site, x, -48, 42, 42, roof)
        crown(site, x, -88, TEAL, 0.55)
    round_wall(site, 0, 4, radius + 6, height, top_radius=radius * 0.7, stone_rows=level, band=ORANGE)
    door(site, -2, 8 + radius * 0.44, 15, 40, ORANGE)
    cone_roof(site, 0, 4 - height, radius, 54, roof)
    crown(site, 0, -48 - height, TEAL if level < 3 else GOLD, 0.8)
    sack(site, 62, 32)
    basket(site, -56, 40, 1.1)
    if level > 1:
        sack(site, 42, 44)
    if level > 2:
        basket(site, 86, 44, 0.95)
    site.verge((-radius - 30, 22))
    return site


def mill_sails(level, phase=0):
    canvas = Canvas()
    _, height, length = _MILLS[level - 1]
    count, x, y = (4, 4, 6)[level - 1], -4, 2 - height
    for i in range(count):
        turn = 0.7 + (i + phase) * 2 * pi / count

        def at(*points):
            return moved(points, x, y, length, turn)

        stripes = "".join(
            stroke(at((u, -0.1), (u, 0.5)), (ORANGE, RED, RED)[level - 1], length * 0.14)
            for u in (0.54, 0.83)
        )
        canvas.part(at((0.26, 0), (0.98, 0), (1, 0.38), (0.3, 0.22)), BONE, 4, detail=stripes, shade=0.4)
        pole(canvas, *at((0, 0), (1.03, 0)), 7, cast=0)
    canvas.part(ellipse(x, y, 12), WOOD, cast=2)
    canvas.part(ellipse(x, y, 6), GOLD)
    return canvas


def sawmill(level, winter=False):
    site = Site(40 + level, 94 + 9 * level, winter)
    if level == 1:
        for x, y in ((-28, -22), (48, -22), (-70, 8), (6, 8)):
            pole(site, (x, y), (x, y - 74), 11)
        log_pile(site, -38, 4, 3, 11)
        gable_roof(site, -32, -68, 42, 38, 58, SHINGLE_GREEN)
    else:
        if level == 3:
            lodge(site, 24, -34, 38, 104, 38, 50, SHINGLE_GREEN)
            window(site, 22, -146, 8)
        lodge(site, -48, 8, 48, 58 + 8 * level, 46, 66, SHINGLE_GREEN, stone=level == 3)
        door(site, -54, 9, 16, 44, SHINGLE_GREEN, CUT_WOOD)
        window(site, -50, -60 - 8 * level, 8)
        log_pile(site, -96 + 4 * level, 46, level, 11)
    for x in (-12, 82):
        pole(site, (x - 11, 44), (x + 6, 14), 9, DARK_WOOD)
        pole(site, (x + 11, 44), (x - 6, 14), 9, DARK_WOOD)
    site.part(ellipse(36, 42, 30, 9, jitter=0.12, rng=site.rng), CUT_WOOD, line=1)
    plank(site, (-28, 21), (100, 21), 13, tone(WOOD, 0.3))
    site.verge((104, 42))
    return site


def saw(level, phase=0):
    canvas = Canvas()
    x, y, radius = _SAWS[level - 1]
    turn = phase * 2 * pi / 3
    teeth = [
        point
        for i in range(12)
        for point in moved([(0.8, 0), (1.05, 0.06), (0.9, 0.3)], x, y, radius, turn + i * pi / 6)
    ]
    arcs = [[(0.58 * cos(a), 0.58 * sin(a)) for a in (0, 0.5, 1)]] * 3
    marks = "".join(
        stroke(moved(arc, x, y, radius, turn + i * 2 * pi / 3), "#7888a8", 3.5) for i, arc in enumerate(arcs)
    )
    canvas.part(teeth, FLINT, 1, detail=marks, shade=0.5)
    canvas.part(ellipse(x, y, radius * 0.24), GOLD if level == 3 else RED)
    feed = 4 * sin(2 * pi * phase)
    log(canvas, (-20 + feed, 7), (84 + feed, 6), 13)
    if phase:
        chips(canvas, x + radius * 0.7, -4, phase * 2, "#ffe6a8", 44)
    return canvas


def _crag(site, x, y, width, height, color):
    """A pointed rock with a lit, a middle and a shaded face."""

    def at(*points):
        return [(x + u * width, y - v * height) for u, v in points]

    outline = at(
        (-0.5, 0),
        (-0.48, 0.45),
        (-0.36, 0.56),
        (-0.3, 0.84),
        (-0.06, 1),
        (0.2, 0.92),
        (0.3, 0.66),
        (0.45, 0.52),
        (0.52, 0),
        (0, -0.08),
    )
    faces = patch(
        at((-0.6, 0.3), (-0.3, 1), (-0.06, 1), (-0.02, 0.78), (-0.18, 0.62), (-0.24, 0.4)),
        tone(color, 0.4),
        0.8,
        2,
    )
    faces += patch(
        at((0.2, 1), (0.1, 0.7), (0.2, 0.46), (0.16, -0.1), (0.6, -0.1), (0.6, 0.6)),
        tone(color, -0.45),
        0.7,
        2,
    )
    for ledge in (
        ((-0.48, 0.45), (-0.3, 0.4), (-0.2, 0.44)),
        ((0.3, 0.66), (0.2, 0.6), (0.04, 0.64)),
        ((0.5, 0.26), (0.3, 0.2), (0.1, 0.24)),
    ):
        faces += stroke(at(*ledge), tone(color, -0.7), 1.8, 0.6)
    site.part(outline, color, 5, cast=5, detail=faces, shade=0.4)


def _bench(site, x, y, width, height, depth):
    """One step of the quarry's face, scored where the next blocks will be split off."""
    ink = tone(QUARRY_STONE, -0.6)
    scores = stroke([(x - width / 2, y - height + 20), (x + width / 2, y - height + 21)], ink, 1.8, 0.7)
    for u in range(24, width - 8, 27):
        scores += stroke(
            [(x - width / 2 + u, y - height), (x - width / 2 + u, y - height + 20)], ink, 1.8, 0.7
        )
    block(site, x, y, width, height, depth, QUARRY_STONE, scores)


def _quarry_face(site, level):
    top = 76 + 24 * level
    _crag(site, -50, -6, 112, top + 14, "#8e8ca4")
    moss(site, (-70, -top * 0.86, 34), (-50, -top - 8, 26))
    steps = level + 1
    for step in range(steps):
        height = (top - 6) * (steps - step) / (steps + 0.5)
        _bench(site, -50 - 3 * step, 4 + 26 * step // level, 70 + 8 * step, height, 26)


def quarry(level, winter=False):
    site = Site(50 + level, 94 + 9 * level, winter)
    site.part(
        ellipse(8, 18, 100, 34, 14, jitter=0.07, rng=site.rng),
        DRIFT if winter else "#d8ccb8",
        line=0.6,
        shade=0.4,
    )
    _quarry_face(site, level)
    tip = _CRANE_TIPS[level - 1]
    mast_top = tip[1] + 14
    pole(site, (26, 26), (22, mast_top - 16), 13)
    pole(site, (23, mast_top + 48), (tip[0] - 12, tip[1] + 4), 7, DARK_WOOD)
    pole(site, (-14, mast_top + 10), tip, 12)
    rope(site, [(16, mast_top - 7), (28, mast_top + 5)], 5)
    wheel(site, *tip, 11)
    if level > 1:
        wheel(site, 24, -2, 10 + 6 * level)
        block(site, -18, mast_top + 34, 24, 24, 10, TEAL)
    if level == 3:
        cone_roof(site, 22, mast_top - 22, 34, 26, TEAL)
    for x, y in ((60, 44), (96, 38), (-14, 52))[:level]:
        block(site, x, y, 32, 24, 16, "#d4d6de")
    pole(site, (-76, 48), (-60, 4), 7, tone(WOOD, 0.2))
    site.part([corner(-90, -2), (-59, -1), corner(-34, 22), (-62, 10)], "#4c5674", cast=3)
    rubble(site, [(28, 46, 18), (-46, 46, 18)], QUARRY_STONE)
    site.verge((-104, 26))
    return site


def hoist(level, phase=0):
    canvas = Canvas()
    x, y = _CRANE_TIPS[level - 1]
    u, v = x + 6 + 4 * sin(2 * pi * phase), -14 - (16 + 9 * level) * (1 - cos(2 * pi * phase)) / 2
    rope(canvas, [(x + 8, y), (u, v - 48)])
    block(canvas, u - 6, v, 38, 28, 16, "#d4d6de")
    rope(
        canvas,
        [
            corner(u - 16, v),
            corner(u - 16, v - 28),
            corner(u, v - 50),
            corner(u + 6, v - 28),
            corner(u + 6, v),
        ],
        2.4,
    )
    return canvas


def mine(level, winter=False):
    site = Site(60 + level, 92 + 10 * level, winter)
    x, y, radius = _MINE_WHEELS[level - 1]
    for side in (-1, 1):
        pole(site, (x + side * (radius + 4), -40), (x + side * 3, y), 10)
    plank(site, (x - radius, y + radius + 14), (x + radius, y + radius + 14), 9, DARK_WOOD)
    if level == 3:
        for side in (-1, 1):
            pole(site, (x + side * 36, -50), (x + side * 35, y - 34), 7, DARK_WOOD)
        cone_roof(site, x, y - 46, 44, 28, "#9a55dc")
    _crag(site, -26, 10, 116 + 6 * level, 108 + 20 * level, MINE_ROCK)
    _crag(site, 42 + 5 * level, 16, 78, 70 + 12 * level, MINE_ROCK)
    crystals(site, -48 - 5 * level, -36 - 9 * level, 38 + 10 * level)
    _crag(site, -58 - 6 * level, 24, 60, 58 + 9 * level, tone(MINE_ROCK, 0.1))
    if level > 1:
        crystals(site, 62 + 5 * level, -26, 22 + 10 * level, "#4fd4f0")
    high = 54 + 6 * level
    site.part(arch(-4, 24, 31, high + 6), DARKNESS, light=0, detail=patch(ellipse(-4, 16, 20, 26), GEM, 0.3))
    for side in (-1, 1):
        if level == 3:
            block(site, side * 37 - 6, 28, 20, high, 8, "#d8c8b4", spiral(side * 37 - 6, -8, 8, GEM))
        else:
            pole(site, (side * 35 - 4, 24), (side * 30 - 4, 24 - high), 13)
        pole(site, (side * 11 - 4, 16), (side * 18 - 4, 48), 4, "#c9b8a8", 1)
    plank(site, (-52, 24 - high), (44, 21 - high), 16, GOLD if level == 3 else tone(WOOD, 0.2))
    if level == 1:
        crystal(site, -4, 34 - high, 24)
    else:
        # A roofed mouth with lamps is what tells a worked mine from a hole in the hill.
        peak = _hood(site, -4, 16 - high, 50, 40, _MINE_HOODS[level - 2])
        crystal(site, peak[0], peak[1] + 8, 16 + 4 * level)
        for side in (-1, 1):
            _lantern(site, side * 40 - 4, 26 - high)
    _cart(site, 58, 46)
    if level > 1:
        crystals(site, -70, 42, 22 + 6 * level)
    site.verge((-96, 30))
    return site


def _lantern(site, x, y):
    """A lamp hung from the lintel, lit."""
    rope(site, [(x, y), (x, y + 9)], 2)
    site.part(box(x - 5, y + 7, 10, 4), DARK_WOOD, line=0.8)
    site.part(ellipse(x, y + 18, 6, 8), "#ffd75a", line=1, shade=0.3)
    site.glow(x, y + 18, 20, "#ffd75a", 0.6)


def _hood(site, x, y, half, rise, color):
    """A boarded gable over the mouth of the mine, under two shingled slopes. Returns its peak."""
    px, py = x, y - rise
    boards = "".join(stroke([(u, y), (u, py)], WOOD, 1.5) for u in range(x - half + 8, x + half, 12))
    site.part([(x - half + 6, y), (px, py), (x + half - 6, y)], "#e9b873", 2, cast=4, detail=boards)
    for side in (-1, 1):
        ex, ey = x + side * (half + 10), y + 12

        def along(t, drop):
            return (px + (ex - px) * t, py + (ey - py) * t + drop)

        seams = "".join(
            stroke([along(t, -14), along(t, 8)], tone(color, -0.45), 1.6, 0.7) for t in (0.25, 0.5, 0.75)
        )
        slope = [along(0, -12), along(1, -12), along(1, 0), along(0, 6)]
        site.part(slope, color if side < 0 else tone(color, -0.15), 4, cast=5, detail=seams, shade=0.5)
        site.snow(
            [along(0, -17), along(0.92, -16), along(0.8, -8), along(0.5, -9), along(0.2, -6), along(0, -5)]
        )
    return px, py


def _cart(site, x, y):
    for u, height, color in ((-13, 28, GEM), (14, 28, "#4fd4f0"), (0, 34, GEM)):
        crystal(site, x + u, y - 24, height, u / 36, color)
    boards = stroke([(x - 30, y - 20), (x + 30, y - 20)], DARK_WOOD, 2)
    site.part(
        moved([(-29, -32), (29, -32), (23, -7), (-23, -7)], x, y), tone(WOOD, 0.15), 3, cast=3, detail=boards
    )
    for side in (-1, 1):
        wheel(site, x + side * 14, y - 5, 9)


def winding_wheel(level, phase=0):
    canvas = Canvas()
    wheel(canvas, *_MINE_WHEELS[level - 1], phase * pi / 3)
    if phase:
        twinkles(canvas, [(-48 - 5 * level, -62 - 17 * level), (56, -4), (-8, -6)], phase)
    return canvas


KINDS = {
    "mill": (mill, mill_sails),
    "sawmill": (sawmill, saw),
    "quarry": (quarry, hoist),
    "mine": (mine, winding_wheel),
}


def workshop(kind, level, winter=False):
    """A producer with its moving part at rest, for pictures."""
    building, machinery = KINDS[kind]
    site = building(level, winter)
    site.place(machinery(level))
    return site


def register(atlas):
    for kind, (building, machinery) in KINDS.items():
        count, fps = {"mill": (7, 14), "sawmill": (6, 16), "quarry": (10, 8), "mine": (6, 10)}[kind]
        for level in (1, 2, 3):
            atlas.add_seasons(f"{kind}0{level}", partial(building, level))
            atlas.add_machinery(f"{kind}0{level}", partial(machinery, level), count, fps)
