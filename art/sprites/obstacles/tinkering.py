"""The Glowing Deep's obstacles: the tinkerers' contraptions, and what they have dug up."""

from functools import partial
from math import cos, pi, sin

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, LEAF, LIME, ORANGE, RED, TEAL, WHITE, WOOD, tone
from kit.materials import pole
from kit.shapes import corner, ellipse, moved, patch, stroke, tube
from sprites.obstacles import piles
from sprites.obstacles.props import (
    HOLLOW,
    PLANK,
    SANDSTONE,
    ball,
    block,
    bone,
    crystal,
    drum_shape,
    grounded,
    jagged,
    lashing,
    pebbles,
    plank,
    sparkle,
    spiral,
    tusk,
    veined_leaf,
    zigzag,
)

SLATE = "#8f9bb8"
COPPER = "#e58a3a"
GLIMMER = "#7dfff0"


def wires():
    """A reel of vine cable, run out in loops."""
    canvas = grounded(1, 136, 4)
    canvas.part(ellipse(24, -50, 25, 42), DARK_WOOD)
    for i, x in enumerate((20, 10, 0, -10, -20)):
        canvas.part(ellipse(x, -45 - x * 0.2, 19, 32), (LIME, LEAF)[i % 2], line=1.1)
    hub = patch(ellipse(-31, -38, 7, 11), HOLLOW) + "".join(
        stroke([(x, -84), (x, 6)], DARK_WOOD, 1.4) for x in (-42, -18)
    )
    canvas.part(ellipse(-30, -38, 25, 43), PLANK, cast=3, detail=hub)
    cables = (
        (LIME, [(8, -14), (30, 8), (58, 6), (58, -14), (38, -10), (36, 18), (60, 26), (72, 12)]),
        (TEAL, [(24, 14), (0, 28), (-22, 20), (-12, 6), (-2, 18), (-34, 30), (-62, 16), (-66, -10)]),
    )
    for color, points in cables:
        line = (
            stroke(points, tone(color, -0.8), 12)
            + stroke(points, color, 9)
            + stroke(moved(points, -1, -2), tone(color, 0.7), 2.4)
        )
        canvas.mark(line, points)
        ball(canvas, *points[-1], 9, COPPER)
        sparkle(canvas, points[-1][0], points[-1][1] - 15, 14, "#fff58a")
    veined_leaf(canvas, 4, -76, -1.2, 26, 14, LIME)
    return canvas


def lever():
    canvas = grounded(2, 116, 6)
    notches = "".join(
        stroke([a, b], BONE, 3)
        for a, b in zip(ellipse(0, -22, 27, points=10), ellipse(0, -22, 37, points=10))
    )
    canvas.part(ellipse(0, -22, 40), COPPER, detail=notches)
    pole(canvas, (0, -22), (-34, -94), 13)
    ball(canvas, -36, -98, 17, RED)
    block(canvas, -5, 22, 96, 34, SLATE, 14, zigzag(-14, 6, 5, GLIMMER, 7, 6, 3.4))
    ball(canvas, 0, -27, 10, GOLD)
    ball(canvas, -34, 5, 9, RED)
    ball(canvas, 26, 5, 9, LIME)
    return canvas


_FIREFLIES = ((-14, -88), (12, -96), (16, -72), (-6, -68))


def lamp():
    """A globe of fireflies in a wooden socket."""
    canvas = grounded(3, 100, 4)
    drum_shape(canvas, 0, 8, 42, 12, SLATE, tone(SLATE, 0.4))
    light = patch(ellipse(0, -80, 27), "#fffbd0", 0.9) + stroke(
        [(-28, -84), (-24, -100), (-12, -110)], WHITE, 4.5
    )
    for x, y in _FIREFLIES:
        light += patch(ellipse(x, y, 5, 4), ORANGE) + patch(ellipse(x + 5, y - 2, 3), HOLLOW)
        light += patch(ellipse(x, y - 6, 2.6, 4), "#8fdcf0")
    globe = [
        corner(-17, -30),
        (-22, -48),
        (-39, -78),
        (-30, -108),
        (0, -121),
        (30, -108),
        (39, -78),
        (22, -48),
        corner(17, -30),
    ]
    canvas.part(globe, "#ffe24a", detail=light, shade=0.5)
    for y in (-8, -19, -30):
        canvas.part(tube([(-18, y), (0, y + 4), (18, y - 2)], [13]), COPPER, cast=2)
    canvas.glow(0, -80, 68, "#fff58a", 0.35)
    return canvas


def lamp_fireflies(phase):
    canvas = Canvas()
    for i in range(4):
        angle = 2 * pi * (phase + i / 4)
        x, y = 48 * cos(angle), -82 + 24 * sin(angle) + 12 * sin(2 * angle + i)
        canvas.glow(x, y, 12, "#eaff7a", 0.9)
        sparkle(canvas, x, y, 5)
    return canvas


