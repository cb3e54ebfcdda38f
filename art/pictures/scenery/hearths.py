"""The hearths and the fire that the menu and the maps share."""

from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, RED, TEAL
from kit.materials import log, rock, round_wall
from kit.shapes import ellipse, patch, stroke, tube
from sprites.buildings.motion import flame, smoke

GREAT_HEARTH_BED = -62  # Where its fire stands.


def hearth():
    """A village's cold ring of stones, about 100 wide."""
    canvas = Canvas(3)
    canvas.shadow(2, 4, 60, 30)
    canvas.part(ellipse(0, -2, 40, 19), "#4a3438", light=0)
    for angle in sorted((i * pi / 5 for i in range(10)), key=sin):
        rock(canvas, 40 * cos(angle), 20 * sin(angle) + 6, 25, 20)
    for side in (-1, 1):
        log(canvas, (side * 18, 0), (-side * 8, -22), 7)
    return canvas


def great_hearth():
    """The valley's own: a painted bowl on a stepped plinth, between two tusks. About 300 wide."""
    canvas = Canvas(5)
    canvas.shadow(8, 10, 185, 80)
    canvas.part(ellipse(0, 8, 152, 66), "#a8968e")
    joints = "".join(
        stroke([(0, 0), (160 * cos(i * pi / 9), 70 * sin(i * pi / 9))], "#8a7674", 2) for i in range(18)
    )
    canvas.part(ellipse(0, -2, 150, 62), "#dccbb0", detail=joints, shade=0.4)
    for side in (-1, 1):
        spine = [(side * u, v) for u, v in ((112, -20), (140, -70), (146, -130), (126, -185), (92, -218))]
        bands = "".join(
            stroke([(side * 100, y), (side * 170, y - 14)], c, 9) for y, c in ((-62, RED), (-78, TEAL))
        )
        canvas.part(tube(spine, [30, 27, 19, 4]), BONE, detail=bands)
        rock(canvas, side * 114, -4, 48, 34)
    round_wall(canvas, 0, 0, 84, 56, "#e08a4c", top_radius=96, stone_rows=1, band=TEAL)
    canvas.part(ellipse(0, -58, 102, 40), "#f3d9a8", cast=5)
    canvas.part(ellipse(0, -60, 82, 29), "#4a2424", light=0)
    for x, y in ((-52, -58), (52, -58), (-22, -46), (22, -46)):
        log(canvas, (x, y), (x * 0.1, -98), 11, DARK_WOOD)
    return canvas


def fire(height, phase, smoking=False):
    """Flames and sparks that stand on the origin."""
    canvas = Canvas()
    canvas.glow(0, -height * 0.3, height * 1.05, "#ffb040", 0.45 + 0.05 * sin(2 * pi * phase))
    if smoking:
        smoke(canvas, 0, -height * 0.8, phase, height)
    for x, size, lag in ((-0.2, 0.62, 0.35), (0.2, 0.68, 0.7), (0, 1, 0)):
        flame(canvas, x * height, 0, height * size, phase + lag)
    for i in range(7):
        age = (phase + i * 0.37) % 1
        x = height * (0.09 * (i - 3) + 0.06 * sin(age * 6 + i))
        spark = ellipse(x, -height * (0.6 + 0.7 * age), height * 0.022 * (1.2 - age))
        canvas.air(patch(spark, "#ffe88a", min(1, 3 - 3 * age)), spark)
    return canvas
