"""Fires to put out and fires to light, and the puff in which a beast vanishes."""

from functools import partial
from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, ORANGE, RED, STONE, STRAW, TEAL, WOOD, tone
from kit.materials import log, pole, round_wall
from kit.render import TAPPABLE_RING
from kit.shapes import corner, ellipse, leaf, patch, star, stroke, tube
from sprites.obstacles.props import (
    bone,
    flame,
    grounded,
    lashing,
    pebbles,
    pot,
    smoke,
    stone_ring,
    with_snow,
    zigzag,
)

CHAR = "#4f3530"
VERGE = -52  # Where things stand that must leave the road free.
_BLAZES = ((-38, -6, 50, 76, 0.3), (38, -4, 52, 84, 0.65), (0, 2, 78, 124, 0))


def wildfire():
    canvas = Canvas(1)
    embers = patch(ellipse(0, 4, 54, 24, jitter=0.2, rng=canvas.rng), "#e5451f")
    canvas.part(ellipse(0, 4, 74, 36, 14, jitter=0.1, rng=canvas.rng), CHAR, detail=embers)
    for spine in (
        [(0, 0), (-5, -44), (3, -88)],
        [(-20, 0), (-36, -22), (-42, -48)],
        [(20, 0), (38, -24), (42, -52)],
    ):
        canvas.part(tube(spine, [18, 12, 6]), CHAR)
    for start, end in (((-52, 20), (10, 8)), ((54, 20), (-6, 16))):
        cracks = zigzag(min(start[0], end[0]) + 6, max(start[0], end[0]), 17, ORANGE, 3, 9)
        canvas.part(tube([start, end], [19]), CHAR, 8, cast=3, detail=cracks)
    for x, y, width, height, lag in _BLAZES:
        flame(canvas, x, y - 2, width * 0.8, height * 0.72, lag)
    return canvas


def wildfire_flames(phase):
    canvas = Canvas()
    canvas.glow(0, -34, 88, ORANGE, 0.4 + 0.08 * sin(2 * pi * phase))
    smoke(canvas, 4, -100, 56, phase, "#5a4c58")
    for x, y, width, height, lag in _BLAZES:
        flame(canvas, x, y, width, height, (phase + lag) % 1)
    return canvas


def _loose_firewood(canvas):
    canvas.shadow(2, 12, 54, 20)
    log(canvas, (38, 16), (-14, -2), 10)
    log(canvas, (-38, 22), (14, 4), 10, tone(WOOD, 0.15))


def _hearth(wood_color):
    canvas = grounded(2, 100, VERGE + 8)
    far, near = stone_ring(0, VERGE + 6, 44, 10, 25)
    canvas.part(ellipse(0, VERGE + 6, 44, 22), CHAR)
    pebbles(canvas, far)
    for angle in (-2.3, -0.85, -1.9, -1.25, -1.57):
        canvas.part(leaf(0, VERGE + 10, angle, 44, 18), STRAW, line=1)
    for x, y in ((-32, 4), (32, 4), (-14, 14), (16, 14)):
        pole(canvas, (x, VERGE + y), (-x * 0.3, VERGE - 58), 12, wood_color)
    lashing(canvas, 0, VERGE - 42, 20, RED)
    pebbles(canvas, near)
    return canvas


def bonfire():
    canvas = _hearth(WOOD)
    _loose_firewood(canvas)
    return canvas


def burning_bonfire(phase):
    canvas = _hearth(DARK_WOOD)
    canvas.glow(0, VERGE - 26, 84, GOLD, 0.5 + 0.08 * sin(2 * pi * phase))
    flame(canvas, 0, VERGE + 4, 64, 104, phase)
    return canvas


def signal_fire():
    """A fire bowl on a cairn."""
    canvas = grounded(3, 96, VERGE + 8)
    round_wall(canvas, 0, VERGE + 2, 40, 78, "#d8c4a2", 25, stone_rows=2)
    for x in (-24, 24, -9, 10):
        pole(canvas, (x * 0.6, VERGE - 90), (x * 1.1, VERGE - 122 + abs(x) * 0.3), 11, WOOD)
    bowl = [
        corner(-44, VERGE - 100),
        (0, VERGE - 94),
        corner(44, VERGE - 100),
        (30, VERGE - 70),
        (0, VERGE - 61),
        (-30, VERGE - 70),
    ]
    canvas.part(bowl, RED, cast=5, detail=zigzag(-44, 44, VERGE - 80, BONE))
    canvas.part(tube([(-44, VERGE - 101), (0, VERGE - 94), (44, VERGE - 101)], [8]), GOLD)
    return canvas


def signal_fuel():
    """What lies on the road until the signal is lit."""
    canvas = Canvas(4)
    _loose_firewood(canvas)
    return canvas