def _cog(canvas, x, y, radius, teeth, color):
    outline = [
        (x + radius * reach * cos(angle), y + radius * reach * sin(angle))
        for i in range(teeth)
        for step, reach in ((0, 0.76), (0.14, 1), (0.46, 1), (0.6, 0.76))
        for angle in [(i + step) * 2 * pi / teeth]
    ]
    groove = ellipse(x, y, radius * 0.52)
    canvas.part(moved(outline, 8, -4), tone(color, -0.5), 3, cast=3, light=0)
    canvas.part(outline, color, 3, detail=stroke(groove + groove[:1], tone(color, -0.4), 3), shade=0.6)
    canvas.part(ellipse(x, y, radius * 0.28), WOOD, detail=patch(ellipse(x, y, radius * 0.12), HOLLOW))


def cogs():
    canvas = grounded(4, 130, 4)
    _cog(canvas, -14, -42, 56, 9, "#b4c0d4")
    _cog(canvas, 40, -6, 31, 7, COPPER)
    pebbles(canvas, [(-46, 18, 28), (-18, 22, 22)], SLATE)
    return canvas


def glyph_stone():
    canvas = grounded(5, 110, 6)
    glyphs = spiral(-16, -92, 14, GLIMMER, 3.4) + zigzag(-30, 26, -20, GLIMMER, 5, 8, 3.4)
    for line in (
        jagged([(8, -80), (17, -102), (27, -80), (8, -80)]),
        [(-28, -54), (-14, -64), corner(0, -54), (-14, -45), (-28, -54)],
        [(19, -66), (19, -40)],
        [(10, -64), (19, -53), (28, -64)],
        [(-14, -55), (-14, -54)],
    ):
        glyphs += stroke(line, GLIMMER, 3.6)
    outline = [(-42, 10), (-46, -92), (-24, -126), (20, -128), (42, -98), (40, 12)]
    canvas.part(moved(outline, 11, -5), "#3c4470", 12, light=0)
    canvas.part(outline, "#5c6aa0", 12, detail=glyphs, shade=0.4)
    crystal(canvas, 46, 14, 36, TEAL, 0.4)
    pebbles(canvas, [(-40, 20, 30), (-12, 22, 20), (34, 22, 24)], SLATE)
    canvas.glow(-2, -64, 56, GLIMMER, 0.22)
    return canvas


def buried_find():
    """The golden shell, half dug out."""
    canvas = grounded(6, 128, 6)
    canvas.part(ellipse(0, 0, 58, 28), "#6f4a2a")
    pole(canvas, (36, -4), (56, -84), 8)
    canvas.part(tube([(28, -82), (54, -86), (78, -68)], [4, 14, 4]), SLATE, cast=2)
    canvas.place(piles.trouvaille(), -8, -6, 0.9, -0.45)
    canvas.part(
        [corner(-66, 12), (-44, -12), (-14, -6), (18, -14), (46, -8), corner(66, 12), (30, 30), (-30, 30)],
        "#b47a42",
        cast=2,
    )
    pebbles(canvas, [(-36, 18, 20), (8, 24, 16), (40, 18, 22)], SANDSTONE)
    return canvas


def skeleton():
    canvas = grounded(7, 210, 4)
    back = [(-28, -66), (0, -90), (36, -90), (68, -62), (90, -24), (108, -12), (122, -34)]
    for x, y in ((4, -88), (26, -90), (48, -78)):
        canvas.part(tube([(x, y), (x + 20, y + 26), (x + 16, y + 66)], [10, 9, 4]), tone(SANDSTONE, -0.2))
    canvas.part(tube(back, [15, 17, 12, 4]), BONE)
    for i, (x, y) in enumerate(
        [(-14, -80), (2, -91), (20, -94), (38, -89), (55, -77), (69, -61), (80, -43), (92, -24)]
    ):
        spike = moved([(-7, 7), (-6, -8), (0, -21), (6, -8), (7, 7)], x, y, 1 - i * 0.05, -0.6 + i * 0.24)
        canvas.part(spike, BONE, 3, line=1.2)
    for x, y, drop in ((54, -72, 70), (36, -84, 92), (16, -88, 100), (-4, -84, 92)):
        tusk(canvas, [(x, y), (x - 12, y + drop * 0.35), (x - 11, y + drop * 0.72), (x + 2, y + drop)], 12)
    bone(canvas, (44, 26), (88, 12), 11)
    _tyrant_skull(canvas)
    return canvas


