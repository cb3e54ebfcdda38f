"""Trophies for lands crossed and stars won. Each is drawn standing on the origin, at most 150 units tall."""

from math import pi

from kit.canvas import Canvas
from kit.color import (
    BONE,
    DARK_WOOD,
    DEEP_LEAF,
    GOLD,
    LEAF,
    LIME,
    ORANGE,
    RED,
    SNOW,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    tone,
)
from kit.materials import rock, tuft
from kit.shapes import box, corner, ellipse, leaf, moved, patch, stroke, tube
from sprites.interface import icons
from sprites.interface.ember import ember_pot, flame
from sprites.interface.paint import faceted_star, fruit, polar, twinkle, veined_leaf
from sprites.obstacles import piles


def _mound(canvas, color):
    canvas.part([corner(-62, 2), (-36, -16), (0, -21), (38, -15), corner(62, 2), (0, 12)], color)


def _laurel(canvas, color):
    """Two leafy branches that cup whatever stands between them."""
    for side in (-1, 1):
        for i in range(4, -1, -1):
            angle = pi / 2 - side * (0.55 + i * 0.3)
            root = polar(62, angle, 0, -56)
            for spread in (0.75, 1.6):
                canvas.part(leaf(*root, angle - side * spread, 28, 15), tone(color, 0.2 * (spread < 1)))


def palm():
    canvas = Canvas()
    _mound(canvas, LEAF)
    rings = "".join(stroke([(-30, y), (20, y + 6)], DARK_WOOD, 2.4) for y in range(-96, -10, 13))
    canvas.part(tube([(-10, -12), (-12, -44), (-6, -76), (2, -102)], [24, 15]), WOOD, detail=rings)
    fronds = ((2.75, DEEP_LEAF), (0.4, DEEP_LEAF), (-2.0, LEAF), (-1.1, LEAF), (-2.75, LIME), (-0.4, LIME))
    for angle, color in fronds:
        length, bend = (56 if -2.2 < angle < -1 else 72), (0.3 if abs(angle) < pi / 2 else -0.3)
        rib = stroke(
            moved([(0, 0), (length / 2, bend * length / 4), (length, bend * length)], 2, -104, turn=angle),
            tone(color, -0.45),
            2,
        )
        canvas.part(leaf(2, -104, angle, length, 30, bend), color, cast=3, detail=rib)
    for x, y in ((-8, -98), (11, -96)):
        fruit(canvas, x, y, 10, DARK_WOOD)
    tuft(canvas, 32, -6, 1.3, LIME)
    fruit(canvas, -38, -4, 7)
    return canvas


def cactus():
    canvas = Canvas()
    for i in range(10):
        canvas.part(leaf(*polar(22, i * pi / 5, 34, -108), i * pi / 5, 22, 14), ORANGE)
    canvas.part(ellipse(34, -108, 28), GOLD)
    _mound(canvas, "#f0c468")
    limbs = (
        ([(-14, -50), (-40, -54), (-49, -70), (-49, -94)], 22),
        ([(-6, -36), (22, -39), (32, -54), (32, -72)], 22),
        ([(-10, -20), (-10, -50), (-10, -90), (-10, -120)], 35),
    )
    for spine, width in limbs:
        ribs = "".join(stroke(moved(spine, dx * width), DEEP_LEAF, 2.2, 0.8) for dx in (-0.2, 0.2))
        ribs += "".join(stroke([(x - 2, y - 3), corner(x, y), (x + 3, y - 3)], BONE, 1.8) for x, y in spine)
        canvas.part(tube(spine, [width]), "#48b058", line=2, cast=3, detail=ribs)
    for angle in (-2.6, -0.55, -1.57):
        canvas.part(leaf(-10, -132, angle, 20, 14), "#ff6a9a")
    rock(canvas, 38, 4, 26, 18, "#d0824a")
    return canvas


