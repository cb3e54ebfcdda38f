"""Trophies for things done within a level. Each is drawn standing on the origin, at most 150 units tall."""

from math import pi

from kit.canvas import Canvas
from kit.color import BONE, CLAY, DARK_WOOD, GOLD, ORANGE, RED, STONE, STRAW, TEAL, VIOLET, WHITE, WOOD, tone
from kit.materials import pole, rock, round_wall, thatch, tuft
from kit.shapes import box, corner, ellipse, leaf, moved, patch, stroke, tube
from sprites.interface import icons
from sprites.interface.ember import flame
from sprites.interface.paint import INK, ROPE, fruit, polar
from sprites.obstacles.props import crystal

_OCHRE = "#b83e22"


def _door(canvas, x, y, width, height):
    half = width / 2
    arch = [corner(x - half, y), (x - half, y - height * 0.6), (x, y - height)]
    canvas.part(arch + [(x + half, y - height * 0.6), corner(x + half, y)], "#6a2a1a", line=2, light=0)


def _eye(canvas, x, y, radius, look=0):
    pupil = patch(ellipse(x + look, y + 1, radius * 0.55, radius * 0.68), "#3a1a10")
    pupil += patch(ellipse(x + look - radius * 0.2, y - radius * 0.25, radius * 0.22), WHITE)
    canvas.part(ellipse(x, y, radius, radius * 1.12), WHITE, detail=pupil, shade=0.2)


def split_boulder():
    canvas = Canvas(5)
    pick = Canvas()
    pole(pick, (0, 70), (0, -22), 13)
    head = [corner(-60, 14), (-32, -14), (0, -22), (32, -14), corner(60, 14), (28, 3), (0, 0), (-28, 3)]
    pick.part(head, GOLD, line=2, cast=3)
    for side in (-1, 1):
        pick.part(tube([(side * 8, -20), (0, -10), (-side * 8, 1)], [6]), RED)
    for x, size, turn in ((-32, 76, -0.2), (36, 62, 0.25)):
        half = Canvas(size)
        rock(half, 0, 0, size * 0.9, size, moss=x < 0)
        canvas.place(half, x, -2, turn=turn)
    canvas.place(pick, 6, -98, 0.95, -1.35)
    rock(canvas, 4, 8, 24, 18)
    return canvas


def windmill():
    canvas = Canvas(2)
    round_wall(canvas, 0, -8, 40, 72, top_radius=28, stone_rows=1)
    _door(canvas, 0, 9, 22, 32)
    thatch(canvas, 0, -84, 36, 44, 2, RED)
    for i in range(4):
        turn = i * pi / 2 + 0.62
        stripes = "".join(patch(moved(box(x, -9, 13, 44), 0, -84, turn=turn), RED, 1, 0) for x in (35, 61))
        canvas.part(
            moved([(22, 0), (74, 0), (74, 26), (22, 19)], 0, -84, turn=turn), BONE, 3, cast=4, detail=stripes
        )
        pole(canvas, (0, -84), polar(76, turn, 0, -84), 7, DARK_WOOD)
    fruit(canvas, 0, -84, 10, GOLD)
    return canvas


def tall_house():
    canvas = Canvas(3)
    round_wall(canvas, 0, -12, 54, 44, band=TEAL)
    _door(canvas, 0, 12, 26, 32)
    thatch(canvas, 0, -58, 66, 34, 2, top=0.45)
    round_wall(canvas, 0, -90, 27, 22)
    fruit(canvas, 0, -86, 6, TEAL)
    for x in (-9, 9):
        pole(canvas, (-x / 3, -134), (x, -152), 6, DARK_WOOD)
    thatch(canvas, 0, -114, 38, 28, 2, RED)
    return canvas


