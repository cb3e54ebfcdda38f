"""Living obstacles: lianas, the snapping fern, and the water lily with what lurks under it."""

from functools import partial
from math import cos, pi, sin

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, DEEP_LEAF, GOLD, LEAF, LIME, RED, VIOLET, WATER, WHITE, tone
from kit.shapes import corner, ellipse, leaf, moved, patch, stroke, tube
from sprites.obstacles.props import HOLLOW, flower, grounded, veined_leaf, with_snow

PINK = "#ff7fb0"
KRAKEN = "#b04fd0"


def _trunk(canvas, x, y, height):
    """A twisted stem that lianas hang from."""
    for twist, color in ((1, "#7a4c2c"), (-1, "#98622f")):
        spine = [
            (x + twist * u, y - height * v) for u, v in ((11, 0), (2, 0.2), (-6, 0.45), (4, 0.75), (-3, 1))
        ]
        canvas.part(tube(spine, [21, 16, 13]), color, cast=3)
    for angle, color in ((-3.3, DEEP_LEAF), (0.2, DEEP_LEAF), (-2.5, LEAF), (-0.7, LEAF), (-1.6, LIME)):
        veined_leaf(canvas, x, y - height, angle, 36, 22, color)


def _vine(canvas, spine, color, width=10):
    canvas.part(tube(spine, [width, width * 0.85]), color, line=1.2, cast=3, shade=0.3)
    for x, y in spine[1:-1]:
        veined_leaf(canvas, x, y, canvas.rng.uniform(0, 2 * pi), 23, 14, tone(color, 0.3))


def liana_front(side):
    canvas = Canvas(3)
    _trunk(canvas, -side * 62, 42, 84)
    return canvas


def liana(side, cut=False):
    """Vines strung between two stems, the far one toward `side` (-1 is left)."""
    canvas = Canvas(2)
    far, near = np.array([side * 62, -40]), np.array([-side * 62, 42])
    for x, y in (far, near):
        canvas.shadow(x + 5, y + 2, 32, 15)
    _trunk(canvas, *far, 100)
    if cut:
        for rise, color in ((88, LEAF), (56, LIME)):
            _vine(canvas, [far + [-side * u, v - rise] for u, v in ((0, 0), (16, 12), (19, 36))], color, 8)
        for x, y, angle in ((-20, 10, 0.3), (14, -12, 2.8), (10, 20, -0.3)):
            veined_leaf(canvas, x, y, angle, 18, 9, LEAF)
    else:
        canvas.shadow(0, 6, 70, 32)
        strands = (
            (92, 20, 8, DEEP_LEAF),
            (16, 72, 10, DEEP_LEAF),
            (14, 8, 4, LEAF),
            (56, 42, 16, LIME),
            (94, 78, 14, LEAF),
        )
        for start, end, sag, color in strands:
            a, b = far - [0, start], near - [0, end]
            _vine(canvas, [a + (b - a) * t + [0, sag * sin(pi * t)] for t in np.linspace(0, 1, 6)], color)
        for x, y in ((side * 22, -86), (-side * 8, -30), (side * 32, -30)):
            flower(canvas, x, y, 13, PINK)
    canvas.place(liana_front(side))
    return canvas


def _frond(canvas, x, y, angle, length, color, droop=0.3):
    def at(t):
        return (x + cos(angle) * length * t, y + sin(angle) * length * t + droop * length * t * t)

    for t in np.linspace(0.92, 0.2, 7):
        (u, v), (next_u, next_v) = at(t), at(t + 0.05)
        heading = np.arctan2(next_v - v, next_u - u)
        for turn in (-0.95, 0.95):
            canvas.part(
                leaf(u, v, heading + turn, 9 + 21 * sin(pi * t * 0.95), 11), color, line=0.9, shade=0.3
            )
    canvas.part(tube([at(t) for t in np.linspace(0, 1, 5)], [5, 2]), tone(color, 0.5), line=0.7)


def _snapper(canvas, x, y, size, flip=False):
    """A toothy bud, gaping to the right."""
    head = Canvas()
    head.part(ellipse(2, 0, 22, 19), HOLLOW, light=0)
    for jaw in (1, -1):
        for u in (4, 14, 24):
            head.part(
                [(u - 5, jaw * (u * 0.5 + 3)), (u + 5, jaw * (u * 0.5 + 7)), (u + 2, jaw * (u * 0.5 - 6))],
                BONE,
                1,
                line=0.7,
            )
        spots = "".join(patch(ellipse(u, jaw * v, 3.6), GOLD) for u, v in ((-13, 12), (0, 20), (14, 21)))
        outline = [
            corner(-24, 0),
            (-18, jaw * 19),
            (6, jaw * 28),
            corner(33, jaw * 19),
            (10, jaw * 9),
            (-8, jaw * 1),
        ]
        head.part(outline, RED, detail=spots)
    canvas.place(head, x, y, size, 0.2 if flip else -0.2, flip)


def fern():
    canvas = grounded(4, 150, 4)
    for angle, length in ((-1.57, 140), (-2.1, 118), (-1.04, 118)):
        _frond(canvas, 0, 8, angle, length, "#17907c", 0.15)
    for side, x, y, size in ((-1, -42, -62, 0.95), (1, 34, -88, 1.1)):
        canvas.part(
            tube([(0, 10), (side * 16, -24), (side * 2, y + 22), (x - side * 14, y)], [13, 9]), LIME, cast=3
        )
        _snapper(canvas, x, y, size, side < 0)
    for angle in (-2.6, -0.54, -3.15, 0.01):
        _frond(canvas, 0, 10, angle, 76, "#35b86a")
    return canvas


