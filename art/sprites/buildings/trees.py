"""Trees that the crew plants or brings back to life."""

from functools import partial
from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, GOLD, LEAF, LIME, ORANGE, RED, WHITE, WOOD, tone
from kit.materials import pole
from kit.shapes import corner, ellipse, leaf, moved, patch, stroke, tube
from sprites.buildings.frames import DARKNESS, rope
from sprites.buildings.motion import twinkles
from sprites.buildings.props import WEATHERED, flower, fruit, rubble, spiral
from sprites.buildings.site import Site

_SOIL = "#7d4a2e"
# Leaves and fruit of the four trees that a bed or a dead tree can become: plum, apple, orange and cherry.
_ORCHARD = [("#4e9e32", "#8a4ad0"), ("#6cc038", RED), ("#2fa060", ORANGE), ("#ff9cc0", "#c81e50")]
_CLUMPS = [
    (-42, -92, 36),
    (42, -92, 36),
    (0, -88, 36),
    (-36, -130, 38),
    (36, -128, 38),
    (0, -152, 38),
    (-4, -116, 36),
]
_LIMBS = [
    [(0, -50), (-24, -78), (-52, -88), (-66, -118)],
    [(0, -56), (26, -84), (50, -98), (58, -132)],
    [(0, -50), (-4, -96), (8, -128), (-2, -164)],
    [(-26, -80), (-32, -112), (-28, -140)],
    [(4, -118), (22, -136), (28, -158)],
    [(42, -94), (62, -90), (76, -98)],
]


def _clump(site, x, y, radius, color):
    """A scalloped mass of leaves."""
    rng = site.rng
    outline = []
    for i in range(10):
        for step, reach in ((0, 0.9), (0.25, 1.02), (0.75, 1.02)):
            angle = (i + step) * pi / 5 + x
            point = (x + radius * reach * cos(angle), y + radius * reach * 0.84 * sin(angle))
            outline.append(point if step else corner(*point))
    dapples = ""
    for _ in range(14):
        u, v = rng.uniform(-0.75, 0.6), rng.uniform(-0.7, 0.5)
        dapples += patch(
            leaf(x + u * radius, y + v * radius, rng.uniform(0.8, 2.2), 11, 8),
            tone(color, -0.55 * (u + v) + 0.1),
            0.7,
        )
    site.part(outline, color, line=1, cast=5, detail=dapples)
    cap = [
        (-0.85, -0.3),
        (-0.5, -0.78),
        (0.1, -0.9),
        (0.7, -0.6),
        (0.8, -0.28),
        (0.35, -0.38),
        (-0.05, -0.2),
        (-0.45, -0.36),
    ]
    site.snow(moved(cap, x, y, radius))


def _trunk(site, color, girth=1, size=1, detail=""):
    """A rooted trunk with its bare limbs."""
    for i, limb in reversed(list(enumerate(_LIMBS))):
        site.part(tube(moved(limb, scale=size), [(19 if i < 3 else 10) * size, 4]), color, cast=2)
    outline = [
        corner(-32, 4),
        (-17, -10),
        (-13, -36),
        corner(-19, -64),
        corner(-6, -60),
        corner(1, -72),
        corner(7, -62),
    ]
    outline += [
        corner(19, -68),
        (13, -36),
        (17, -10),
        corner(33, 5),
        corner(10, 3),
        corner(0, 13),
        corner(-11, 3),
    ]
    bark = "".join(
        stroke(
            [(u * 1.4 * girth, 0), (u * girth, -30 * size), (u * girth, -54 * size)],
            tone(color, -0.5),
            1.5,
            0.6,
        )
        for u in (-7, 6)
    )
    site.part([(p[0] * girth, p[1] * size, *p[2:]) for p in outline], color, line=1.1, detail=bark + detail)


def fruit_tree(number, winter=False):
    site = Site(100 + number, 68, winter)
    leaves, ripe = _ORCHARD[number]
    _trunk(site, WOOD, size=0.9)
    for x, y, radius in _CLUMPS:
        _clump(site, x, y, radius, tone(leaves, (-y - 118) / 130 - x / 300))
    for x, y in ((-52, -96), (-14, -84), (30, -92), (56, -112), (-36, -136), (8, -124), (18, -160)):
        fruit(site, x, y, 9, ripe)
    return site


def dead_tree(winter=False):
    site = Site(104, 62, winter)
    _trunk(site, WEATHERED, 1.15, detail=patch(ellipse(0, -36, 7, 11), DARKNESS))
    for x, y in ((-62, -110), (26, -146), (68, -92)):
        site.part(leaf(x, y, 1.4, 22, 12), "#c98a34", line=1)
    for x, y, angle in ((-54, 10, 0.2), (36, 16, -0.2), (46, 2, 0.3)):
        site.part(leaf(x, y, angle, 20, 9), "#c98a34", line=1)
    return site


