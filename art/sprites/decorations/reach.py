"""The White Reach: conifers, peaks and ice, each bare for the steppe and under snow."""

from functools import partial

import numpy as np

from kit.color import tone
from kit.shapes import corner, ellipse, leaf, patch, stroke, tube
from sprites.decorations import foliage
from sprites.decorations.family import land_atlas, with_snow
from sprites.decorations.foliage import (
    UP,
    boughs,
    crown,
    curve,
    drift,
    limb,
    plumed_grass,
    shrub,
    standing,
    trunk,
)
from sprites.decorations.stonework import crag, crystal, pebbles

SPRUCE = "#2c7c62"
DARK_FIR = "#1f6058"
PINE = "#3c8450"
SLATE = "#68789e"
ICE = "#8fd4f0"


def _tier(canvas, x, y, half, height, color, snow):
    """One skirt of a conifer, its hem on y."""
    vary = canvas.rng.uniform
    points = max(3, round(half / 13))
    hem, needles = [], ""
    for i, u in enumerate(np.linspace(1, -1, 2 * points + 1)):
        sag = half * 0.24 * (1 - u * u)
        hem.append(corner(x + half * u, y + sag - (vary(9, 14) if i % 2 else vary(-3, 2))))
        if i % 2 == 0:
            spray = leaf(x + half * u * 0.95, y + sag - 3, UP - u * 0.75, height * 0.5, 9)
            needles += patch(spray, tone(color, 0.14 - 0.26 * u), 0.8)
    peak = corner(x, y - height)
    flanks = [(x - half * 0.48, y - height * 0.42), peak, (x + half * 0.48, y - height * 0.42)]
    canvas.part(flanks + hem, color, line=1.1, cast=7, detail=needles, shade=0.8, light=0.5)
    if snow:
        edge = [
            (
                x + half * u * 0.8,
                y - height * 0.2 + half * 0.2 * (1 - u * u) - (vary(8, 14) if i % 2 else vary(-4, 1)),
            )
            for i, u in enumerate(np.linspace(1, -1, 2 * max(2, points - 2) + 1))
        ]
        foliage.snow(
            canvas,
            [
                (x - half * 0.46, y - height * 0.48),
                corner(x, y - height - 2),
                (x + half * 0.46, y - height * 0.48),
                *edge,
            ],
        )


def conifer(canvas, x, y, width, height, color, snow=False):
    trunk(canvas, [(x, y), (x, y - height * 0.15), (x, y - height * 0.3)], width * 0.12, "#6a4a3a")
    tiers = int(3 + height / 110)
    for i in range(tiers):
        rise = i / tiers
        hem = y - height * (0.17 + 0.8 * rise)
        tall = height * (0.3 - 0.12 * rise)
        _tier(
            canvas,
            x + canvas.rng.uniform(-2, 2),
            hem,
            width / 2 * (1 - 0.88 * rise),
            tall,
            tone(color, -0.22 + 0.4 * rise),
            snow,
        )
    if snow:
        drift(canvas, x, y + 6, width * 0.42)


def conifers(seed, trees, color, snow=False):
    """Spruces from rows of (x, y, width, height), darker toward the back."""
    canvas = standing(seed, 2 * max(abs(x) + width / 2 for x, _, width, _ in trees))
    for x, y, width, height in trees:
        conifer(canvas, x, y, width, height, tone(color, y / 160), snow)
    return canvas


def pine(seed, height, lean, snow=False):
    """A bare red trunk with flat pads of needles."""
    size = height / 300
    canvas = standing(seed, 200 * size)
    bark = "#a0603e"
    line = [(0, 0), (-lean * 0.2, -height * 0.35), (lean * 0.7, -height * 0.7), (lean, -height)]
    spine = curve(line, 21)
    pads = []
    for index, reach, radius, light in (
        (9, 66, 48, -0.28),
        (11, -70, 54, -0.12),
        (14, 54, 56, -0.15),
        (16, -44, 54, 0.04),
        (20, 0, 58, 0.14),
    ):
        x, y = spine[index]
        end = (x + reach * size, y - 14 * size)
        limb(
            canvas,
            [(x, y + 18 * size), (x + reach * size * 0.6, y + 8 * size), end],
            [12 * size, 7 * size],
            bark,
        )
        radius *= size**0.7
        pads += [
            (end[0] + radius * 0.2, end[1] + 4, radius * 0.9, light - 0.25),
            (end[0] - radius * 0.1, end[1] - radius * 0.25, radius * 0.85, light),
        ]
    trunk(canvas, line, 27 * size, bark, 0.4)
    for i, pad in enumerate(pads):
        crown(canvas, [pad], PINE, 0.52, snow and i % 2 == 1)
    if snow:
        drift(canvas, 0, 8, 84 * size)
    return canvas


def junipers(snow=False):
    canvas = standing(1, 300)
    rows = [
        (-28, -78, 54, -0.05),
        (48, -64, 48, -0.25),
        (102, -24, 40, -0.35),
        (-96, -30, 46, -0.1),
        (36, -14, 46, -0.2),
        (-38, -12, 44, 0),
    ]
    crown(canvas, rows, "#2f7066", 0.7, snow)
    for x, y in ((-104, -14), (-50, 2), (-24, 4), (28, 0), (54, 2), (104, -10)):
        for dx, dy in ((0, 0), (7, 3)):
            canvas.part(ellipse(x + dx, y + dy, 3.6), "#8ca8e0", line=0.5)
    return canvas