def signal_flames(phase):
    canvas = Canvas()
    canvas.glow(0, VERGE - 126, 70, GOLD, 0.5)
    smoke(canvas, 2, VERGE - 164, 46, phase)
    flame(canvas, 0, VERGE - 102, 68, 86, phase)
    return canvas


def barbecue(roasting=False):
    canvas = grounded(5, 130, VERGE + 8)
    far, near = stone_ring(0, VERGE + 6, 42, 10, 22)
    coals = "".join(
        patch(ellipse(x, VERGE + 6 + x % 5, 7, 5), ORANGE if roasting else STONE) for x in range(-24, 25, 12)
    )
    canvas.part(ellipse(0, VERGE + 6, 42, 21), CHAR, detail=coals)
    pebbles(canvas, far + near)
    for x in (-62, 62):
        lean = 0 if roasting else x * 0.2
        pole(canvas, (x + lean * 0.7, VERGE - 44), (x + lean + 12, VERGE - 68), 7, DARK_WOOD)
        pole(canvas, (x, VERGE + 10), (x + lean - 4, VERGE - 70), 10, DARK_WOOD)
    if roasting:
        pole(canvas, (-76, VERGE - 54), (78, VERGE - 54), 7)
        pole(canvas, (78, VERGE - 54), (82, VERGE - 34), 7)
        _joint(canvas, 0, VERGE - 54, "#b8501f")
    else:
        canvas.shadow(2, 14, 66, 22)
        pole(canvas, (-70, VERGE - 52), (-44, 16), 7)
        canvas.part(leaf(-58, 14, 0, 126, 40), "#3d9c3c")
        _joint(canvas, 2, -4, "#f0706a")
        pot(canvas, 66, 0, 0.9, TEAL)
    return canvas


def _joint(canvas, x, y, color):
    bone(canvas, (x - 46, y), (x + 46, y), 10)
    marks = "".join(
        stroke([(x + u + 5, y - 12), (x + u, y), (x + u + 3, y + 12)], tone(color, -0.5), 3)
        for u in (-18, -3, 12)
    )
    marks += patch(ellipse(x - 8, y - 15, 16, 3.5), "#ffe0c0", 0.8)
    canvas.part(
        [(x - 33, y - 16), (x, y - 24), (x + 33, y - 16), (x + 33, y + 16), (x, y + 23), (x - 33, y + 16)],
        color,
        cast=3,
        detail=marks,
    )


def barbecue_flames(phase):
    canvas = Canvas()
    smoke(canvas, 0, VERGE - 78, 56, phase)
    for x, height, lag in ((-19, 34, 0.3), (19, 36, 0.7), (0, 46, 0)):
        flame(canvas, x, VERGE + 6, 30, height, (phase + lag) % 1)
    return canvas


def dust_puff(phase):
    """A boiling cloud with stars flying out of it."""
    canvas = Canvas()
    for reach, count, size, color, spin in ((46, 9, 21, "#e6cfae", 1), (23, 5, 25, "#fdf2dc", -1)):
        for i in range(count):
            angle = 2 * pi * (i + spin * phase) / count
            radius = size * (1 + 0.2 * sin(2 * pi * phase * 2 + angle * 3))
            canvas.part(
                ellipse(reach * cos(angle), -44 + reach * 0.75 * sin(angle), radius),
                color,
                line=0.9,
                shade=0.6,
            )
    canvas.part(ellipse(-2, -48, 22 + 3 * sin(2 * pi * phase)), "#fffaf0", line=0, shade=0.3)
    for i in range(4):
        age, angle = (phase + i / 4) % 1, (-2.6, -0.4, -1.9, -1.1)[i]
        reach = 38 + 36 * age
        canvas.part(
            star(reach * cos(angle), -44 + reach * sin(angle), 2 + 10 * sin(pi * age)), GOLD, 1, line=1
        )
    return canvas


def add_sprites(atlas):
    atlas.add("obst_fire", wildfire, tappable=True)
    atlas.animation("obst_fire_idle", wildfire_flames, 8, 12)
    with_snow(atlas, "obst_bonfire", bonfire, tappable=True)
    atlas.animation("obst_bonfire_burn", burning_bonfire, 8, 12)
    with_snow(atlas, "obst_signalfire", signal_fire, tappable=True)
    atlas.add("obst_signalfire_rest", signal_fuel, ring=TAPPABLE_RING)
    atlas.animation("obst_signalfire_work", signal_flames, 8, 12)
    with_snow(atlas, "obst_bbq", barbecue, tappable=True)
    atlas.add("obst_bbq2", partial(barbecue, roasting=True))
    atlas.animation("obst_bbq2_work", barbecue_flames, 8, 12)
    atlas.animation("disappearence", dust_puff, 8, 14)
