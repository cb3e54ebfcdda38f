"""The hearths and the travellers that the big pictures share."""

from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, ORANGE, RED, TEAL
from kit.materials import log, rock, round_wall
from kit.shapes import corner, ellipse, patch, stroke, tube
from sprites.buildings.motion import flame, smoke
from sprites.characters import gear
from sprites.characters.biped import LEFT, RIGHT, WORKER, Held, figure, standing
from sprites.characters.portraits import orla
from sprites.characters.rig import YAWS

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


def standing_orla(stride=0):
    """The hearth-keeper from head to foot, about 410 tall. Her pot is 170 above the ground."""
    canvas = Canvas()
    canvas.shadow(6, 0, 125, 34)
    for side in (-1, 1):
        canvas.part(ellipse(side * (36 + stride) + stride, -8, 31, 16), DARK_WOOD, line=2)
    hem = [corner(x, -34 - x * x / 900 + 6 * (-1) ** i) for i, x in enumerate(range(-112, 113, 14))]
    weave = stroke([(-112, -48), (0, -34), (112, -48)], RED, 26) + stroke(hem, GOLD, 4)
    weave += "".join(stroke([(x * 0.8, -120), (x, -60)], "#43285e", 3, 0.6) for x in (-66, -24, 26, 68))
    skirt = [(-84, -150), (-100, -80), corner(-106, -26), (0, -10), corner(106, -26), (100, -80), (84, -150)]
    canvas.part(skirt, "#74449a", detail=weave, line=2)
    for x in range(-98, 99, 14):
        canvas.part(tube([(x, -124), (x, -112), (x * 1.03, -98 - abs(x) * 0.06)], [6, 9]), ORANGE, line=1)
    canvas.place(orla(), 0, -255)
    return canvas


def waving_worker():
    pose = standing()
    pose.hands[LEFT] = (42, 6, 76)
    pose.hands[RIGHT] = (-27, 8, 38)
    pose.nod, pose.sway = -0.08, 1
    pose.held = [Held(gear.hammer(), pose.hands[LEFT], 0.35)]
    return figure(WORKER, YAWS["se"] / 3, pose)
