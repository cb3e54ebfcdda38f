"""The resources that lie about to be gathered. They are neat and bright, unlike the obstacles."""

from kit.color import BLUE, DARK_WOOD, GOLD, LEAF, LIME, ORANGE, RED, TEAL, VIOLET, tone
from kit.materials import log
from kit.shapes import corner, ellipse, patch, stroke, tube
from pipeline.atlas import Atlas
from sprites.obstacles.props import (
    ball,
    block,
    crystal,
    drumstick,
    grounded,
    pebbles,
    sparkle,
    spiral,
    veined_leaf,
)


def food():
    """A basket of fruit with a drumstick."""
    canvas = grounded(7, 100, 4)
    canvas.part(ellipse(0, -24, 47, 20), DARK_WOOD)
    for angle in (-2.5, -1.8):
        veined_leaf(canvas, -20, -44, angle, 34, 19, LEAF)
    drumstick(canvas, 12, -46)
    for x, y, color in (
        (-15, -45, LIME),
        (-33, -32, RED),
        (31, -29, VIOLET),
        (-11, -25, ORANGE),
        (12, -23, RED),
    ):
        ball(canvas, x, y, 13.5, color)
    weave = "".join(stroke([(x, -20), (x * 0.85, 20)], DARK_WOOD, 1.4, 0.6) for x in range(-40, 41, 11))
    weave += stroke([(-48, -8), (0, 5), (48, -8)], RED, 6)
    basket = [corner(-47, -22), (0, -10), corner(47, -22), (38, 8), (0, 18), (-38, 8)]
    canvas.part(basket, "#d79c4a", detail=weave)
    canvas.part(tube([(-46, -22), (-26, -12), (0, -9), (26, -12), (46, -22)], [9]), "#f3cb78", cast=2)
    return canvas


def wood():
    """A stack of sawn logs."""
    canvas = grounded(8, 104, 2)
    for x, y in ((-41, 0), (-14, 5), (13, 10), (-28, -22), (-1, -17), (-14, -39)):
        log(canvas, (x, y), (x + 31, y - 20), 14.5, tone("#d08a3e", canvas.rng.uniform(-0.1, 0.1)))
    strap = [(-8, -60), (9, -55), (22, -35), (37, -12), (36, 10)]
    canvas.part(tube(strap, [7]), TEAL, line=1.1, cast=2, shade=0)
    return canvas


def stone():
    """Dressed blocks, stacked on a sledge ready to be hauled away."""
    canvas = grounded(9, 104, 4)
    for x in (-32, 26):
        log(canvas, (x, 17), (x + 20, -4), 8, DARK_WOOD)
    block(canvas, -6, 14, 90, 9, "#d08a3e", 18)
    for x, y, shade in ((-28, 3, 0), (15, 4, -0.1), (-7, -29, 0.15)):
        chisel = "".join(stroke([(x + u, y - 8), (x + u + 4, y - 17)], "#68749a", 2, 0.7) for u in (-10, -2))
        block(canvas, x, y, 37, 28, tone("#b4c4e0", shade), 15, chisel)
    return canvas


def gem():
    """A cluster of crystals."""
    canvas = grounded(10, 92, 4)
    crystal(canvas, -14, 4, 58, VIOLET, -0.55)
    crystal(canvas, 14, 4, 62, VIOLET, 0.5)
    crystal(canvas, 0, 6, 82, "#f04fc0", -0.04)
    crystal(canvas, -17, 16, 36, BLUE, -0.8)
    crystal(canvas, 15, 17, 40, "#f04fc0", 0.6)
    pebbles(canvas, [(-20, 21, 20), (0, 23, 24), (22, 22, 17)], "#7d7090")
    sparkle(canvas, -12, -58, 13)
    sparkle(canvas, 38, -36, 9)
    return canvas


def trouvaille():
    """A find: a golden ammonite shell."""
    canvas = grounded(11, 88, 4)
    ribs = "".join(stroke([(-4, -28), tip], "#d98a12", 2.2) for tip in ellipse(-4, -28, 52, points=14))
    canvas.part([(-8, -6), (44, -22), (46, 14), (-4, 11)], tone(GOLD, -0.15), 8)
    canvas.part(ellipse(43, -4, 8, 18), "#8a4a1c")
    canvas.part(ellipse(-4, -28, 39), GOLD, cast=3, detail=ribs + patch(ellipse(-2, -27, 22), "#ffe680"))
    canvas.mark(spiral(-2, -27, 25, "#b8650f", 3.4))
    ball(canvas, -1, -27, 7, TEAL)
    sparkle(canvas, -28, -54, 13)
    sparkle(canvas, 34, -44, 9)
    return canvas


def _atlas():
    atlas = Atlas("piles")
    for draw in (food, wood, stone, gem, trouvaille):
        atlas.add(f"res_{draw.__name__}", draw, tappable=True)
    for draw in (wood, stone):
        atlas.add(f"res_{draw.__name__}_snow", draw, tappable=True, snow=True)
    for draw in (food, gem, trouvaille):  # Snow would hide the colours that they are known by.
        atlas.alias(f"res_{draw.__name__}_snow", f"res_{draw.__name__}")
    return atlas


TARGETS = [_atlas()]
