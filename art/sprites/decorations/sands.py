"""The Long Sands: acacias, cacti, red rock and old bones."""

from functools import partial
from math import cos, pi, sin

import numpy as np

from kit.color import tone
from kit.materials import tuft
from kit.shapes import corner, ellipse, patch, stroke, tube
from sprites.decorations.family import land_atlas, with_snow
from sprites.decorations.foliage import (
    boughs,
    crown,
    curve,
    drift,
    flower,
    limb,
    palm,
    plumed_grass,
    rosette,
    shrub,
    snow_cap,
    standing,
    trunk,
)
from sprites.decorations.stonework import butte, crag, pebble, pebbles

OLIVE = "#72923a"
CACTUS = "#4f9a62"
DRY_GRASS = "#c4a648"
RED_ROCK = "#b9623e"
SANDSTONE = "#cf9058"
OLD_BONE = "#e8d8b8"


def acacia():
    canvas = standing(1, 300)
    bark = "#7c543a"
    for points in (
        [(0, -60), (-46, -104), (-110, -160)],
        [(2, -75), (56, -115), (108, -178)],
        [(-44, -104), (-44, -140), (-30, -175)],
        [(56, -115), (96, -126), (130, -146)],
    ):
        limb(canvas, points, [16, 8], bark)
    trunk(canvas, [(0, 0), (-6, -50), (8, -120), (14, -210)], 26, bark, 0.4)
    rows = [
        (124, -158, 54, -0.3),
        (78, -196, 78, -0.25),
        (-104, -172, 76, -0.12),
        (-46, -214, 78, 0),
        (30, -234, 76, 0.14),
        (-6, -190, 62, -0.05),
    ]
    crown(canvas, rows, OLIVE, 0.36)
    tuft(canvas, -22, 10, 1.1, DRY_GRASS)
    tuft(canvas, 24, 10, 0.8, DRY_GRASS)
    return canvas


def baobab():
    canvas = standing(2, 260)
    bark = "#a07458"
    left = [corner(-74, 8), (-58, -22), (-60, -84), (-46, -146), (-66, -184), corner(-112, -214)]
    forks = [
        corner(-102, -226),
        (-58, -202),
        corner(-32, -184),
        corner(-52, -262),
        corner(-36, -264),
        corner(0, -194),
        corner(40, -268),
        corner(55, -262),
        corner(32, -182),
        (62, -200),
        corner(104, -220),
    ]
    right = [corner(112, -208), (68, -180), (46, -144), (60, -84), (56, -22), corner(74, 8)]
    roots = [(36, 12), corner(14, 24), (-14, 14), corner(-38, 20)]
    folds = "".join(
        stroke(
            [(x * 1.1, 14), (x * 1.2, -80), (x * 0.85, -150), (x * 1.5, -190)], tone(bark, -0.45), 2.4, 0.45
        )
        for x in (-32, -12, 12, 32)
    )
    canvas.part(left + forks + right + roots, bark, line=1.2, detail=folds)
    for x, y in ((-104, -226), (106, -220), (-50, -268), (50, -274), (0, -288)):
        crown(canvas, [(x + 14, y, 42, -0.3), (x - 6, y - 13, 46, 0.05 - x / 700)], "#5e8a3c", 0.55)
    tuft(canvas, 52, 18, 1.1, DRY_GRASS)
    return canvas


def date_palms(seed, trees):
    """Palms from rows of (x, height, lean, light)."""
    canvas = standing(seed, 90 + 80 * len(trees))
    for x, height, lean, light in trees:
        palm(canvas, x, height, lean, tone("#649a3c", light), "#a87648", dates=True)
    tuft(canvas, -16, 10, 1.2, DRY_GRASS)
    tuft(canvas, 16, 10, 0.9, DRY_GRASS)
    return canvas


def _ribbed_stem(canvas, points, width, color):
    spine = curve(points)
    across = np.gradient(spine, axis=0)[:, ::-1] * [-1, 1]
    across /= np.hypot(*across.T)[:, None]
    ribs = "".join(
        stroke(spine + across * width * side, tone(color, -0.45), 1.8, 0.6) for side in (-0.2, 0.18)
    )
    for x, y in [*(spine + across * width * 0.33)[1::2], *(spine - across * width * 0.02)[::2]]:
        ribs += patch(ellipse(x, y, 1.6), "#f4f0c0", 0.85)
    canvas.part(tube(spine, [width * 0.88, width, width]), color, line=1.1, detail=ribs, shade=0.8)


def saguaro():
    canvas = standing(3, 110)
    _ribbed_stem(canvas, [(-6, -58), (-34, -64), (-45, -88), (-45, -120)], 24, CACTUS)
    _ribbed_stem(canvas, [(6, -82), (33, -88), (43, -110), (43, -140)], 22, tone(CACTUS, -0.15))
    _ribbed_stem(canvas, [(0, -10), (-1, -90), (0, -166)], 36, CACTUS)
    flower(canvas, 6, -182, 9, "#fff0d0")
    pebble(canvas, 16, 8, 12, SANDSTONE)
    tuft(canvas, -14, 8, 0.9, DRY_GRASS)
    return canvas


