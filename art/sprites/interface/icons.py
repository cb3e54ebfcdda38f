"""Small pictures of stars, tools and warnings."""

from math import pi

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, LEAF, RED, STRAW, WATER, WHITE, WOOD, tone
from kit.materials import pole
from kit.render import render
from kit.shapes import box, corner, ellipse, moved, patch, stroke, tube
from sprites.interface.paint import INK, ROPE, arc, disc, faceted_star, framed, fruit, polar, slab, stone_rim


def fitted(drawing, size):
    """The drawing without its ground shadow, centred, and scaled so that its longer side has this size."""
    drawn = render(drawing, ring=None)
    solid = np.argwhere(drawn.body > 0.5)[:, ::-1] - drawn.origin
    low, high = solid.min(0), solid.max(0) + 1
    scale = size / max(high - low)
    canvas = Canvas()
    canvas.place(drawing, *(-(low + high) / 2 * scale), scale)
    canvas.ground_shadows.clear()
    return canvas


def task_box(solved):
    canvas = framed(52, 52)
    slab(canvas, 5, 12, "#7a4424")
    slab(canvas, 8, 9, "#d9b57a")
    slab(canvas, (8, 12, 8, 8), 9, "#fff8e4")
    if solved:
        tick = [(-14, -1), corner(-3, 12), (18, -17)]
        canvas.mark(stroke(tick, "#1d5a24", 14) + stroke(tick, "#62c832", 8.5))
    return canvas


def rating_star(size, earned):
    canvas = framed(size, size)
    faceted_star(canvas, 0, size * 0.04, size * 0.52, GOLD if earned else "#8d7a70")
    return canvas


def clock():
    canvas = Canvas()
    stone_rim(canvas, 52, 40, 8, "#ffcf4a")
    disc(canvas, 0, 0, 41, INK)
    disc(canvas, 0, 0, 39, "#e6cc9a", "#fff8e4", "#fffdf4")
    for i in range(12):
        canvas.mark(patch(ellipse(*polar(32, i * pi / 6), 1.8 if i % 3 else 3.2), "#a0683a"))
    canvas.mark(stroke([(0, -24), corner(0, 0), (16, 10)], INK, 6.5))
    disc(canvas, 0, 0, 5.5, RED)
    return canvas


def shield():
    """The wardens' shield."""
    canvas = Canvas()
    outline = [
        corner(0, -46),
        (18, -38),
        corner(37, -36),
        (33, 14),
        corner(0, 48),
        (-33, 14),
        corner(-37, -36),
        (-18, -38),
    ]
    canvas.part(outline, ROPE)
    chevrons = "".join(stroke([(-34, y), corner(0, y + 14), (34, y)], BONE, 5) for y in (-28, 10))
    canvas.part(moved(outline, scale=0.8), RED, detail=chevrons)
    fruit(canvas, 0, 2, 9, GOLD)
    return canvas


def well():
    canvas = Canvas(3)
    for x in (-27, 27):
        pole(canvas, (x, 14), (x, -26), 8)
    joints = stroke([(-38, 24), (0, 36), (38, 24)], "#6c6470", 2)
    joints += "".join(
        stroke([(x, y), (x, y + 11)], "#6c6470", 2) for x, y in ((-20, 21), (16, 22), (-2, 36), (27, 30))
    )
    canvas.part(
        [corner(-36, 10), corner(36, 10), corner(35, 36), (0, 48), corner(-35, 36)], "#aaa39f", detail=joints
    )
    canvas.part(ellipse(0, 10, 37, 14), "#cfc8c0")
    canvas.part(ellipse(0, 10, 27, 8.5), WATER)
    straws = "".join(stroke([(x * 0.2, -48), (x, -14)], tone(STRAW, -0.4), 2) for x in range(-30, 31, 12))
    canvas.part([corner(0, -50), corner(43, -20), (0, -13), corner(-43, -20)], STRAW, detail=straws)
    return canvas


def signpost():
    canvas = Canvas()
    pole(canvas, (-6, 44), (-6, -42), 14, DARK_WOOD)
    arrow = stroke([(-28, -14), (18, -14)], BONE, 6) + stroke([(8, -24), corner(20, -14), (8, -4)], BONE, 6)
    canvas.part(
        [(-44, -35), (24, -35), (47, -14), (24, 7), (-44, 7)], tone(WOOD, 0.15), 4, cast=4, detail=arrow
    )
    return canvas


def missing(drawing):
    """The thing with a red bar sign at its corner."""
    canvas = Canvas()
    canvas.place(fitted(drawing, 88), -5, -2)
    canvas.part(ellipse(26, 25, 22), WHITE, cast=3, shade=0.2)
    cross = stroke([(19, 18), (33, 32)], WHITE, 6) + stroke([(33, 18), (19, 32)], WHITE, 6)
    canvas.part(ellipse(26, 25, 18), RED, line=0, detail=cross, shade=0.4)
    return canvas


def trade_arrow():
    canvas = Canvas()
    canvas.part([(-32, -12), (2, -12), (2, -29), (36, 0), (2, 29), (2, 12), (-32, 12)], tone(LEAF, 0.15), 4)
    return canvas


def hourglass(sand=STRAW):
    canvas = Canvas()
    right = [(27, -42), (25, -18), (6, 0), (25, 18), (27, 42)]
    grains = patch([(0, 12), (34, 44), (-34, 44)], sand, radius=6) + stroke([(0, 0), (0, 20)], sand, 3.5)
    grains += patch([(-26, -21), (26, -21), (0, 5)], sand, radius=2)
    grains += stroke(arc(20, 2.5, 3.3, 1, -30), WHITE, 4, 0.9)
    canvas.part(right + [(-x, -y) for x, y in right], "#d6f6ff", 9, detail=grains, shade=0.5)
    for y in (-50, 38):
        canvas.part(box(-35, y, 70, 13), WOOD, 6, line=2, cast=2)
    return canvas


def hammer():
    """A stone lashed to a handle, upright."""
    canvas = Canvas()
    pole(canvas, (0, 50), (0, -46), 14, tone(WOOD, 0.15))
    top = patch([(-40, -44), (40, -44), (40, -30), (-40, -32)], WHITE, 0.45, 0)
    canvas.part(
        [(-36, -42), (0, -38), (36, -42), (38, -4), (0, -8), (-38, -4)],
        "#c9c4c2",
        8,
        line=2,
        cast=4,
        detail=top,
    )
    for side in (-1, 1):
        canvas.part(tube([(side * 10, -39), (0, -23), (-side * 10, -7)], [7]), ROPE, cast=1.5)
    return canvas
