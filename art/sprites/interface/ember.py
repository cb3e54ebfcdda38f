"""The last ember in its clay pot: the game's emblem."""

from kit.canvas import Canvas
from kit.color import BONE, TEAL, WHITE, tone
from kit.shapes import corner, ellipse, moved, patch, stroke, tube

POT_CLAY = "#cf6436"
FIRE = ("#ff6a1c", "#ffb224", "#fff3a0")

_FLAME = [
    (0, 0),
    (-28, -8),
    (-39, -32),
    corner(-33, -66),
    corner(-21, -52),
    (-16, -78),
    corner(10, -108),
    (10, -84),
    corner(22, -62),
    corner(33, -76),
    (40, -36),
    (29, -8),
]
_CORE = [(0, 0), (-26, -10), (-28, -42), (-8, -72), corner(2, -100), (14, -68), (29, -40), (25, -10)]


def flame(canvas, x, y, scale=1, colors=FIRE):
    """A flame about 108 units tall, standing on (x, y)."""
    outer, middle, core = colors
    heart = patch(moved(_FLAME, x, y, scale * 0.74), middle) + patch(moved(_CORE, x, y, scale * 0.52), core)
    canvas.part(moved(_FLAME, x, y, scale), outer, detail=heart, shade=0.2, light=0.7)


def ember_pot():
    """About 140 units wide and 200 tall, centred."""
    canvas = Canvas()
    for side in (-1, 1):
        handle = [(side * 46, 22), (side * 64, 20), (side * 69, 36), (side * 56, 52)]
        canvas.part(tube(handle, [11]), tone(POT_CLAY, -0.15), line=2)
    zigzag = [corner(x, 60 - x * x / 380 + (5 if i % 2 else -5)) for i, x in enumerate(range(-60, 61, 10))]
    belt = [(x, 60 - x * x / 380) for x in range(-66, 67, 22)]
    paint = stroke(belt, BONE, 25) + stroke(belt, TEAL, 19) + stroke(zigzag, BONE, 3.4)
    paint += "".join(patch(ellipse(x, 83 - x * x / 260, 2.8), BONE) for x in range(-30, 31, 15))
    paint += patch(ellipse(-38, 33, 10, 4.5, turn=-0.7), WHITE, 0.55)
    belly = [corner(-38, 10), (-57, 34), (-57, 68), (-30, 94), (30, 94), (57, 68), (57, 34), corner(38, 10)]
    canvas.part(belly, POT_CLAY, line=2, detail=paint)
    canvas.part(ellipse(0, 7, 52, 18), tone(POT_CLAY, 0.3), line=2, cast=5)
    canvas.part(ellipse(0, 5, 41, 11), "#6a2214", line=0, light=0)
    flame(canvas, 0, 12)
    for x, y, color in ((-25, 8, "#d8381c"), (24, 8, "#d8381c"), (-9, 11, "#ff7a1c"), (9, 11, "#f0561c")):
        canvas.part(ellipse(x, y, 10, 6.5, 6), color, 4, line=1)
    for x, y, radius in ((-38, -74, 3.4), (36, -88, 2.8), (-20, -94, 2.2), (50, -48, 2.4)):
        canvas.air(patch(ellipse(x, y, radius, radius * 1.4), "#ffd84a"), ellipse(x, y, 5))
    return canvas
