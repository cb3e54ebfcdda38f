"""What the crew holds. The grip is at the origin; a tool points up and strikes toward the east."""

from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, CLAY, DARK_WOOD, GOLD, RED, STRAW, TEAL, WATER, WHITE, WOOD, tone
from kit.shapes import corner, ellipse, leaf, patch, star, stroke, tube
from sprites.characters.rig import solid

TOOL_LENGTH = 36
_FLINT = "#b4bcc8"


def _tool(head, color, radius, detail=""):
    canvas = Canvas()
    solid(canvas, tube([(0, 9), (0, -16), (0, -44)], [6, 5.5]), WOOD)
    solid(canvas, head, color, radius=radius, detail=detail, light=1)
    canvas.mark(stroke([(-4, -40), (4, -31)], STRAW, 2.6) + stroke([(4, -40), (-4, -31)], STRAW, 2.6))
    return canvas


def axe():
    edge = stroke([(19, -50), (23, -36), (19, -22)], WHITE, 6, 0.75)
    return _tool([(-9, -41), (4, -42), (20, -51), (25, -36), (20, -21), (4, -30), (-9, -31)], _FLINT, 3, edge)


def hammer():
    face = patch([(10, -48), (18, -48), (18, -24), (10, -24)], tone(_FLINT, -0.35), 0.7, 1)
    return _tool([(-16, -46), (17, -48), (17, -24), (-16, -26)], _FLINT, 6, face)


def pick():
    return _tool(
        [corner(-22, -30), (-10, -41), (10, -42), corner(29, -27), (10, -32), (-8, -32)], "#dfe4ea", None
    )


def club():
    canvas = Canvas()
    band = stroke([(-9, -27), (9, -27)], RED, 5) + stroke([(-9, -34), (9, -34)], GOLD, 3)
    solid(canvas, tube([(0, 7), (0, -14), (0, -28), (0, -39)], [6, 8, 15, 17]), WOOD, detail=band)
    return canvas


def shield():
    canvas = Canvas()
    solid(canvas, ellipse(0, 0, 17, 20), DARK_WOOD)
    solid(
        canvas, ellipse(0, 0, 13.5, 16.5), BONE, line=0.5, detail=patch(star(0, 0, 15, 0.5, 8), RED, radius=0)
    )
    solid(canvas, ellipse(0, 0, 4.6, points=8), GOLD, line=0.8)
    return canvas


def horn(blast=0):
    """A horn with its mouthpiece at the origin; rings of sound leave it as `blast` grows."""
    canvas, bell = Canvas(), 19 + 5 * blast
    bands = stroke([(16, -6), (17, 10)], RED, 3.5) + stroke([(23, -12), (32, 5)], GOLD, 3.5)
    solid(canvas, tube([(0, 0), (14, 3), (27, -2), (35, -13)], [4, 8, 13, bell]), BONE, detail=bands)
    solid(
        canvas,
        ellipse(38, -17, bell * 0.62, 6, turn=0.65),
        GOLD,
        detail=patch(ellipse(38, -17, bell * 0.44, 3.4, turn=0.65), DARK_WOOD),
    )
    for radius in (12 + 8 * blast, 23 + 10 * blast) if blast else ():
        arc = [(38 + radius * cos(a), -17 + radius * sin(a)) for a in (-1.6, -1.2, -0.8, -0.4, 0)]
        canvas.air(stroke(arc, "#fff6c8", 3.6, 0.9), arc)
    return canvas


def bucket(full=True):
    canvas = Canvas()
    canvas.mark(stroke([(-12, 10), (-7, 0), (7, 0), (12, 10)], tone(STRAW, -0.3), 2.6))
    staves = "".join(stroke([(x, 10), (x * 0.8, 34)], tone(WOOD, -0.5), 1) for x in (-6, 0, 6))
    hoop = stroke([(-14, 21), (0, 25), (14, 21)], STRAW, 3.5)
    solid(
        canvas,
        [corner(-14, 10), corner(14, 10), corner(11, 30), (0, 33), corner(-11, 30)],
        WOOD,
        detail=staves + hoop,
    )
    inside = patch(ellipse(0, 10, 11.5, 4.6), tone(WATER, 0.2) if full else tone(WOOD, -0.7))
    solid(canvas, ellipse(0, 10, 14, 6.5), tone(WOOD, 0.4), detail=inside, shade=0)
    return canvas


def splash(reach):
    """Water thrown toward the east; `reach` (0 to 1) is how far it has flown."""
    canvas = Canvas()

    def arc(t):
        return (62 * t, -44 * t + 62 * t * t)

    spine = [arc(reach * t) for t in (0.7 * reach**2, 0.8, 0.9, 1)]
    solid(
        canvas,
        tube(spine, [7, 15, 19]),
        "#62d4f4",
        line=0.6,
        detail=stroke([(x, y - 3) for x, y in spine], WHITE, 3, 0.8),
    )
    for dx, dy, size in ((13, -10, 3.6), (17, 6, 4.2), (-3, -17, 3), (2, 16, 3)):
        solid(canvas, ellipse(spine[-1][0] + dx, spine[-1][1] + dy, size, points=6), "#a5ebff", line=0.4)
    return canvas


def staff(power=0):
    """A crooked staff that cradles a crystal, which blazes with `power`."""
    canvas = Canvas()
    solid(canvas, tube([(0, 36), (1, 0), (-1, -30), (0, -46)], [4.5, 6]), DARK_WOOD)
    solid(canvas, tube([(0, -45), (9, -52), (10, -64), (2, -72)], [6, 3]), DARK_WOOD)
    facet = patch([(-1, -70), (-1, -48), (-9, -59)], WHITE, 0.55, 0)
    solid(canvas, [(-1, -70), (6, -59), (-1, -48), (-8, -59)], "#4ff0dc", radius=1.5, detail=facet, line=1)
    for angle, color in ((0.9, RED), (1.3, GOLD)):
        solid(canvas, leaf(2, -44, angle, 17, 7), color, line=0.8)
    canvas.glow(-1, -59, 15 + 22 * power, "#9ffff0", 0.35 + 0.55 * power)
    for i in range(5 if power > 0.3 else 0):
        angle = 2 * pi * i / 5 + 4 * power
        spark = star(27 * power * cos(angle), -59 + 27 * power * sin(angle), 7 * power, 0.35, 4)
        canvas.air(patch(spark, "#fffbd0", radius=0), spark)
    return canvas


def drum():
    canvas = Canvas()
    lacing = stroke([corner(x, 17 if i % 2 else 4) for i, x in enumerate(range(-18, 19, 6))], BONE, 2)
    shell = [corner(-18, 0), corner(18, 0), (17, 13), corner(13, 20), (0, 23), corner(-13, 20), (-17, 13)]
    solid(canvas, shell, RED, detail=lacing + stroke([(-15, 19), (0, 22), (15, 19)], TEAL, 5))
    solid(canvas, ellipse(0, 0, 18.5, 8.5), CLAY, light=1, shade=0.4)
    return canvas


def drumstick():
    canvas = Canvas()
    solid(canvas, tube([(0, 3), (0, -8), (0, -17)], [3.4]), WOOD, line=1)
    solid(canvas, ellipse(0, -19, 4.8, points=8), BONE, line=1)
    return canvas
