"""The old stones: portals, the altar, the statue and the stone circle."""

from functools import partial
from math import cos, pi, sin

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, GOLD, RED, TEAL, WHITE, blend, tone
from kit.materials import round_wall
from kit.shapes import corner, ellipse, leaf, patch, star, stroke, tube
from sprites.buildings.frames import DARKNESS, block, tusks, zigzag
from sprites.buildings.motion import flame, twinkles
from sprites.buildings.props import basket, crack, crystal, crystals, ivy, moss, rubble, spiral
from sprites.buildings.site import Site

OLD_STONE = "#aeb0c0"
OLD_SANDSTONE = "#c9b294"
SANDSTONE = "#ecc890"
PORTAL_COLORS = {
    "blue": "#3898ff",
    "green": "#2ce070",
    "violet": "#b45cff",
    "normal": "#ffb830",
    "gray": "#b4c0d4",
    "red": "#ff5044",
}

_EYE = (0, -68)  # The middle of a portal's ring.


def _vortex(canvas, color, phase):
    x, y = _EYE
    arms = ""
    for arm in range(3):
        start = (arm - phase) * 2 * pi / 3
        spine = [
            (x + 48 * t * cos(start + 3.6 * t), y + 54 * t * sin(start + 3.6 * t))
            for t in np.linspace(0.05, 1, 9)
        ]
        arms += patch(tube(spine, [4, 15, 9]), tone(color, 0.35)) + stroke(spine[:7], WHITE, 3, 0.85)
    canvas.part(ellipse(x, y, 40, 46), tone(color, -0.35), line=0, detail=arms, light=0, shade=0.4)
    canvas.glow(x, y, 30, WHITE, 0.9)


def portal(color, active=True, winter=False):
    """A ring of wedge stones. Until it is mended, two have fallen out and its eye is dark."""
    site = Site(110, 86, winter)
    stone = "#a8b0cc" if active else OLD_STONE
    rune = tone(color, 0.15) if active else blend(color, DARKNESS, 0.2)
    site.part(ellipse(0, 8, 72, 26), tone(stone, -0.3))
    site.part(ellipse(0, 1, 70, 24), tone(stone, 0.25), line=1)
    if active:
        _vortex(site, color, 0)
    else:
        dark = blend(color, DARKNESS, 0.72)
        scars = spiral(*_EYE, 34, blend(color, DARKNESS, 0.4), 5) + crack(14, -112, 70)
        site.part(ellipse(*_EYE, 42, 48), dark, detail=scars, light=0, shade=0.4)
    for i in range(9):
        if not active and i in (5, 6):
            continue
        middle = pi / 2 + (i + 0.5) * 2 * pi / 9

        def at(radius, turn):
            return (radius * cos(middle + turn), _EYE[1] + (radius + 6) * sin(middle + turn))

        outer = 68 + 4 * (i % 2 == 0)
        mark = patch(star(*at(54, 0), 10, 0.5, 4), rune, 1, 1)
        site.part(
            [at(40, -0.35), at(outer, -0.33), at(outer + 3, 0), at(outer, 0.33), at(40, 0.35)],
            stone,
            5,
            cast=3,
            detail=mark,
        )
    if active:
        crystal(site, 0, -126, 42, 0, color)
        site.glow(*_EYE, 84, color, 0.3)
    else:
        rubble(site, [(66, 16, 38), (36, 28, 26)], stone)
        crystal(site, 6, 24, 46, -1.2, rune)
        if not winter:
            ivy(site, [(-62, -14), (-68, -36), (-66, -60), (-68, -84)])
    site.verge((-66, 18))
    return site


def _swirl(phase):
    canvas = Canvas()
    _vortex(canvas, PORTAL_COLORS["green"], phase)
    return canvas


