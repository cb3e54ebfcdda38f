"""The small things that stand around buildings and tell what goes on inside."""

from math import cos, pi, sin

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, LEAF, LIME, ORANGE, RED, STONE, WATER, WHITE, WOOD, tone
from kit.materials import log, rock
from kit.shapes import corner, ellipse, leaf, moved, patch, stroke
from sprites.buildings.frames import DARKNESS, rope, zigzag
from sprites.buildings.site import DRIFT

GEM = "#c455ec"
WEATHERED = "#a58a6c"


def pot(canvas, x, y, size=1, color="#d9692f"):
    pattern = stroke(zigzag((x + i * 5 * size, y - (10 + i % 2 * 5) * size) for i in range(-4, 5)), BONE, 2)
    canvas.part(ellipse(x, y - 14 * size, 17 * size, 16 * size), color, cast=3, detail=pattern)
    mouth = patch(ellipse(x, y - 28 * size, 7.5 * size, 2.6 * size), DARKNESS)
    canvas.part(ellipse(x, y - 28 * size, 11 * size, 5 * size), tone(color, 0.2), detail=mouth)


def sack(canvas, x, y):
    outline = [
        (-16, 0),
        (-15, -20),
        corner(-5, -29),
        corner(-9, -38),
        corner(9, -38),
        corner(5, -29),
        (16, -19),
        (15, 0),
    ]
    canvas.part(
        moved(outline, x, y), "#eccb92", cast=3, detail=stroke([(x - 8, y - 29), (x + 8, y - 29)], RED, 4)
    )


def fruit(canvas, x, y, radius, color):
    shine = patch(ellipse(x - radius * 0.35, y - radius * 0.4, radius * 0.25), WHITE, 0.8)
    canvas.part(ellipse(x, y, radius), color, line=1.1, detail=shine)


def basket(canvas, x, y, size=1, colors=(LIME, RED, ORANGE, RED, GOLD)):
    drawing = Canvas()
    for (u, v), color in zip(((-7, -31), (8, -31), (-15, -22), (0, -21), (15, -22)), colors):
        fruit(drawing, u, v, 8.5, color)
    weave = "".join(stroke([(-24, v - 3), (0, v + 2), (24, v - 3)], WOOD, 1.6) for v in (-11, -4))
    drawing.part(
        [corner(-25, -20), (0, -15), corner(25, -20), (17, 0), (0, 3), (-17, 0)],
        "#e3ac58",
        cast=3,
        detail=weave,
    )
    canvas.place(drawing, x, y, size)


def bucket(canvas, x, y, size=1, color=WOOD):
    body = moved([(-14, -24), (14, -24), (11, 0), (0, 3), (-11, 0)], x, y, size)
    hoop = stroke(moved([(-14, -11), (0, -7), (14, -11)], x, y, size), tone(color, -0.6), 3)
    rope(canvas, moved([(-13, -24), (-8, -37), (8, -37), (13, -24)], x, y, size), 2)
    canvas.part(body, color, 4, cast=3, detail=hoop)
    water = patch(ellipse(x, y - 24 * size, 11 * size, 4 * size), WATER)
    canvas.part(
        ellipse(x, y - 24 * size, 14 * size, 6 * size), tone(color, 0.4), line=1, detail=water, shade=0
    )


def shield(canvas, x, y, size=1):
    outline = moved([corner(0, -26), (16, -12), (16, 10), corner(0, 27), (-16, 10), (-16, -12)], x, y, size)
    canvas.part(outline, BONE, cast=3)
    canvas.part(moved(moved(outline, -x, -y), x, y, 0.78), RED, line=0)
    drop = [corner(0, -14), (7, 2), (4, 9), (-4, 9), (-7, 2)]
    canvas.part(moved(drop, x, y, size), GOLD, line=0.8)


def drum(canvas, x, y, size=1, color=RED):
    lacing = stroke(
        moved(zigzag((i * 7, -5 - 17 * (i % 2)) for i in range(-3, 4)), x, y, size), GOLD, 2.5 * size
    )
    canvas.part(
        moved([(-20, -30), (20, -30), (17, 0), (0, 5), (-17, 0)], x, y, size), color, 7, cast=3, detail=lacing
    )
    canvas.part(ellipse(x, y - 30 * size, 21 * size, 9 * size), BONE, shade=0.5)


def crystal(canvas, x, y, height, turn=0, color=GEM):
    def shape(*points):
        return moved(points, x, y, height, turn)

    facets = patch(shape((-0.3, -0.7), (0, -1), (-0.05, -0.64), (-0.04, 0.1), (-0.2, 0)), WHITE, 0.42, 0)
    facets += patch(
        shape((0.12, -0.66), (0, -1), (0.3, -0.7), (0.2, 0), (0.08, 0.1)), tone(color, -0.5), 0.6, 0
    )
    outline = shape((-0.16, 0), (-0.26, -0.68), (0, -1), (0.26, -0.68), (0.16, 0), (0, 0.06))
    canvas.part(outline, color, 1.5, cast=2, detail=facets, shade=0.2)