def cave_painting():
    canvas = Canvas()
    mammoth = [(-44, -66), (-30, -92), (0, -102), (24, -98), (30, -72), corner(16, -62), corner(16, -38)]
    mammoth += [corner(2, -38), corner(-2, -56), corner(-22, -56), corner(-26, -38), corner(-41, -38)]
    art = patch(mammoth, _OCHRE) + stroke([(24, -84), (36, -68), (34, -50), (43, -44)], _OCHRE, 9)
    art += stroke([(20, -72), (36, -70), (48, -84)], BONE, 5) + patch(ellipse(17, -87, 2.8), BONE)
    art += "".join(patch(ellipse(x, -116 + abs(x + 6) * 0.15, 4), TEAL) for x in range(-34, 30, 14))
    art += stroke([(x, -20 + (4 if x % 24 else -4), True) for x in range(-48, 37, 12)], TEAL, 4)
    slab = [(-58, 4), (-68, -70), (-46, -132), (14, -142), (58, -112), (64, -40), (54, 4)]
    canvas.part(slab, "#dcb98a", 16, line=2, detail=art)
    pole(canvas, (46, 4), (68, -52), 9)
    canvas.part(leaf(66, -48, -1.2, 36, 20), RED, cast=3)
    canvas.part(tube([(60, -51), (66, -49), (72, -46)], [7]), ROPE)
    return canvas


def sabre_tooth():
    canvas = Canvas()
    for side in (-1, 1):
        inside = patch(ellipse(side * 45, -122, 10), "#f0857a")
        canvas.part(ellipse(side * 46, -124, 19), ORANGE, detail=inside)
    cheek = [
        (36, -128),
        (58, -102),
        corner(72, -72),
        corner(62, -70),
        corner(70, -48),
        corner(56, -48),
        (38, -24),
    ]
    stripes = "".join(
        patch(leaf(x, -140, pi / 2 + x * 0.01, 34 - abs(x) / 2, 10), "#a8401a") for x in (-17, 0, 17)
    )
    for side in (-1, 1):
        stripes += "".join(
            patch(leaf(side * 70, y, pi / 2 + side * 1.4, 28, 10), "#a8401a") for y in (-92, -72)
        )
    canvas.part(
        [(0, -136), *cheek, (0, -14), *moved(cheek, flip=True)[::-1]], ORANGE, line=2, cast=3, detail=stripes
    )
    canvas.part(ellipse(0, -28, 22, 17), BONE)
    canvas.part(ellipse(0, -35, 11, 12), "#e8606a")
    for side in (-1, 1):
        fang = [
            corner(side * 16, -46),
            corner(side * 35, -48),
            (side * 33, -18),
            corner(side * 20, 8),
            (side * 20, -20),
        ]
        canvas.part(fang, WHITE, cast=2, shade=0.5)
        dots = "".join(
            patch(ellipse(side * x, y, 1.8), DARK_WOOD) for x, y in ((18, -54), (27, -57), (25, -48))
        )
        canvas.part(ellipse(side * 19, -54, 22, 16), BONE, cast=2, detail=dots)
        _eye(canvas, side * 25, -89, 12, -side * 2)
    canvas.part([(-15, -75), (15, -75), (0, -56)], "#7a2e2a", 7)
    return canvas


def bagged_snatcher():
    canvas = Canvas()
    canvas.part(tube([(36, -20), (62, -26), (70, -50), (60, -68)], [18, 12, 4]), TEAL)
    for angle in (-1.5, -2.1, -2.7):
        canvas.part(leaf(-10, -112, angle, 44, 22), ORANGE)
    canvas.part(tube([(-6, -56), (-8, -80), (-6, -100)], [36]), TEAL)
    grin = stroke([(-4, -96), (20, -88), (56, -94)], INK, 3) + patch(ellipse(46, -109, 2.6), INK)
    grin += "".join(patch([(x, -89), (x + 8, -89), (x + 4, -81)], WHITE, 1, 0) for x in (16, 30))
    head = [(-34, -104), (-22, -130), (8, -132), (30, -119), (56, -113), (54, -88), (22, -77), (-18, -80)]
    canvas.part(head, TEAL, line=2, cast=4, detail=grin)
    for x, y, radius in ((20, -127, 10), (-2, -119, 13)):
        _eye(canvas, x, y, radius, -3)
    mend = patch(moved(box(0, 0, 26, 22), 4, -34, turn=-0.2), RED, 1, 2)
    mend += "".join(stroke([(x * 0.5 - 6, -58), (x - 6, -36)], DARK_WOOD, 2.4, 0.6) for x in (-30, -8, 22))
    canvas.part(
        [(-30, -60), (-56, -30), (-46, 4), (0, 10), (42, 2), (48, -30), (18, -60)],
        "#d9ac68",
        line=2,
        detail=mend,
    )
    frill = [(-26, -56), (-42, -74), (-22, -69), (-8, -74), (8, -68), (28, -74), (16, -56)]
    canvas.part(frill, "#e6c083", 4, cast=2)
    canvas.part(tube([(-30, -58), (-6, -53), (20, -58)], [9]), RED, cast=3)
    return canvas