def altar(restored=True, winter=False):
    site = Site(112, 104, winter)
    stone = SANDSTONE if restored else OLD_SANDSTONE
    round_wall(site, 0, 8, 88, 14, tone(stone, -0.2))
    site.part(
        ellipse(0, -6, 88, 38), tone(stone, 0.15), detail="" if restored else crack(-30, 0, 32), shade=0.4
    )
    if not restored:
        site.part(
            [(-34, -20), (-36, -96), (-16, -118), (-4, -92), (10, -98), (18, -72), (34, -64), (34, -20)],
            stone,
            4,
            cast=4,
            detail=spiral(-6, -64, 20, tone(stone, -0.5)),
        )
        block(site, -36, 10, 24, 32, 16, stone)
        site.part([(-58, -42), (-46, -56), (16, -22), (6, -12), (8, 0)], tone(stone, 0.2), 4, cast=4)
        site.part(tube([(-66, -8), (-78, -44), (-72, -78), (-54, -104)], [16, 14, 10, 2]), tone(BONE, -0.2))
        site.part(tube([(22, 30), (50, 28), (76, 12)], [14, 11, 2]), tone(BONE, -0.2), cast=3)
        site.part(star(14, -92, 44, 0.7, 12), "#d8b048", 2, cast=4)
        site.part(ellipse(14, -92, 26), "#c4703c", detail=spiral(14, -92, 19, BONE) + crack(20, -118, 50))
        site.part(
            [(-34, -44), (-8, -32), (-10, -8), (-17, -16), (-23, -2), (-28, -16), (-36, -10)],
            "#b85a4c",
            2,
            cast=3,
        )
        rubble(site, [(32, 16, 28), (72, 8, 24), (-12, 28, 22)], stone)
        moss(site, (-22, -102, 26), (-52, 16, 32))
        site.verge((-78, 26), (86, 24))
        return site
    site.part([(-34, -20), (-30, -110), (30, -110), (34, -20)], stone, 6, cast=4)
    site.part(star(0, -122, 50, 0.7, 12), GOLD, 2, cast=4)
    site.part(ellipse(0, -122, 29), "#ff7a28", detail=spiral(0, -122, 21, BONE, 4))
    tusks(site, 0, -8, 66, 104, TEAL)
    for x in (-36, 28):
        block(site, x, 12, 24, 32, 12, stone)
    block(site, -8, -16, 104, 15, 30, stone)
    site.part(
        [(-20, -46), (18, -46), (12, -30), (12, 0), (-6, 10), (-24, 0), (-24, -30)],
        RED,
        2,
        cast=3,
        detail=patch(star(-6, -12, 10, 0.5, 4), GOLD, 1, 0),
    )
    site.part([corner(-25, -56), corner(23, -56), (14, -39), (-16, -39)], TEAL, cast=3)
    site.part(ellipse(-1, -56, 24, 8), tone(TEAL, -0.5))
    basket(site, -62, 30, 0.85)
    crystals(site, 62, 26, 32)
    return site


def _offering(phase):
    canvas = Canvas()
    flame(canvas, -1, -56, 54, phase, ("#9a48f0", "#e08cff", "#fff0ff"))
    twinkles(canvas, [(-36, -96), (36, -84), (22, -128)], phase)
    return canvas


def _idol_head(stone, awake):
    canvas = Canvas()
    for i in (-3, 3, -2, 2, -1, 1, 0) if awake else (2, -1, 0):
        feather = blend((GOLD, RED, TEAL, GOLD)[abs(i)], stone, 0 if awake else 0.45)
        canvas.part(leaf(0, -36, -pi / 2 + i * 0.42, 64, 22), feather, cast=2)
    for side in (-1, 1):
        canvas.part(ellipse(side * 35, -24, 8, 13), GOLD if awake else stone)
    ink = tone(stone, -0.75)
    face = stroke([(-13, -13), (0, -8 if awake else -14), (13, -13)], ink, 3.5)
    for side in (-1, 1):
        face += stroke([(side * 8, -33), (side * 16, -38 if awake else -30), (side * 24, -33)], ink, 3.5)
        face += patch(ellipse(side * 22, -22, 6, 4), RED, 0.45 * awake)
    canvas.part([(-33, -62), (33, -62), (33, 0), (-33, 0)], stone, 18, cast=4, detail=face)
    canvas.part([(-3, -38), (3, -38), (8, -20), (-8, -20)], stone, 3, line=0.9, cast=2)
    canvas.part(
        tube([(-29, -51), (0, -53), (29, -51)], [12]), TEAL if awake else blend(TEAL, stone, 0.5), cast=2
    )
    return canvas


def statue(restored=True, winter=False):
    """The first hearth-keeper, who holds out a bowl for the signal fire."""
    site = Site(114, 84, winter)
    stone = SANDSTONE if restored else OLD_SANDSTONE
    frieze = stroke(
        zigzag((i * 10 - 8, 8 + 8 * (i % 2)) for i in range(-5, 6)),
        TEAL if restored else blend(TEAL, stone, 0.5),
        3.5,
    )
    block(site, -8, 26, 112, 28, 36, tone(stone, -0.12), frieze)
    if restored:
        site.part([(-44, -8), (-34, -104), (38, -104), (48, -8)], stone, 20, cast=4)
        site.place(_idol_head(stone, True), 2, -104)
        for side in (-1, 1):
            site.part(
                tube([(2 + side * 36, -90), (2 + side * 44, -56), (2 + side * 18, -32)], [20, 17]),
                stone,
                cast=3,
            )
        site.part([corner(-26, -52), corner(30, -52), (19, -30), (-15, -30)], "#d9692f", cast=3)
        site.part(ellipse(2, -52, 28, 8), "#7a3020")
    else:
        stump = [(-44, -8), (-36, -92), (4, -88), (14, -70), (24, -76), (30, -52), (44, -46), (48, -8)]
        site.part(stump, stone, 7, cast=4, detail=crack(12, -70, 56))
        site.place(_idol_head(tone(stone, 0.15), False), -10, -76, 0.9, -0.3)
        site.part(tube([(-34, -74), (-42, -50), (-18, -30)], [20, 17]), stone, cast=3)
        site.part(tube([(22, 34), (52, 32), (66, 10)], [17, 20]), stone, cast=3)
        moss(site, (32, -50, 26), (-46, -4, 30))
        rubble(site, [(-32, 40, 26), (-4, 44, 16)], stone)
    site.verge((-66, 30))
    return site


