"""The two-legged rig: a look and a pose make a frame."""

from dataclasses import dataclass, field
from math import cos, pi, sin
from typing import Callable

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, LEAF, RED, SKIN, TEAL, tone
from kit.shapes import corner, ellipse, leaf, patch, stroke, tube
from sprites.characters import faces
from sprites.characters.rig import Stage, bent, solid

RIGHT, LEFT = -1, 1


@dataclass(frozen=True)
class Look:
    """`torso(away, turn)` draws the body with the hips at the origin and the neck 34 units above them."""

    head: Callable
    torso: Callable
    skin: str = SKIN
    sleeves: str = SKIN
    legs: tuple = (SKIN, SKIN)
    shoes: str = SKIN
    shoulders: float = 15
    head_size: float = 1
    size: float = 0.95


@dataclass
class Held:
    """A flat drawing at a place on the figure, turned clockwise by `angle`."""

    drawing: Canvas
    place: tuple
    angle: float = 0
    depth: float = None


@dataclass
class Pose:
    """Hands and feet are places by side. Only the body is raised by `bob` and tipped forward by `lean`."""

    hands: dict
    feet: dict
    bob: float = 0
    lean: float = 0
    nod: float = 0
    sway: float = 0
    mood: str = "smile"
    arm_depth: dict = field(default_factory=dict)
    held: list = field(default_factory=list)


def standing(phase=0):
    """Breathing on the spot."""
    breath = sin(2 * pi * phase)
    hands = {side: (side * (23 + breath), 3, 33 + breath) for side in (RIGHT, LEFT)}
    feet = {side: (side * 9, side * 2, 4) for side in (RIGHT, LEFT)}
    return Pose(hands, feet, bob=1.2 * breath, nod=0.03 * cos(2 * pi * phase), sway=0.5 * breath)


def running(phase):
    beat = 2 * pi * phase
    bob = 1.5 - 3.2 * cos(2 * beat - 0.6)
    hands, feet = {}, {}
    for side in (RIGHT, LEFT):
        swing = beat + pi * (side == LEFT)
        feet[side] = (side * 8, 19 * sin(swing) - 2, 5 + 13 * max(0, cos(swing + 0.5)) + 5 * sin(swing) ** 2)
        hands[side] = (side * 21, 7 - 17 * sin(swing), 41 - 6 * sin(swing) + bob)
    return Pose(hands, feet, bob, lean=0.18, nod=0.03 * sin(beat), sway=sin(2 * beat))


def figure(look, yaw, pose):
    stage = Stage(yaw)
    stage.canvas.shadow(3, 1, 29, 12)

    def body(side, height):
        return (side, (height - 27) * pose.lean, height + pose.bob)

    for side, color in zip((RIGHT, LEFT), look.legs):
        ankle = np.array(pose.feet[side])
        depth = stage.limb(bent(body(side * 7.5, 28), ankle, 25, (0, 1, 0.2)), [13, 11, 9.5], color, -60)
        toe = ankle + (side, 7, max(-7, min(4, ankle[1] * 0.35)) * (ankle[2] > 6))
        stage.limb([ankle, toe], [10, 11.5], look.shoes, depth + 0.1 - stage.depth((ankle + toe) / 2))

        shoulder, hand = body(side * look.shoulders, 53), pose.hands[side]
        arm = bent(shoulder, hand, 25, (side * 0.6, -0.7, -0.3))
        depth = pose.arm_depth.get(side, stage.depth(shoulder) + stage.depth(hand) * 0.4 + 0.5)
        stage.limb(arm, [12, 10, 9.5], look.sleeves, depth - np.mean([stage.depth(joint) for joint in arm]))
        stage.ball(hand, 6.3, look.skin, depth + 0.2)
        for held in pose.held:
            if held.place is hand and held.depth is None:
                held.depth = depth + 0.1

    stage.put(look.torso(stage.away, stage.turn), body(0, 26), 0, turn=pose.lean * stage.turn)
    head = look.head(stage.turn, stage.away, pose.mood, pose.sway)
    tilt = pose.nod + 0.4 * pose.lean * stage.turn
    stage.put(head, body(0, 55 + 22 * look.head_size), 24, turn=tilt, scale=look.head_size)
    for held in pose.held:
        stage.put(
            held.drawing,
            held.place,
            stage.depth(held.place) if held.depth is None else held.depth,
            turn=held.angle,
        )
    return stage.finish(look.size)