def altar():
    canvas = Canvas()
    for side in (-1, 1):
        tusk = moved([(44, -4), (66, -44), (64, -88), (46, -118)], flip=side < 0)
        canvas.part(tube(tusk, [19, 15, 3]), BONE, line=2)
    spiral = stroke([polar(t * 1.3, t, 0, -25) for t in range(1, 12)], "#5ef0e0", 3.5)
    canvas.part(box(-32, -50, 64, 50), tone(STONE, -0.25), 5, detail=spiral)
    canvas.part(box(-52, -8, 104, 16), STONE, 5, cast=2)
    flame(canvas, 0, -56, 0.88, (VIOLET, "#e08cff", "#fdeaff"))
    canvas.part([(-50, -64), (50, -64), (42, -44), (-42, -44)], tone(STONE, 0.2), 5, cast=4)
    return canvas


def frozen_hourglass():
    canvas = Canvas()
    ice = "#8fdcf8"
    for x, length, turn in ((-38, 96, -0.35), (38, 108, 0.3)):
        crystal(canvas, x, -4, length, ice, turn)
    canvas.place(icons.hourglass(), 0, -72, 1.35)
    for x, length in ((-34, 20), (-18, 30), (28, 24)):
        canvas.part([(x - 7, -126), (x + 7, -126), (x, -126 + length)], ice, 2)
    canvas.part(
        [(-50, -130), (-38, -146), (0, -148), (40, -146), (50, -130), (20, -127), (-12, -131)],
        WHITE,
        shade=0.5,
    )
    for x, length, turn in ((-40, 46, -0.8), (40, 50, 0.75), (-22, 34, -0.1)):
        crystal(canvas, x, 6, length, ice, turn)
    return canvas


def winged_boot():
    canvas = Canvas()
    laces = "".join(
        stroke([(-6, y), (24, y + 10)], ROPE, 4) + stroke([(-6, y + 10), (24, y)], ROPE, 4)
        for y in (-80, -60)
    )
    boot = [
        corner(-30, -100),
        corner(24, -100),
        (24, -52),
        (56, -44),
        (70, -22),
        corner(62, -4),
        corner(-34, -4),
        (-35, -40),
    ]
    canvas.part(boot, "#c8642e", line=2, detail=laces)
    canvas.part(box(-38, -10, 108, 16), DARK_WOOD, 7)
    for x in (-28, 22, -12, 6):
        canvas.part(ellipse(x, -104, 15, 16, jitter=0.1, rng=canvas.rng), BONE, cast=2)
    for angle, length in ((-3.2, 58), (-2.8, 74), (-2.42, 90), (-2.1, 108)):
        quill = stroke([(-14, -46), polar(length * 0.8, angle, -14, -46)], "#9cc8e8", 2)
        canvas.part(leaf(-14, -46, angle, length, 27, 0.06), "#f2faff", cast=2, detail=quill, shade=0.5)
    fruit(canvas, -16, -48, 11, GOLD)
    return canvas


def busy_tools():
    canvas = Canvas()
    axe = Canvas()
    pole(axe, (0, 50), (0, -48), 12)
    edge = stroke([(-40, -54), (-46, -28), (-38, -4)], WHITE, 12, 0.6)
    axe.part(
        [
            corner(14, -40),
            (-12, -41),
            corner(-38, -54),
            (-46, -28),
            corner(-36, -4),
            (-12, -19),
            corner(14, -21),
        ],
        GOLD,
        detail=edge,
    )
    axe.part(box(-7, -44, 14, 27), RED, 4)
    canvas.place(axe, -2, -74, 1.2, -0.55)
    canvas.place(icons.hammer(), 8, -74, 1.15, 0.6)
    rings = "".join(stroke([(x, -24), (x * 1.1, 10)], DARK_WOOD, 2.4) for x in range(-36, 40, 14))
    canvas.part(
        [corner(-44, -24), corner(44, -24), corner(52, 2), (0, 11), corner(-52, 2)], WOOD, detail=rings
    )
    canvas.part(ellipse(0, -24, 44, 11), CLAY, detail=stroke(ellipse(0, -24, 24, 5), tone(STRAW, -0.3), 2))
    tuft(canvas, -52, 6, 1.1)
    return canvas