def prickly_pear():
    canvas = standing(4, 105)
    pads = [
        (-34, -66, 16, -0.5),
        (36, -58, 16, 0.7),
        (6, -82, 17, 0.15),
        (-26, -32, 21, -0.6),
        (26, -24, 20, 0.7),
        (2, -50, 20, 0.1),
        (-2, -16, 22, 0),
    ]
    for x, y, size, turn in pads:
        spines = "".join(
            patch(ellipse(x + u * size, y + v * size, 1.5), "#f4f0c0")
            for u, v in ((-0.35, -0.4), (0.3, -0.5), (0, 0), (-0.35, 0.4), (0.4, 0.3))
        )
        canvas.part(
            ellipse(x, y, size * 0.8, size * 1.1, turn=turn),
            tone("#68a45a", -x / 200),
            line=1,
            cast=3,
            detail=spines,
        )
    for x, y in ((-43, -84), (10, -103), (49, -72)):
        flower(canvas, x, y, 7, "#ee7c8c")
    return canvas


def barrel_cacti():
    canvas = standing(5, 90)
    for x, y, size in ((-10, -24, 27), (25, -10, 17), (-32, -4, 12)):
        ribs = "".join(
            stroke(
                [(x, y - size), (x + u * size, y - size * 0.2), (x + u * size * 0.8, y + size)],
                "#d6e0a0",
                1.6,
                0.7,
            )
            for u in (-0.7, -0.25, 0.25, 0.7)
        )
        canvas.part(ellipse(x, y, size), CACTUS, line=1, cast=3, detail=ribs)
        flower(canvas, x, y - size, size * 0.3 + 2, "#ffc45a", "#d8662e")
    return canvas


def agave():
    canvas = standing(6, 105)
    rosette(canvas, 0, 6, 76, 19, "#62a088", veins=False, heart="#8cb890")
    return canvas


def thorn_thicket():
    canvas = standing(7, 320)
    for x, angle in ((-70, -2), (14, -1.6), (84, -1.1)):
        boughs(canvas, (x, -62), angle, 46, 9, "#6e4c38", 2)
    rows = [
        (-36, -84, 58, -0.1),
        (48, -72, 54, -0.3),
        (108, -30, 44, -0.42),
        (-104, -34, 48, -0.15),
        (40, -18, 50, -0.25),
        (-38, -20, 50, -0.08),
    ]
    crown(canvas, rows, "#5c7a38", 0.68)
    for x, y in ((-88, 8), (4, 20), (88, 10)):
        tuft(canvas, x, y, 1.5, DRY_GRASS)
    return canvas


def mesa():
    canvas = standing(8, 410)
    top = "#dc9a62"
    butte(canvas, 34, -26, 290, 140, RED_ROCK, top)
    butte(canvas, 12, -170, 150, 66, RED_ROCK, top)
    butte(canvas, -104, 0, 170, 84, RED_ROCK, top)
    for x, y, width, height in ((128, 18, 84, 58), (74, 30, 52, 32)):
        crag(canvas, x, y, width, height, RED_ROCK)
    crown(canvas, [(-8, 20, 27, -0.1), (22, 28, 19, -0.2), (108, -168, 19, 0)], OLIVE, 0.65)
    return canvas


def arch():
    """Sandstone that the wind has worn right through."""
    canvas = standing(9, 250)
    outer = [
        (-118, 4),
        (-104, -48),
        (-108, -84),
        (-88, -140),
        (-92, -166),
        (-52, -206),
        (14, -216),
        (66, -196),
        (76, -164),
        (98, -132),
        (96, -70),
        (118, 2),
    ]
    inner = [
        (84, 16),
        (46, 6),
        (54, -52),
        (44, -116),
        (12, -152),
        (-22, -146),
        (-44, -104),
        (-38, -50),
        (-28, 8),
        (-70, 20),
    ]
    reveal = [(-50, 10), (-50, -130), (0, -165), (40, -130), (8, -134), (-16, -104), (-14, -50), (-4, -4)]
    canvas.part(reveal, tone(SANDSTONE, -0.45), 6, line=1.1, light=0)
    detail = ""
    for y, width, light in (
        (-20, 14, -0.3),
        (-50, 6, 0.35),
        (-82, 16, -0.22),
        (-118, 7, 0.35),
        (-160, 11, -0.25),
    ):
        layer = [(x, y - x * 0.06 + canvas.rng.uniform(-4, 4)) for x in range(-120, 121, 30)]
        detail += stroke(layer, tone(SANDSTONE, light), width, 0.65)
    detail += patch(
        [(-92, -166), (-52, -210), (14, -220), (66, -196), (20, -186), (-40, -180)],
        tone(SANDSTONE, 0.45),
        0.9,
        5,
    )
    detail += patch(
        [(66, -196), (50, -160), (76, -120), (72, -60), (86, 20), (130, 20), (110, -170)],
        tone(SANDSTONE, -0.5),
        0.4,
        3,
    )
    for crack in ([(-40, -180), (-50, -156), (-66, -146), (-70, -112)], [(-80, -60), (-70, -36), (-76, 10)]):
        detail += stroke([corner(*point) for point in crack], tone(SANDSTONE, -0.65), 2, 0.6)
    canvas.part(outer + inner, SANDSTONE, 7, line=1.2, detail=detail, shade=0.5)
    crown(canvas, [(-100, 10, 24, -0.05)], OLIVE, 0.65)
    tuft(canvas, 52, 16, 1.2, DRY_GRASS)
    return canvas