def _hem(width, y, teeth=7):
    return [
        corner(width * u, y + 6 * (i % 2) + 2 * (1 - u * u)) for i, u in enumerate(np.linspace(-1, 1, teeth))
    ]


def _belt(canvas, width, color, buckle_x=None):
    solid(canvas, tube([(-width, -11), (0, -8.5), (width, -11)], [5]), color, line=0.7)
    if buckle_x is not None:
        solid(canvas, ellipse(buckle_x, -9, 4.6, points=8), GOLD, line=0.8)


def _worker_torso(away, turn):
    canvas, blue, width = Canvas(), "#1f93ea", 18 - 2 * turn
    solid(canvas, tube([(0, -12), (0, -19), (0, -23)], [width * 1.8]), SKIN)
    spots = "".join(
        patch(ellipse(u, v, 3, 2.4, 6), tone(blue, -0.5))
        for u, v in ((-10, -1), (3, 0), (13, -3), (-6, -18), (8, -21))
    )
    left, right = (-34, -21) if away else (-21, -34)
    top = [
        (width, -15),
        corner(width * 0.85, right),
        corner(0, -30),
        corner(-width * 0.9, left),
        (-width, -13),
    ]
    solid(canvas, _hem(width + 3, 0) + top, blue, detail=spots)
    _belt(canvas, width - 1, BONE)
    return canvas


def _warden_torso(away, turn):
    canvas, width = Canvas(), 21 - 2 * turn
    strap = stroke([(-width, -33), (width, -10)], DARK_WOOD, 5) + stroke([(-24, 1), (0, 3), (24, 1)], GOLD, 3)
    top = [(width - 2, -12), (width + 1, -29), (0, -37), (-width - 1, -29), (-width + 2, -12)]
    solid(canvas, _hem(width, 0, 9) + top, RED, detail=strap)
    _belt(canvas, width - 3, DARK_WOOD, None if away else 8 * turn)
    return canvas


def _shaman_torso(away, turn):
    canvas = Canvas()
    trim = stroke([corner(u, 7 + 5 * (u % 2)) for u in range(-28, 29, 7)], GOLD, 2.8)
    robe = [corner(-24, 14), (0, 19), corner(24, 14), (19, -12), (14, -33), (-14, -33), (-19, -12)]
    solid(canvas, robe, faces.SHAMAN_VIOLET, detail=trim)
    _belt(canvas, 17, TEAL, None if away else 8 * turn)
    return canvas


def _jester_torso(away, turn):
    canvas, width = Canvas(), 17 - 2 * turn
    half = patch([(5 * turn, -40), (30, -40), (30, 12), (5 * turn, 12)], LEAF if away else GOLD, radius=0)
    solid(
        canvas,
        _hem(width + 4, 0) + [(width, -14), (12, -33), (-12, -33), (-width, -14)],
        GOLD if away else LEAF,
        detail=half,
    )
    _belt(canvas, width - 1, RED)
    for angle in (2.7, 0.45, 2.0, 1.15):
        solid(canvas, leaf(0, -33, angle, 21, 11), BONE, line=0.9)
    return canvas


WORKER = Look(faces.worker_head, _worker_torso)
WARDEN = Look(
    faces.warden_head,
    _warden_torso,
    skin=faces.WARDEN_SKIN,
    sleeves=faces.WARDEN_SKIN,
    legs=(faces.WARDEN_SKIN,) * 2,
    shoes=DARK_WOOD,
    shoulders=19,
    head_size=0.86,
    size=1.14,
)
SHAMAN = Look(faces.shaman_head, _shaman_torso, sleeves=faces.SHAMAN_VIOLET, shoes=DARK_WOOD, size=1)
JESTER = Look(faces.jester_head, _jester_torso, legs=(GOLD, LEAF), shoes=RED)