def winterberry(snow=False):
    canvas = standing(2, 84)
    for angle in (-2.25, -0.9, -1.6):
        for x, y in boughs(canvas, (0, 2), angle, 34, 6.5, "#7a5648", 2):
            canvas.part(ellipse(x, y, 4.2), "#d4503e", line=0.5)
    if snow:
        drift(canvas, 0, 4, 58)
    return canvas


def peaks(snow=False):
    canvas = standing(3, 400)
    for x, y, width, height, light in (
        (98, -26, 190, 210, -0.2),
        (-22, -14, 270, 300, 0),
        (-116, 8, 150, 140, 0.04),
        (62, 16, 140, 104, -0.06),
    ):
        capped = snow or height > 250
        crag(canvas, x, y, width, height, tone(SLATE, light), "#f2f8ff" if capped else None)
    conifer(canvas, -30, 28, 62, 96, DARK_FIR, snow)
    conifer(canvas, 146, 16, 52, 78, DARK_FIR, snow)
    return canvas


def frozen_dinosaur():
    """A long-necked beast, rather surprised, in a block of ice."""
    canvas = standing(4, 280)
    crystal(canvas, 78, -6, 200, 70, 0.24, tone(ICE, -0.1))
    crystal(canvas, -88, -4, 140, 54, -0.3, ICE)
    hide = "#3f8e9c"
    beast = patch(tube(curve([(30, -60), (70, -52), (92, -76), (90, -100)]), [40, 18, 5]), hide)
    for x in (-24, -4, 28, 46):
        beast += patch(tube([(x, -56), (x - 2, -20)], [20, 17]), tone(hide, -0.2))
    for x, y in ((-12, -98), (10, -104), (32, -100), (52, -86)):
        beast += patch([(x - 10, y + 12), (x + 2, y - 12), (x + 11, y + 14)], "#c48ca0", 1, 3)
    beast += patch(ellipse(12, -66, 54, 34), hide) + patch(ellipse(6, -46, 38, 12), "#9cd4c4")
    for x, y, size in ((4, -84, 7), (26, -80, 9), (44, -68, 6), (16, -66, 5)):
        beast += patch(ellipse(x, y, size, size * 0.75), tone(hide, -0.3))
    beast += patch(tube(curve([(-22, -70), (-44, -100), (-42, -140)]), [36, 24, 22]), hide)
    beast += patch(ellipse(-54, -144, 29, 19), hide) + patch(ellipse(-50, -150, 8.5), "#ffffff")
    beast += patch(ellipse(-52, -150, 3.8), "#22384e") + patch(ellipse(-70, -136, 4.5, 4), "#22485e")
    glaze = patch([(66, -190), (130, -170), (130, 20), (74, 20)], "#4c9cd8", 0.35, 1)
    glaze += patch([(-110, 0), (-104, -150), (-88, -164), (-92, -40), (-60, 14)], "#ffffff", 0.4, 1)
    for crack in (
        [(70, -186), (66, -140), (76, -110), (74, 14)],
        [(66, -140), (40, -150), (28, -132)],
        [(-92, -40), (-66, -56), (-58, -84)],
    ):
        glaze += stroke([corner(*point) for point in crack], "#ffffff", 2, 0.75)
    for x, width in ((-70, 16), (-30, 6), (50, 10)):
        glaze += stroke([(x + 50, -190), (x - 40, 0)], "#ffffff", width, 0.22)
    block = [(-110, 0), (-104, -150), (-76, -192), (56, -186), (108, -146), (118, -6), (70, 14), (-60, 14)]
    canvas.part(block, "#a8e0f4", 9, line=1.2, detail=f'<g opacity=".8">{beast}</g>{glaze}', shade=0.4)
    foliage.snow_cap(canvas, 26, -180, 54, 20)
    foliage.snow_cap(canvas, -44, -190, 44, 18)
    for x, length, turn in ((-108, 58, -0.4), (112, 66, 0.3), (92, 38, -0.1)):
        crystal(canvas, x, 10, length, 24, turn, ICE)
    drift(canvas, -30, 14, 170)
    return canvas


DRAWINGS = {"snow_dino": frozen_dinosaur} | with_snow(
    {
        "el_1": partial(conifers, 5, [(0, 0, 160, 240)], SPRUCE),
        "el_2": partial(conifers, 6, [(0, 0, 230, 370)], DARK_FIR),
        "fir_tree": partial(
            conifers, 7, [(-8, -24, 200, 325), (98, -4, 156, 235), (-92, 12, 160, 215)], DARK_FIR
        ),
        "sosna_1": partial(pine, 8, 295, 12),
        "sosna_2": partial(pine, 9, 250, -56),
        "sosna_3": partial(pine, 10, 140, 14),
        "bush_06": junipers,
        "bush_07": winterberry,
        "mount_3": peaks,
        "bush_01_red": partial(shrub, 11, "#bc6444"),
        "bush_01_blue": partial(shrub, 12, "#4c86a8"),
        "bush_02_blue": partial(plumed_grass, 13, "#5c9cb4", "#cce8f4"),
        "stone_3": partial(pebbles, 14, "#8492ac", "#b8bc78"),
    }
)

TARGETS = [land_atlas("reach", DRAWINGS)]