def snowy_peak():
    canvas = Canvas()
    for x, width, height in ((36, 38, 98), (-12, 62, 150)):

        def at(*points):
            return [(x + u * width, -v * height) for u, v in points]

        cap = at((-1, 0.5), (-0.36, 0.5), (-0.2, 0.6), (0, 0.46), (0.18, 0.6), (0.4, 0.5), (1, 0.5), (0, 1.4))
        shade = at((0, 1), (0.1, 0.7), (-0.04, 0.4), (0.25, 0), (1.2, 0))
        detail = patch(cap, WHITE, 1, 3) + patch(shade, "#2a4a9a", 0.25, 0)
        outline = at((-1, 0), (-0.5, 0.56), (0, 1), (0.46, 0.6), (1, 0))
        canvas.part(outline, "#7aa6d8", 7, line=2, cast=4, detail=detail, shade=0.3)
    canvas.part([corner(-70, 2), (-36, -12), (0, -8), (38, -14), corner(72, 2), (0, 12)], SNOW, shade=0.6)
    for x, size in ((-46, 1), (46, 0.8)):
        for tier in range(3):
            half, y = (21 - tier * 4.5) * size, 2 - tier * 15 * size
            dusting = patch(ellipse(x - 3, y - 24 * size, 12, 13 * size), WHITE)
            canvas.part([(x - half, y), (x, y - 28 * size), (x + half, y)], DEEP_LEAF, 3, detail=dusting)
    return canvas


def volcano():
    canvas = Canvas()
    for x, y, radius in ((-44, -112, 15), (-28, -122, 18), (42, -118, 17), (56, -106, 11)):
        canvas.part(ellipse(x, y, radius), "#b9aeb4")
    flame(canvas, 0, -78, 0.68)
    lava = [
        (-40, -96),
        (-34, -62),
        (-24, -68),
        (-20, -36),
        (-9, -40),
        (-4, -64),
        (8, -54),
        (16, -16),
        (27, -22),
    ]
    lava += [(22, -62), (36, -60), (40, -96)]
    detail = "".join(stroke([(x * 0.4, -60), (x, 0)], "#3e2e40", 3, 0.6) for x in (-52, -22, 50))
    detail += patch(lava, "#ff6a1c") + patch(moved(lava, 0, -34, 0.62), "#ffc83a")
    cone = [
        corner(-72, 2),
        (-44, -38),
        corner(-26, -88),
        (0, -83),
        corner(26, -88),
        (44, -38),
        corner(72, 2),
        (0, 11),
    ]
    canvas.part(cone, "#6e5662", line=2, detail=detail, shade=0.6)
    rock(canvas, -46, 8, 26, 20, "#7d6670")
    return canvas


def home_fire():
    canvas = Canvas()
    _laurel(canvas, LEAF)
    canvas.place(ember_pot(), 0, -68, 0.82)
    return canvas


def glowing_mushrooms():
    canvas = Canvas()
    _mound(canvas, "#6a4a9a")
    for x, y, size, color in ((-4, -8, 1, "#2cd0d8"), (44, 0, 0.45, "#f06ad0"), (-44, 2, 0.36, "#f06ad0")):
        stem = moved([(0, -8), (5, -44), (0, -84)], x, y, size)
        canvas.part(tube(stem, [32 * size, 22 * size]), "#eadcff", cast=3)
        canvas.part(ellipse(x, y - 80 * size, 56 * size, 12 * size), tone(color, -0.5))
        spots = moved([(-34, -98), (-6, -120), (26, -108), (2, -96), (46, -92)], x, y, size)
        detail = "".join(
            patch(ellipse(u, v, (10 - i) * size, (8 - i) * size), "#f0ffd8") for i, (u, v) in enumerate(spots)
        )
        cap = moved([(-64, -84), (-44, -120), (0, -138), (44, -120), (64, -84), (0, -84)], x, y, size)
        canvas.part(cap, color, line=2, detail=detail)
    for x, y in ((-56, -60), (62, -128), (-58, -132)):
        twinkle(canvas, x, y, 10)
    return canvas


