"""A jointed figure that faces right and stands on the origin, about 380 units tall."""

from dataclasses import dataclass, replace
from math import atan2, cos, hypot, pi, sin
from typing import Callable

import numpy as np

from kit.canvas import Canvas
from kit.color import GOLD, tone
from kit.shapes import corner, ellipse, moved, patch, stroke, tube
from pictures.comics.heads import Glance

NEAR, FAR = -1, 1  # The side of the picture that a limb is on.
_BOOT = "#8a5230"


@dataclass(frozen=True)
class Person:
    head: Callable
    skin: str
    cloth: str
    outfit: Callable  # (person, hem) -> SVG painted on the clothes.
    collar: Callable = None  # (canvas, person), drawn about the neck.
    leg: float = 108
    trunk: float = 112
    shoulders: float = 44
    waist: float = 46
    arm: float = 112
    limb: float = 27
    hem: float = 34
    head_size: float = 0.92
    sleeves: bool = False
    hose: tuple = None


@dataclass(frozen=True)
class Pose:
    """Hands are (x, y, shape) from the shoulder in arm lengths; feet (x, y, tilt) in leg lengths."""

    near: tuple = (-0.25, 0.92, "loose")
    far: tuple = (0.25, 0.92, "loose")
    feet: tuple = ((-0.26, 0, 0), (0.26, 0, 0))
    hip: float = 0.99
    lean: float = 0
    nod: float = 0
    away: bool = False


_FINGERS = {  # The angle and length of each, from the first finger to the little one.
    "open": ((-0.42, 27), (-0.1, 30), (0.22, 28), (0.58, 24)),
    "loose": ((-0.2, 24), (-0.02, 26), (0.16, 25), (0.36, 22)),
    "point": ((-0.2, 35), (0.2, 15), (0.55, 15), (0.9, 14)),
    "fist": ((-0.5, 15), (-0.1, 16), (0.3, 16), (0.7, 14)),
}


def _hand(shape, skin):
    """A hand that points right from its wrist, thumb up."""
    canvas = Canvas()
    digits = [
        tube(
            [
                (10, i * 5 - 7),
                (9 + length * 0.55 * cos(angle), i * 3.4 - 5 + length * 0.5 * sin(angle)),
                (8 + length * cos(angle), i * 2.4 - 3.6 + length * sin(angle)),
            ],
            [10, 8.6],
        )
        for i, (angle, length) in enumerate(_FINGERS[shape])
    ][::-1]
    thumb = [(5, -5), (10, -16), (16, -23)] if shape == "open" else [(5, -6), (13, -14), (21, -15)]
    for digit in digits + [tube(thumb, [12, 9])]:
        canvas.part(digit, skin, line=1.05, shade=0.4, light=0.4)
    canvas.mark(stroke([(0, 10.6), (5, 12.6), (11, 12.6)], tone(skin, -0.85), 1.6))
    canvas.mark(patch(ellipse(6, 0, 14, 12.4), skin))
    return canvas


def _joint(root, end, length, toward):
    """Where a limb of two equal bones bends, choosing the side that lies `toward` a direction."""
    span = end - root
    distance = hypot(*span) + 1e-6
    across = np.array([-span[1], span[0]]) / distance
    if across @ toward < 0:
        across = -across
    return (root + end) / 2 + across * max(0, (length / 2) ** 2 - (distance / 2) ** 2) ** 0.5 * 0.85


def _limb(root, joint, end):
    rounded = joint * 0.84 + (root + end) * 0.08
    return [root, root * 0.45 + joint * 0.55, rounded, end * 0.45 + joint * 0.55, end]


def _leg(canvas, person, pose, side):
    x, y, tilt = pose.feet[side > 0]
    root = np.array([side * person.waist * 0.42, -pose.hip * person.leg])
    ankle = np.array([x * max(person.leg, 76), y * person.leg - 15])
    spine = _limb(root, _joint(root, ankle, person.leg - 13, np.array([1, -0.6])), ankle)
    color = person.hose[side > 0] if person.hose else person.skin
    canvas.part(
        tube(spine, [person.limb * 1.3, person.limb * 1.08, person.limb * 0.85]),
        tone(color, -0.1 * (side > 0)),
    )
    size = person.limb / 27
    boot = [(-14, -6), (10, -6), (18, 0), (32, 4), (33, 14), (8, 16), (-15, 14)]
    if pose.away:
        boot = ellipse(0, 5, 18, 12)
    canvas.part(moved(boot, *ankle, size, tilt), _BOOT)
    canvas.part(moved(ellipse(-1, -7, 17, 7.5), *ankle, size, tilt), "#f3dfb8", line=1.1)


def _arm_spine(person, side, target):
    root = np.array([side * (person.shoulders - 7), 20 - person.trunk])
    wrist = root + np.array(target[:2]) * person.arm
    return _limb(root, _joint(root, wrist, person.arm, np.array([side * 0.7 - 0.2, 1])), wrist)


