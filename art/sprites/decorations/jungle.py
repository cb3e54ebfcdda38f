"""The Green Valley: broad trees, palms, ferns and flowers."""

from functools import partial

from kit.canvas import Canvas
from kit.color import BONE, tone
from kit.materials import tuft
from kit.shapes import corner, ellipse, leaf, patch, stroke
from sprites.decorations.family import land_atlas, with_snow
from sprites.decorations.foliage import (
    UP,
    crown,
    curve,
    drift,
    fern,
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
from sprites.decorations.stonework import butte, pebbles

GREEN = "#48a03a"
FRESH = "#6cb63c"
DEEP = "#1f7a4c"
LAGOON = "#2a9478"
BARK = "#86553a"


def vine(canvas, points, color):
    """A leafy creeper that hangs through `points`."""
    spine = curve(points, max(4, int(abs(points[-1][1] - points[0][1]) / 11)))
    canvas.mark(stroke(spine, tone(color, -0.5), 2.6), spine)
    for i, (x, y) in enumerate(spine):
        blade = leaf(x, y, 0.7 if i % 2 else 2.45, 16, 10)
        canvas.part(blade, tone(color, canvas.rng.uniform(-0.1, 0.25)), line=0.6, shade=0, light=0)


def broad_tree():
    canvas = standing(1, 250)
    limb(canvas, [(0, -55), (-34, -88), (-58, -135)], [22, 14], BARK)
    limb(canvas, [(2, -62), (38, -92), (60, -135)], [22, 13], BARK)
    trunk(canvas, [(0, 0), (-5, -60), (2, -140)], 36, BARK)
    back = [
        (0, -165, 70, -0.55),
        (88, -146, 50, -0.42),
        (-90, -148, 50, -0.25),
        (66, -200, 54, -0.2),
        (-64, -204, 54, 0.05),
    ]
    crown(canvas, back + [(4, -240, 58, 0.15), (36, -160, 46, -0.15), (-30, -172, 52, 0.06)], GREEN)
    tuft(canvas, -30, 12, 0.9, GREEN)
    return canvas


def ancient_tree():
    """The giant of the forest's edge, hung with creepers."""
    canvas = standing(2, 330)
    bark = "#64483a"
    for side in (-1, 1):
        limb(canvas, [(0, -90), (side * 55, -130), (side * 100, -200)], [32, 18], bark)
        limb(canvas, [(side * 12, -70), (side * 42, -24), (side * 76, 2)], [26, 20, 7], bark)
    trunk(canvas, [(0, 0), (6, -80), (-4, -190)], 54, bark)
    for x, drop in ((-138, 85), (-88, 60), (74, 92), (132, 66)):
        vine(canvas, [(x, -180), (x + 5, -140), (x - 2, -160 + drop)], DEEP)
    back = [
        (0, -215, 84, -0.55),
        (120, -192, 58, -0.45),
        (-122, -194, 58, -0.3),
        (96, -256, 62, -0.28),
        (-94, -260, 62, -0.05),
    ]
    front = [
        (36, -308, 62, -0.05),
        (-38, -312, 58, 0.1),
        (56, -208, 56, -0.25),
        (-58, -204, 54, -0.12),
        (-6, -250, 60, 0.04),
    ]
    crown(canvas, back + front, DEEP, 0.74)
    fern(canvas, 34, 22, 56, DEEP)
    return canvas


def blossom_tree():
    canvas = standing(3, 190)
    limb(canvas, [(0, -45), (30, -70), (46, -110)], [15, 9], BARK)
    trunk(canvas, [(0, 0), (6, -40), (-14, -80), (-20, -120)], 25, BARK)
    rows = [
        (0, -135, 52, -0.35),
        (62, -120, 40, -0.2),
        (-64, -116, 40, -0.08),
        (36, -168, 44, 0),
        (-30, -176, 44, 0.2),
        (-4, -132, 40, 0.12),
    ]
    crown(canvas, rows, "#ec92b4")
    for x, y in ((-52, 8), (40, 16), (62, 2), (-22, 22)):
        canvas.mark(patch(ellipse(x, y, 5, 2.6), "#f6b9cf"), [(x, y)])
    return canvas


def lone_palm():
    canvas = standing(4, 170)
    palm(canvas, 0, 185, 26, GREEN)
    tuft(canvas, -11, 8, 1, GREEN)
    tuft(canvas, 14, 8, 0.7, GREEN)
    return canvas


def twin_palms():
    canvas = standing(5, 260)
    palm(canvas, 12, 262, 42, tone(DEEP, -0.08), "#8f6642")
    palm(canvas, -16, 172, -44, "#2e8f48", "#9c7044")
    rosette(canvas, 0, 16, 72, 32, DEEP)
    return canvas


def thicket():
    """A wall of giant leaves."""
    canvas = standing(6, 390)
    crown(canvas, [(-10, -125, 80, -0.5), (100, -70, 70, -0.55), (-108, -72, 68, -0.4)], DEEP)
    rosette(canvas, 8, -38, 170, 70, tone(DEEP, -0.08))
    fern(canvas, -100, 0, 122, "#2e8f48")
    rosette(canvas, 92, 10, 112, 52, tone(LAGOON, -0.2))
    fern(canvas, -8, 26, 88, tone(GREEN, -0.15))
    return canvas


def fern_bush():
    canvas = standing(7, 100)
    fern(canvas, 0, 4, 76, GREEN)
    return canvas


def leafy_plant(seed, length, width, color, heart=None):
    canvas = standing(seed, length * 1.4)
    rosette(canvas, 0, 6, length, width, color, veins=width > 30, heart=heart)
    return canvas


def flowering_bush(seed, color, petals):
    canvas = shrub(seed, color, 0.92)
    vary = canvas.rng.uniform
    for x, y in ((-32, -22), (-8, -50), (16, -42), (32, -18), (-4, -14)):
        flower(canvas, x + vary(-4, 4), y + vary(-4, 4), vary(6.5, 8.5), petals)
    return canvas


def meadow_flowers(seed, petals, eye="#ffd93b", spikes=False):
    canvas = Canvas(seed)
    vary = canvas.rng.uniform
    for x, y in ((-6, -10), (20, -6), (-26, -2), (6, 4), (-12, 11), (28, 10)):
        x, top = x + vary(-4, 4), y - vary(12, 22)
        for angle in (-2.5, -0.6):
            canvas.part(leaf(x, y, angle, 14, 7), GREEN, line=0.5, shade=0, light=0)
        canvas.mark(stroke([(x, y), (x, top)], tone(GREEN, -0.3), 2))
        if spikes:
            for i in range(5):
                canvas.part(
                    ellipse(x, top + 4 - i * 5, 6 - i * 0.9, 4), tone(petals, i * 0.1 - 0.15), line=0.4
                )
        else:
            flower(canvas, x, top, vary(6, 8.5), petals, eye)
    return canvas


def mossy_crag():
    canvas = standing(8, 350)
    stone, moss = "#7c8078", "#3f9040"
    butte(canvas, -20, -26, 240, 200, stone, moss)
    crown(canvas, [(-54, -250, 38, 0), (-6, -240, 28, -0.15)], DEEP)
    for x, drop in ((-74, 110), (-38, 64), (20, 84)):
        vine(canvas, [(x, -206), (x + 5, -206 + drop / 2), (x, -206 + drop)], moss)
    butte(canvas, 88, -2, 160, 112, stone, moss)
    vine(canvas, [(70, -108), (75, -80), (70, -50)], moss)
    crown(canvas, [(-112, -30, 50, -0.1), (-58, -4, 40, -0.05)], DEEP)
    fern(canvas, 22, 24, 78, GREEN)
    return canvas


def toadstool(canvas, x, y, size):
    limb(canvas, [(x, y), (x, y - size)], [size * 0.55, size * 0.45], BONE)
    cap = [
        corner(x - size, y - size),
        (x - size * 0.6, y - size * 1.7),
        (x + size * 0.6, y - size * 1.7),
        corner(x + size, y - size),
        (x, y - size * 0.8),
    ]
    spots = "".join(
        patch(ellipse(x + u * size, y - v * size, size * 0.17), BONE) for u, v in ((-0.4, 1.3), (0.3, 1.5))
    )
    canvas.part(cap, "#d4583f", line=0.7, detail=spots)


def stump(snow=False):
    canvas = standing(9, 84)
    trunk(canvas, [(0, 0), (0, -16), (1, -32)], 32, "#7c5c44", top=1.05)
    hollow = patch(ellipse(1, -33, 11, 5), "#4a3228")
    canvas.part(ellipse(1, -33, 19, 9, jitter=0.08, rng=canvas.rng), "#86a844", line=0.9, detail=hollow)
    if snow:
        snow_cap(canvas, 1, -35, 22, 13)
        drift(canvas, -8, 10, 60)
        return canvas
    for angle in (UP - 0.7, UP + 0.5):
        canvas.part(leaf(4, -35, angle, 22, 11), FRESH, line=0.7)
    toadstool(canvas, 24, 12, 11)
    toadstool(canvas, 10, 16, 7)
    return canvas


DRAWINGS = {
    "tree_1": broad_tree,
    "tree_2": ancient_tree,
    "tree_3": blossom_tree,
    "palm_1": lone_palm,
    "palm_2": twin_palms,
    "green": thicket,
    "mount_1": mossy_crag,
    "fern_bush_1": fern_bush,
    "fern_bush_2": partial(leafy_plant, 10, 104, 46, LAGOON),
    "garden_bush_2_color_1": partial(leafy_plant, 11, 72, 24, GREEN, "#a4c848"),
    "garden_bush_2_color_2": partial(leafy_plant, 12, 72, 24, LAGOON, "#e8705e"),
    "flowers_bush_1": partial(flowering_bush, 13, GREEN, "#f78aa6"),
    "flowers_bush_2": partial(flowering_bush, 14, FRESH, "#fff8ec"),
    "flowers_bush_3": partial(flowering_bush, 15, "#36904a", "#ffc45a"),
    "flowers_bush_4": partial(flowering_bush, 16, LAGOON, "#a4c4ff"),
    "flowers_bush_5": partial(meadow_flowers, 17, "#fff8ec"),
    "flowers_bush_6": partial(meadow_flowers, 18, "#ea6a52", "#5a2c34"),
    "flowers_bush_7": partial(meadow_flowers, 19, "#9c84e0", spikes=True),
    "flowers_bush_8": partial(meadow_flowers, 20, "#ffd84e", "#e08a2a"),
    "bush_02_green": partial(plumed_grass, 21, FRESH, "#e6e8a4"),
    "stone_1": partial(pebbles, 22, "#8fa080", "#6cae40"),
} | with_snow(
    {
        "garden_bush_1_color_1": partial(shrub, 23, GREEN, 1.35),
        "garden_bush_1_color_2": partial(shrub, 24, "#24805c", 1.45),
        "bush_01_green": partial(shrub, 25, FRESH),
        "stump": stump,
    }
)

TARGETS = [land_atlas("jungle", DRAWINGS)]