def _tyrant_skull(canvas):
    canvas.part([(-102, -22), (-26, -40), (-24, 4), (-96, 12)], HOLLOW, 6, light=0)
    for x in range(-98, -44, 13):
        canvas.part([(x - 5, 14), (x, -3), (x + 5, 14)], WHITE, 1, line=1)
        canvas.part([(x - 10, -28), (x - 4, -8), (x + 1, -28)], WHITE, 1, line=1)
    canvas.part(
        [(-106, 10), (-50, 8), (-30, -22), (-14, -18), (-24, 20), (-98, 25)], tone(BONE, -0.1), 9, cast=3
    )
    holes = patch(ellipse(-44, -58, 11, 13, turn=0.4), HOLLOW) + patch(ellipse(-102, -47, 5, 3.6), HOLLOW)
    holes += patch([(-86, -40), (-66, -54), (-63, -36)], "#8a6a58", 1, 4)
    cranium = [
        (-114, -24),
        (-115, -54),
        (-74, -68),
        (-52, -86),
        (-22, -78),
        (-12, -44),
        (-24, -20),
        (-60, -24),
    ]
    canvas.part(cranium, BONE, 13, cast=4, detail=holes, shade=0.7)


def _horn(canvas, x, y, turn, color):
    horn = Canvas()
    spine = [(-42, 26), (-44, 6), (-26, -2), (0, -4), (22, -12), (38, -22)]
    sides = tube(spine, [7, 13, 19, 28, 44, 62])
    bands = stroke([(-12, -30), (-8, 20)], RED, 7) + stroke([(8, -36), (18, 16)], TEAL, 7)
    horn.part([*sides[:5], corner(*sides[5]), corner(*sides[9]), *sides[10:]], color, cast=4, detail=bands)
    horn.part(
        ellipse(39, -23, 15, 33, turn=-0.55),
        COPPER,
        detail=patch(ellipse(40, -23, 9.5, 26, turn=-0.55), HOLLOW),
    )
    canvas.place(horn, x, y, 1, turn)


def echo_horn(stage):
    """The echo horn: in pieces (1), on its feet (2), mounted (3) and sounding (4)."""
    canvas = grounded(8, 120, -46)
    block(canvas, -6, -38, 96, 20, SLATE, 20, zigzag(-46, 36, -48, GLIMMER if stage == 4 else HOLLOW, 3))
    if stage == 1:
        plank(canvas, (-26, -66), (-34, -104), 13, WOOD, splintered=True)
        plank(canvas, (22, -66), (34, -92), 13, WOOD, splintered=True)
    else:
        pole(canvas, (-26, -92), (26, -92), 8, PLANK)
        for x in (-32, 32):
            pole(canvas, (x, -66), (-x * 0.3, -146), 11)
        lashing(canvas, 0, -126, 22)
    if stage >= 3:
        _horn(canvas, 0, -150, -0.1 if stage == 4 else 0.4, BONE)
    if stage == 4:
        _cog(canvas, -36, -84, 24, 7, COPPER)
        crystal(canvas, 34, -62, 40, TEAL, 0.2)
        return canvas
    canvas.shadow(2, 12, 66, 24)
    if stage == 1:
        plank(canvas, (-66, -14), (30, 28), 14)
    if stage <= 2:
        _horn(canvas, 14, 2, 0.2, SANDSTONE if stage == 1 else BONE)
    else:
        crystal(canvas, 22, 18, 46, TEAL, 0.5)
    _cog(canvas, -40 if stage < 3 else -18, 4, 24, 7, COPPER)
    return canvas


def echoes(phase):
    canvas = Canvas()
    for i in range(3):
        age = (phase + i / 3) % 1
        arc = [
            (26 + (30 + 50 * age) * cos(a), -170 + (30 + 50 * age) * sin(a)) for a in np.linspace(-1.2, 0, 5)
        ]
        canvas.air(stroke(arc, GLIMMER, 6 - 2 * age, sin(pi * age) ** 0.6), arc)
    return canvas


def add_sprites(atlas):
    waiting = {
        "obst_wires": wires,
        "obst_switch": lever,
        "obst_bulb": lamp,
        "obst_sprocket": cogs,
        "obst_hieratic": glyph_stone,
        "obst_trouvaille": buried_find,
        "obst_trex2": skeleton,
        "obst_repeater": partial(echo_horn, 1),
        "obst_repeater_2": partial(echo_horn, 2),
        "obst_repeater_3": partial(echo_horn, 3),
    }
    for name, draw in waiting.items():
        atlas.add(name, draw, tappable=True)
    atlas.animation("obst_bulb_idle", lamp_fireflies, 10, 7)
    atlas.add("obst_repeater_4", partial(echo_horn, 4))
    atlas.animation("obst_repeater_4_work", echoes, 8, 8)