def _arm(canvas, person, spine):
    if person.sleeves:
        canvas.part(
            tube(spine[:4] + [spine[4] * 0.7 + spine[3] * 0.3], [person.limb * 1.25, person.limb * 1.15]),
            person.cloth,
            cast=3,
        )
        along = spine[4] - spine[3]
        cuff = ellipse(*spine[4], 7, person.limb * 0.62, turn=atan2(along[1], along[0]))
        canvas.part(cuff, GOLD, line=1.1)
    else:
        canvas.part(
            tube(spine, [person.limb * 1.12, person.limb, person.limb * 0.78]), person.skin, cast=3, shade=0.7
        )


def _put_hand(canvas, person, side, spine, shape, held, lean):
    along = spine[4] - spine[3]
    angle, size = atan2(along[1], along[0]), 0.35 + person.limb / 42
    wrist = spine[4] + along / hypot(*along) * (5 if person.sleeves else 0)
    if held:
        grip = wrist + along / hypot(*along) * 13 * size
        canvas.place(held, *grip, turn=-lean)
        _pass_flame(held, canvas, *grip, -lean)
    leftward = cos(angle) < -0.05 or (abs(cos(angle)) <= 0.05 and side > 0)
    canvas.place(_hand(shape, person.skin), *wrist, size, angle - pi if leftward else angle, leftward)


def _pass_flame(source, target, x, y, turn):
    if "flame" in source.points:
        target.points["flame"] = moved([source.points["flame"]], x, y, turn=turn)[0]


def _zigzag_back(hem):
    return stroke([corner(x, hem - 14 + 4 * (-1) ** (x // 10)) for x in range(-110, 111, 10)], GOLD, 3)


def _trunk(canvas, person, pose):
    top, wide, waist = -person.trunk, person.shoulders, person.waist
    hem = max(14, min(person.hem, pose.hip * person.leg - 4))
    stride = abs(pose.feet[1][0] - pose.feet[0][0])
    if stride > 0.75:  # A long robe is hitched up to let the legs show.
        hem = min(hem, pose.hip * person.leg * 0.56)
    flare = waist + 4 + hem * 0.1 + stride * 6 + (person.hem - hem) * 0.12
    swing = hem * sin(pose.lean)
    scallops = [
        corner(
            swing + flare * u,
            hem - swing * u * 0.7 + (7 if i % 2 else -2) * (1 if person.hem < 60 else 0.3) + 5 * (1 - u * u),
        )
        for i, u in enumerate(np.linspace(1, -1, 11))
    ]
    side = [(wide * 0.4, top - 2), (wide, top + 16), (waist * 0.6 + wide * 0.45, top * 0.5), (waist, -8)]
    outline = side + scallops + moved(side, flip=True)[::-1]
    canvas.part(
        outline,
        person.cloth,
        detail=_zigzag_back(hem) if pose.away else person.outfit(person, hem),
        cast=4,
        line=1.7,
    )
    canvas.part(ellipse(3, top + 2, 19, 17), tone(person.skin, -0.18), line=1)
    if person.collar:
        collar = Canvas()
        person.collar(collar, pose.away)
        canvas.place(collar, 2, top, wide / 44)


def figure(
    person,
    pose=Pose(),
    mood="smile",
    gaze=(0.6, 0),
    turn=0.7,
    in_near=None,
    in_far=None,
    hug=None,
    pack=None,
    **changes
):
    """`in_near` and `in_far` are held in one hand, and `hug` (drawing, x, y from the neck) in both.

    `changes` amend the pose.
    """
    pose = replace(pose, **changes)
    body, neck = Canvas(), -person.trunk
    targets = {NEAR: pose.near, FAR: pose.far}
    if hug:
        for side in (NEAR, FAR):
            reach = (hug[1] + side * 39 - side * (person.shoulders - 7), hug[2] + 14)
            targets[side] = (reach[0] / person.arm, reach[1] / person.arm, "hug")
    spines = {side: _arm_spine(person, side, target) for side, target in targets.items()}

    if pack and not pose.away:
        body.place(pack, -person.waist - 14, neck + 70)
    _arm(body, person, spines[FAR])
    if pose.away:
        _arm(body, person, spines[NEAR])
    _trunk(body, person, pose)
    if not pose.away:
        _arm(body, person, spines[NEAR])
    head = person.head(Glance(mood, turn, gaze, pose.away), person.skin)
    body.place(head, 5 + 14 * sin(pose.nod), neck - 12 * person.head_size, person.head_size, pose.nod)
    if hug:
        body.place(hug[0], hug[1], neck + hug[2], turn=-pose.lean * 0.6)
        _pass_flame(hug[0], body, hug[1], neck + hug[2], 0)
    for side, held in ((FAR, in_far), (NEAR, in_near)):
        if hug:
            size = 0.35 + person.limb / 42
            body.place(_hand("loose", person.skin), *spines[side][4], size, side * -0.1, side > 0)
        else:
            _put_hand(body, person, side, spines[side], targets[side][2], held, pose.lean)
    if pack and pose.away:
        body.place(pack, 0, neck + 80)

    canvas = Canvas()
    seated = pose.hip < 0.4
    canvas.shadow(8 + 28 * seated, 2, person.waist + 34 + 36 * seated, 14 + 5 * seated)
    for side in (FAR, NEAR):
        _leg(canvas, person, pose, side)
    canvas.place(body, 0, -pose.hip * person.leg, turn=pose.lean)
    _pass_flame(body, canvas, 0, -pose.hip * person.leg, pose.lean)
    return canvas