def skeleton():
    """The ribs and horned skull of some great beast, half sunk in the ground."""
    canvas = standing(10, 260)
    ribs = [(-22 + i * 28, 88 * sin(1.15 + i * 0.36)) for i in range(5)]
    for x, height in ribs:
        limb(
            canvas,
            [(x + 22, -22), (x + 24, -height * 0.85), (x + 4, -height - 8)],
            [9, 9, 7],
            tone(OLD_BONE, -0.32),
        )
    for x, height in ribs:
        limb(canvas, [(x - 6, 8), (x - 16, -height * 0.55), (x + 2, -height - 6)], [6, 12, 10], OLD_BONE)
    for x, y in curve([(-56, -62), (-18, -88), (36, -92), (92, -52), (134, -6)], 13):
        canvas.part(ellipse(x, y, 10 - x / 45, 9 - x / 45), OLD_BONE, line=0.9)
    limb(canvas, [(-76, -52), (-88, -78), (-112, -92)], [14, 10, 2], tone(OLD_BONE, -0.15))
    skull = [(-44, -46), (-70, -62), (-98, -44), (-132, -22), (-136, 2), (-100, 10), (-54, 8), (-38, -14)]
    holes = patch(ellipse(-78, -30, 11, 12), "#6a4a40") + patch(ellipse(-120, -12, 5, 4), "#6a4a40")
    holes += stroke([corner(-130 + i * 7, 2 - i % 2 * 6) for i in range(10)], "#8a6a54", 1.8)
    canvas.part(skull, OLD_BONE, line=1.1, cast=4, detail=holes)
    limb(canvas, [(-58, -50), (-62, -80), (-84, -102)], [16, 11, 2], OLD_BONE)
    return canvas


def ruins(snow=False):
    """Carved pillars of a forgotten people, one still bearing half its lintel."""
    canvas = standing(11, 240)
    stone, vary = "#b8a07c", canvas.rng.uniform
    for x, y, drums in ((-62, -12, 4), (66, -6, 2), (8, 16, 1)):
        for i in range(drums):
            u, v = x + vary(-3, 3), y - i * 36
            spiral = [
                (u - 3 + cos(t) * t * 1.2, v - 14 + sin(t) * t * 1.1) for t in np.arange(1, 3.4 * pi, 0.7)
            ]
            zigzag = [corner(u - 25 + j * 8.4, v - 10 - j % 2 * 10) for j in range(7)]
            carving = stroke(
                zigzag if i % 2 else spiral, "#5c948a" if i % 2 else tone(stone, -0.5), 2.8, 0.85
            )
            drum = [(u - 27, v), (u, v + 9), (u + 27, v), (u + 26, v - 38), (u - 26, v - 38)]
            canvas.part(drum, tone(stone, vary(-0.15, 0.05)), 7, line=1.1, cast=3, detail=carving)
        canvas.part(ellipse(u, v - 38, 26, 11, 8, jitter=0.14, rng=canvas.rng), tone(stone, 0.3), 4, line=0.9)
        if snow:
            snow_cap(canvas, u, v - 40, 28, 14)
            drift(canvas, x, y + 8, 84)
        else:
            tuft(canvas, x - 24, y + 8, 1, "#8ca048")
    lintel = [(-104, -152), (-102, -184), (14, -182), (4, -172), (18, -164), (0, -150)]
    studs = "".join(patch(ellipse(x, -167, 5), "#5c948a", 0.85) for x in range(-86, 0, 20))
    canvas.part(lintel, stone, 4, line=1.1, cast=5, detail=studs)
    if snow:
        snow_cap(canvas, -45, -184, 60, 14)
    return canvas


DRAWINGS = {
    "tree": acacia,
    "dl_palm01": partial(date_palms, 12, [(0, 205, -24, 0)]),
    "dl_palm02": partial(date_palms, 13, [(-12, 262, -38, -0.28), (18, 180, 48, -0.1)]),
    "dl_palm03": baobab,
    "dl_cactus01": saguaro,
    "dl_cactus02": prickly_pear,
    "dl_cactus03": barrel_cacti,
    "dl_bush01": agave,
    "bush_05": thorn_thicket,
    "mount_2": mesa,
    "rock3": arch,
    "desert": skeleton,
    "stone_2": partial(pebbles, 14, SANDSTONE),
} | with_snow(
    {
        "ruins": ruins,
        "bush_01_yellow": partial(shrub, 15, "#b4a840"),
        "bush_02_yellow": partial(plumed_grass, 16, DRY_GRASS, "#f6e6b8"),
    }
)

TARGETS = [land_atlas("sands", DRAWINGS)]