def opened_fern():
    """Fronds bowed away from the road, buds shut and in bloom."""
    canvas = Canvas(4)
    for side in (-1, 1):
        x = side * 54
        canvas.shadow(x + side * 14, -36, 38, 15)
        for tilt, length, color in ((0.15, 66, "#17907c"), (0.7, 62, "#17907c"), (1.25, 50, "#35b86a")):
            _frond(canvas, x, -40, -pi / 2 + side * tilt, length, color, 0.2)
        flower(canvas, x + side * 4, -52, 14, RED)
    return canvas


def _lily_pad(canvas, x, y, radius, color):
    rim = [(x + radius * cos(a), y + radius * 0.56 * sin(a)) for a in np.linspace(0.95, 2 * pi + 0.6, 13)]
    veins = "".join(stroke([(x, y), point], tone(color, 0.5), 1.8, 0.8) for point in rim[1:-1])
    outline = [corner(x + radius * 0.2, y + radius * 0.12), corner(*rim[0]), *rim[1:-1], corner(*rim[-1])]
    canvas.part(moved(outline, 0, 5), tone(color, -0.45), shade=0, light=0)
    canvas.part(outline, color, line=0.8, detail=veins, shade=0.5)


def waterlily(kraken=False):
    canvas = Canvas(5)
    ripples = "".join(
        stroke([(x - 14, y), (x, y + 3), (x + 14, y)], WHITE, 2.2, 0.7)
        for x, y in ((-42, 30), (48, 22), (0, 40))
    )
    canvas.part(
        ellipse(0, 4, 84, 47, jitter=0.05, rng=canvas.rng),
        tone(WATER, -0.3 * kraken),
        detail=ripples,
        shade=0.4,
    )
    if kraken:
        _kraken_head(canvas)
        _lily_pad(canvas, 0, -58, 44, LEAF)
        _lotus(canvas, -2, -62, 0.62)
    else:
        _lily_pad(canvas, 48, -20, 28, DEEP_LEAF)
        _lily_pad(canvas, -6, 0, 62, LEAF)
        _lotus(canvas, -6, -2, 1.15)
    return canvas


def _lotus(canvas, x, y, size):
    for tilts, length, color in (
        ((-1.4, 1.4, -0.8, 0.8, -0.27, 0.27), 46, PINK),
        ((-1.05, 1.05, -0.5, 0.5, 0), 33, "#ffc4dc"),
    ):
        for tilt in tilts:
            canvas.part(leaf(x, y, tilt - pi / 2, length * size, 22 * size), color, line=1, shade=0.5)
        if color == PINK:
            canvas.part(ellipse(x, y - 29 * size, 13 * size, 9 * size), GOLD, line=1)


def _kraken_head(canvas):
    canvas.part(ellipse(0, 16, 50, 15), "#d9f7ff", line=0, shade=0)
    canvas.part(
        [corner(-38, 16), (-43, -22), (-24, -56), (24, -56), (43, -22), corner(38, 16), (0, 24)], KRAKEN
    )
    for side in (-1, 1):
        pupil = patch(ellipse(side * 14, -7, 5, 7), HOLLOW) + patch(ellipse(side * 14 - 2, -10, 2), WHITE)
        canvas.part(ellipse(side * 17, -9, 12, 13), "#fff3a8", line=1.2, detail=pupil, shade=0.3)
        canvas.mark(stroke([(side * 30, -25), (side * 5, -16)], tone(KRAKEN, -0.7), 6))


def tentacles(phase):
    canvas = Canvas()
    for side, x, y, length, lag in (
        (-1, -62, 6, 13, 0),
        (1, 62, 4, 14, 0.4),
        (-1, -34, 34, 8, 0.65),
        (1, 36, 34, 8, 0.2),
    ):
        spine, heading = [(x, y)], -pi / 2
        for i in range(7):
            heading += side * (0.05 + 0.016 * i * i) + 0.24 * sin(2 * pi * (phase + lag) - i * 0.8)
            spine.append(
                (spine[-1][0] + cos(heading) * length * (1 - i * 0.06), spine[-1][1] + sin(heading) * length)
            )
        suckers = "".join(patch(ellipse(u + side * 3, v, 3.2), "#ffc4dc") for u, v in spine[1:6])
        canvas.part(ellipse(x, y + 5, 17, 7), "#d9f7ff", line=0, shade=0)
        canvas.part(
            tube(spine, [length * 1.1 + 6, length + 2, 5]), tone(VIOLET, 0.1), detail=suckers, line=1.8
        )
    return canvas


def add_sprites(atlas):
    for side, name in ((-1, "obst_liana_left"), (1, "obst_liana_right")):
        with_snow(atlas, name, partial(liana, side), tappable=True)
        with_snow(atlas, f"{name}_broken", partial(liana, side, cut=True))
        with_snow(atlas, f"{name}_broken_front", partial(liana_front, side))
    with_snow(atlas, "obst_fern01", fern, tappable=True)
    with_snow(atlas, "obst_fern01_opened", opened_fern)
    atlas.add("obst_waterlily", waterlily, tappable=True)
    atlas.add("obst_waterlily_kraken", partial(waterlily, kraken=True), tappable=True)
    atlas.animation("obst_waterlily_kraken_idle", tentacles, 8, 8)