def crystals(canvas, x, y, height, color=GEM):
    for turn, size in ((-0.65, 0.66), (0.6, 0.74), (0, 1)):
        crystal(canvas, x + turn * height * 0.2, y, height * size, turn, color)


def log_pile(canvas, x, y, rows=2, radius=12):
    for row in range(rows):
        for i in reversed(range(rows - row)):
            u, v = x + (2 * i - (rows - row - 1)) * radius * 0.92, y - radius * (1 + 1.65 * row)
            log(canvas, (u, v), (u + radius * 2.2, v - radius * 1.5), radius)


def rubble(canvas, places, color=STONE):
    for x, y, width in places:
        rock(canvas, x, y, width, width * 0.66, color)


def bunting(canvas, start, end, colors, sag=12):
    start, end = np.array(start, float), np.array(end, float)

    def at(t):
        return start + (end - start) * t + [0, sag * sin(pi * t)]

    rope(canvas, [at(t) for t in np.linspace(0, 1, 5)], 1.6)
    count = max(2, round(np.hypot(*(end - start)) / 19))
    for i in range(count):
        pennant = [at((i + 0.1) / count), at((i + 0.9) / count), at((i + 0.5) / count) + [0, 17]]
        canvas.part(pennant, colors[i % len(colors)], 1.5, line=0.9, shade=0.3)


def flower(canvas, x, y, radius, color):
    petals = [
        (x + radius * reach * cos(i * pi / 7.5), y + radius * reach * sin(i * pi / 7.5))
        for i, reach in enumerate([1, 1, 0.55] * 5)
    ]
    canvas.part(petals, color, line=0.8, shade=0.3, detail=patch(ellipse(x, y, radius * 0.33), GOLD))


def ivy(canvas, stem, color=LEAF):
    canvas.mark(stroke(stem, tone(color, -0.6), 3))
    for i, (x, y) in enumerate(stem):
        for angle in (-0.3 + 0.5 * (i % 2), 2.9 + 0.5 * (i % 2)):
            canvas.part(leaf(x, y, angle, 16, 12), tone(color, 0.2 * (i % 2)), line=0.9, shade=0.4)


def moss(site, *places):
    """Cushions of green on a ruin; snow hides them."""
    for x, y, width in places:
        cushion = ellipse(x, y, width / 2, width / 4.5, 12, jitter=0.22, rng=site.rng)
        site.part(cushion, DRIFT if site.winter else LIME, line=0.8, cast=2, shade=0.6)


def crack(x, y, length, color=DARKNESS):
    """A crack that runs down from (x, y), as detail."""
    return stroke(
        moved(zigzag([(0, 0), (0.14, 0.3), (-0.1, 0.5), (0.1, 0.76), (0, 1)]), x, y, length), color, 2.4, 0.7
    )


def spiral(x, y, radius, color, width=3):
    """The sign of the hearth, as detail."""
    return stroke(
        [(x + radius * t / 12 * cos(t), y + radius * t / 12 * sin(t)) for t in np.arange(1, 12.5, 0.7)],
        color,
        width,
    )


def fish(canvas, x, y, size=1, turn=0, color="#6cc6ea"):
    outline = [
        corner(-20, 0),
        (-8, -9),
        (5, -7),
        corner(13, -2),
        corner(22, -9),
        corner(22, 9),
        corner(13, 2),
        (5, 7),
        (-8, 9),
    ]
    marks = patch(moved(ellipse(-12, -2, 2), x, y, size, turn), DARKNESS)
    marks += stroke(moved([(-14, 5), (-3, 7), (9, 3)], x, y, size, turn), WHITE, 4, 0.7)
    canvas.part(moved(outline, x, y, size, turn), color, line=1.1, cast=2, detail=marks)


def wheel(canvas, x, y, radius, turn=0, spokes=6):
    canvas.part(ellipse(x, y, radius, points=16), WOOD)
    bars = "".join(
        stroke(moved([(0, 0), (radius, 0)], x, y, turn=turn + i * 2 * pi / spokes), "#f0bd74", radius * 0.2)
        for i in range(spokes)
    )
    canvas.part(
        ellipse(x, y, radius * 0.72, points=16),
        tone(DARK_WOOD, -0.5),
        line=0.8,
        detail=bars,
        light=0,
        shade=0.3,
    )
    canvas.part(ellipse(x, y, radius * 0.24), RED, line=1)