def starry_crystals():
    canvas = Canvas()
    canvas.place(icons.fitted(piles.gem(), 116), 0, -46)
    for x, y, radius in ((-52, -104, 26), (52, -104, 26), (0, -124, 32)):
        faceted_star(canvas, x, y, radius)
    return canvas


def golden_shell():
    canvas = Canvas()
    for angle, color in ((-2.6, DEEP_LEAF), (-0.55, DEEP_LEAF), (-2.1, LEAF), (-1.05, LEAF), (-1.6, LIME)):
        veined_leaf(canvas, 0, -44, angle, 96, color)
    canvas.place(icons.fitted(piles.trouvaille(), 122), 2, -50)
    return canvas


def star_cup(metal, stars):
    """A cup of bronze, silver or gold; the more stars it holds, the grander it is."""
    canvas = Canvas()
    if stars == 3:
        _laurel(canvas, LEAF)
    places = {
        1: ((0, -120, 33),),
        2: ((-24, -118, 29), (24, -118, 29)),
        3: ((-38, -114, 25), (38, -114, 25), (0, -126, 31)),
    }
    for place in places[stars]:
        faceted_star(canvas, *place)
    for side in (-1, 1):
        handle = moved([(38, -86), (60, -88), (60, -64), (32, -50)], flip=side < 0)
        canvas.part(tube(handle, [10, 8]), tone(metal, -0.15))
    canvas.part(
        [(-8, -42), (8, -42), (9, -14), (34, -4), (34, 7), (-34, 7), (-34, -4), (-9, -14)],
        tone(metal, -0.1),
        5,
    )
    zigzag = stroke(
        [corner(x, -72 + (5 if x % 20 else -5)) for x in range(-50, 51, 10)], tone(metal, -0.5), 3.5
    )
    zigzag += stroke([(-32, -86), (-28, -62), (-18, -48)], WHITE, 6, 0.6)
    bowl = [corner(-46, -96), corner(46, -96), (38, -56), (0, -33), (-38, -56)]
    canvas.part(bowl, metal, line=2, cast=4, detail=zigzag)
    canvas.part(box(-50, -101, 100, 12), tone(metal, 0.25), 6, cast=2)
    fruit(canvas, 0, -69, 11, (LEAF, "#1f9fe0", RED)[stars - 1])
    return canvas


def chief_crown():
    canvas = Canvas()
    for i, color in ((-3, VIOLET), (3, VIOLET), (-2, TEAL), (2, TEAL), (-1, ORANGE), (1, ORANGE), (0, RED)):
        angle, length = -pi / 2 + i * 0.27, 132 - abs(i) * 9
        spine = [polar(length * t, angle + i * 0.05 * t * t, 0, -20) for t in (0.1, 0.35, 0.6, 0.85)]
        barbs = stroke(spine, tone(color, 0.7), 2.5)
        for root in spine[2:]:
            for side in (-0.7, 0.7):
                barbs += stroke([root, polar(22, angle + side, *root)], tone(color, -0.45), 1.8)
        canvas.part(tube(spine, [8, 24, 34, 29]), color, cast=3, detail=barbs)
    points = [(-50, 0), (-62, -62), (-30, -36), (0, -80), (30, -36), (62, -62), (50, 0)]
    canvas.part(points, GOLD, 3, line=2, cast=5)
    for x, y in points[1:6:2]:
        fruit(canvas, x, y, 8, GOLD)
    canvas.part(tube([(-50, -4), (0, 2), (50, -4)], [18]), BONE, cast=2)
    for x, radius, color in ((-34, 7, TEAL), (0, 13, RED), (34, 7, TEAL)):
        fruit(canvas, x, -20 - radius, radius, color)
    return canvas
