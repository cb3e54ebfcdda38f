"""Signs laid over the map: ticks, path dots, arrows, badges and the magic tree's seeds."""

from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BLUE, BONE, GOLD, ORANGE, RED, TEAL, VIOLET, WHITE, WOOD, blend, tone
from kit.shapes import box, corner, ellipse, leaf, patch, path_data, star, stroke, tube

GO = "#58c82c"
SEED_COLORS = (RED, ORANGE, GOLD, GO, TEAL, BLUE, VIOLET)

_ARROW = [(0, -2), (-42, -50), (-18, -48), (-21, -98), (21, -98), (18, -48), (42, -50)]


def _sticker(canvas, outline, color, radius=None, rim=3.5, detail=""):
    """A shape with a cream rim, which reads on any ground."""
    pen = f'stroke="{BONE}" stroke-width="{2 * rim + 2}" stroke-linejoin="round"'
    canvas.mark(f'<path d="{path_data(outline, radius)}" {pen}/>')
    canvas.part(outline, color, radius, line=1, detail=detail)


def checkmark():
    canvas = Canvas()
    _sticker(canvas, [(-28, 0), (-17, -11), (-7, 1), (19, -26), (30, -15), (-7, 25)], GO, 4, rim=2)
    return canvas


def checkmark_circle():
    canvas = Canvas()
    canvas.part(ellipse(0, 0, 38), WOOD)
    canvas.part(ellipse(0, 0, 31), BONE, line=0.8, shade=0.4)
    return canvas


def path_dot(color):
    canvas = Canvas()
    _sticker(canvas, ellipse(0, 0, 16), color, rim=3, detail=patch(ellipse(-5, -6.5, 6, 3.8), WHITE, 0.7))
    return canvas


def arrow(color, emblem=""):
    """Points down, with its tip on the origin."""
    canvas = Canvas()
    gloss = stroke([(-12, -89), (-10, -56)], WHITE, 4.5, 0.55) + stroke(
        [(-27, -42), (-12, -25)], WHITE, 4, 0.45
    )
    _sticker(canvas, _ARROW, color, 7, detail=gloss + emblem)
    return canvas


def mission_arrow():
    return arrow(GOLD, patch(star(1, -36, 14), "#e07c14", 1, 2))


def tutorial_arrow():
    return arrow(BLUE)


def catapult_arrow():
    target = "".join(patch(ellipse(0, -37, r), color) for r, color in ((14, BONE), (9.5, RED), (4.5, BONE)))
    return arrow(RED, target)


def tutorial_ring():
    canvas = Canvas()
    bands = [(width, GOLD, 0.1) for width in (26, 22, 18, 15)] + [
        (11, "#b86410", 0.9),
        (8, GOLD, 1),
        (3, BONE, 1),
    ]
    for width, color, opacity in bands:
        band = f'<circle r="77" fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity}"/>'
        canvas.air(band, box(-90, -90, 180, 180))
    for angle in (pi / 4 + i * pi / 2 for i in range(4)):
        canvas.air(patch(star(77 * cos(angle), 77 * sin(angle), 15, 0.3, 4), WHITE, 1, 1))
    return canvas


def drum_badge(active):
    """The jester's drum: at rest on a plain disc, or being beaten on a golden burst."""
    canvas = Canvas()
    if active:
        canvas.part(star(0, 0, 42, 0.78, 12), ORANGE, 3)
    canvas.part(ellipse(0, 0, 32), GOLD if active else WOOD)
    canvas.part(ellipse(0, 0, 27), "#fff0a0" if active else BONE, line=0.6, shade=0.3)
    lacing = stroke([corner(-17 + i * 5.7, 16 if i % 2 else 3) for i in range(7)], GOLD, 2.4)
    shell = [corner(-18, -4), (-17, 9), corner(-13, 18), (0, 22), corner(13, 18), (17, 9), corner(18, -4)]
    canvas.part(shell, "#44a830" if active else "#5c9448", line=1.2, detail=lacing)
    canvas.part(ellipse(0, -4, 18, 8), "#fbe6bc", line=1.2, shade=0.3)
    for side in (-1, 1):
        head = (side * 7, -8 if active and side < 0 else -15)
        canvas.part(tube([head, (side * 24, -23)], [4]), WOOD, line=0.9)
        canvas.part(ellipse(*head, 4.6), RED, line=0.9)
    return canvas


def seed(index):
    """One of the seven seeds, each with its colour and as many dots as its number."""
    color = SEED_COLORS[index - 1]
    canvas = Canvas()
    for angle in (-2.3, -0.75):
        canvas.part(leaf(0, -19, angle, 21, 12), "#84d03c", line=1)
    detail = patch(ellipse(-9, -5, 3.5, 7, turn=0.5), WHITE, 0.6)
    for i in range(index):
        angle, out = 2 * pi * i / index, 9 * (index > 1)
        detail += patch(ellipse(1 + out * sin(angle), 10 - out * cos(angle), 4.6 - index * 0.3), BONE)
    husk = [corner(0, -23), (14, -8), (20, 9), (13, 24), (0, 28), (-13, 24), (-20, 9), (-14, -8)]
    canvas.part(husk, color, detail=detail)
    canvas.glow(0, 4, 46, blend(tone(color, 0.3), WHITE, 0.4), 0.35)
    return canvas