def flowers():
    """The ring of flowers that springs up around a revived tree."""
    canvas = Canvas()
    for i, (x, y) in enumerate(((-54, 2), (54, 2), (-38, 16), (38, 18), (-14, 24), (14, 25))):
        for angle in (-0.2, 3.3):
            canvas.part(leaf(x, y + 2, angle, 18, 10), LEAF, line=0.9)
        flower(canvas, x, y - 3, 10, (WHITE, "#ff7aa8", "#8cc8ff")[i % 3])
    return canvas


def bed(winter=False):
    site = Site(105, 0, winter)
    rake = "".join(stroke(ellipse(0, -2, r, r * 0.46)[:7], tone(_SOIL, 0.35), 3, 0.7) for r in (24, 38))
    site.part(ellipse(0, 0, 54, 26), _SOIL, detail=rake)
    edging = sorted(ellipse(0, 5, 55, 26, 14), key=lambda point: point[1])
    rubble(site, [(x, y, 19) for x, y in edging if y > -8], "#e0cdb0")
    return site


def empty_bed(winter=False):
    """A bed with a hole dug and the spade still in it."""
    site = bed(winter)
    site.part(ellipse(-6, -2, 18, 9), DARKNESS, light=0, line=1)
    pole(site, (26, -20), (36, -68), 7, tone(WOOD, 0.3))
    pole(site, (27, -70), (45, -66), 7, tone(WOOD, 0.3))
    site.part(
        moved([(-12, -26), (12, -26), (11, -4), (0, 3), (-11, -4)], 22, 0, 1, 0.2), "#b9c4d6", 4, cast=2
    )
    pole(site, (-36, -6), (-38, -40), 6)
    site.part(ellipse(-38, -48, 17, 15), BONE, detail=patch(leaf(-45, -40, -0.9, 23, 15), LEAF))
    return site


def sprout(winter=False):
    site = Site(106, 26, winter)
    pole(site, (14, 0), (14, -56), 6, tone(WOOD, 0.3))
    site.part(tube([(0, 2), (-3, -24), (2, -50), (0, -66)], [10, 5]), "#7c9c34")
    rope(site, [(-5, -30), (17, -32)], 2.4)
    for y, angle, length in ((-36, -2.8, 36), (-46, -0.45, 38), (-60, -2.4, 32), (-64, -1.1, 32)):
        site.part(leaf(0, y, angle, length, length * 0.6), LIME, cast=2)
    return site


def magic_tree(alive=True, winter=False):
    site = Site(107, 100, winter)
    light = "#7cfff0" if alive else "#54486c"
    _trunk(site, "#9a68c0" if alive else "#8a8098", 1.9, 1.25, spiral(0, -38, 19, light, 4.5))
    rubble(site, [(-68, 12, 28), (66, 14, 30), (-36, 26, 20), (34, 28, 22)], "#9aa4c8")
    if alive:
        for x, y, radius in _CLUMPS:
            _clump(site, x * 1.5, y * 1.2 - 18, radius * 1.22, tone("#2cd0c4", (-y - 118) / 110 - x / 260))
        for x, y in ((-70, -168), (-16, -206), (44, -188), (2, -150), (78, -140), (-48, -128)):
            flower(site, x, y, 11, "#ffb4f0")
        site.glow(0, -38, 44, light, 0.5)
    for x, y, drop in ((-78, -112, 34), (-44, -104, 22), (52, -110, 26), (88, -114, 38)):
        rope(site, [(x, y), (x, y + drop)], 1.4)
        site.part(leaf(x, y + drop - 4, pi / 2, 24, 17), GOLD if alive else "#a79cb8", line=1.1)
        if alive:
            site.glow(x, y + drop + 8, 24, "#fff0a0", 0.6)
    return site


def _fairy_lights(phase):
    canvas = Canvas()
    twinkles(canvas, [(-56, -176), (24, -196), (60, -150), (-18, -140)], phase, 15)
    return canvas


def register(atlas):
    for number in range(len(_ORCHARD)):
        atlas.add_seasons(f"garden_tress_{number}", partial(fruit_tree, number))
    atlas.add_seasons("dead_tree", dead_tree)
    atlas.add("dead_tree_flowers", flowers)
    atlas.add_seasons("garden_bed", bed, tappable=False)
    atlas.add_seasons("garden_bed_1", empty_bed)
    atlas.add_seasons("garden_sprout", sprout)
    atlas.add_seasons("magic_tree_bare", partial(magic_tree, False))
    atlas.add_seasons("magic_tree_restored", magic_tree)
    atlas.animation("magic_tree_restored_idle", _fairy_lights, 8, 8)