def _statue_fire(phase):
    canvas = Canvas()
    flame(canvas, 2, -52, 50, phase)
    return canvas


def _menhir(site, x, y, width, height, color, detail="", snapped=False):
    top = (
        [(-0.46, -0.8), (-0.2, -1), (0, -0.78), (0.2, -0.88), (0.48, -0.6)]
        if snapped
        else [(-0.44, -0.88), (-0.16, -1), (0.36, -0.96)]
    )
    outline = [(x + u * width, y + v * height) for u, v in [(-0.5, 0), *top, (0.52, -0.02), (0.2, 0.06)]]
    side = patch(
        [
            (x + width * 0.24, y + 12),
            (x + width * 0.18, y - height),
            (x + width, y - height),
            (x + width, y + 12),
        ],
        tone(color, -0.4),
        0.6,
        0,
    )
    site.part(outline, color, 3 if snapped else 9, cast=4, detail=side + detail, shade=0.5)


def standing_stones(part, restored=True, winter=False):
    """One of the circle's four parts: a gate, a needle, a holed stone and a double gate."""
    site = Site(120 + part, 80, winter)
    stone = "#9fb0d0" if restored else OLD_STONE
    rune = "#8cfff0" if restored else "#14a0a8"
    uprights = {
        1: [(-34, 42, 112), (34, 42, 112)],
        2: [(-46, 34, 62), (46, 34, 76), (0, 56, 160)],
        3: [(0, 92, 136)],
        4: [(-50, 34, 96), (50, 34, 96), (0, 34, 100)],
    }[part]
    site.part(
        ellipse(0, 6, 78, 27),
        tone(stone, -0.1 if restored else -0.45),
        detail=stroke(ellipse(0, 6, 66, 20, 16)[:9], rune, 3.5),
        shade=0.4,
    )
    for i, (x, width, height) in enumerate(uprights):
        height *= 1 if restored else (0.82, 0.5, 0.62)[i]
        carving = spiral(
            x - width * 0.1, 8 - height * (0.3 if part == 3 else 0.5), min(18, width * 0.3), rune, 3.5
        )
        if part == 3 and restored:
            carving += patch(ellipse(-6, -84, 24), rune) + patch(ellipse(-6, -84, 18), "#24506c")
        _menhir(site, x, 8, width, height, stone, carving, snapped=not restored)
        if restored:
            site.glow(x - 4, 8 - height * 0.5, width * 0.7, rune, 0.3)
    if not restored:
        fallen = Canvas()
        _menhir(fallen, 0, 0, 34, 78, tone(stone, 0.25), spiral(-3, -40, 10, rune))
        site.place(fallen, -14 if part % 2 else 16, 22, 1, 1.35 if part % 2 else -1.4)
        rubble(site, [(-46 if part % 2 else 46, 30, 24)], stone)
        moss(site, (44 if part % 2 else -42, -2, 28), (uprights[0][0] - 4, 4, 26))
    elif part in (1, 4):
        y = 16 - uprights[0][2]
        block(
            site,
            -5,
            y,
            116 if part == 1 else 140,
            26,
            16,
            stone,
            stroke(zigzag((i * 11 - 5, y - 9 - 9 * (i % 2)) for i in range(-4, 5)), rune, 3),
        )
    site.verge((-70, 18), (70, 20))
    return site


def register(atlas):
    for name, color in PORTAL_COLORS.items():
        for suffix, active in (("", True), ("_disabled", False)):
            draw = partial(portal, color, active)
            if name == "green":
                atlas.add_seasons(f"portal_green{suffix}", draw)
            else:
                atlas.add(f"portal_{name}{suffix}", draw, tappable=True)
    atlas.animation("portal_green_work", _swirl, 8, 12, ring=None)
    atlas.add_seasons("altar_broken", partial(altar, False))
    atlas.add_seasons("altar_normal", altar)
    atlas.animation("altar_normal_work", _offering, 8, 12)
    atlas.add_seasons("statue_broken", partial(statue, False))
    atlas.add_seasons("statue", statue)
    atlas.animation("statue_signal", _statue_fire, 8, 12)
    for part in range(1, 5):
        atlas.add_seasons(f"stonehenge_part_{part}_broken", partial(standing_stones, part, False))
        atlas.add_seasons(f"stonehenge_part_{part}_norm", partial(standing_stones, part))
