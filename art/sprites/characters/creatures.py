"""The bodies of the beasts: a four-legged rig, a rig for running lizards, the pterosaur and the snake."""

from dataclasses import dataclass
from math import cos, pi, sin
from typing import Callable

import numpy as np

from kit.color import BONE, GOLD, ORANGE, RED, tone
from kit.shapes import corner, ellipse, leaf, patch, stroke, tube
from sprites.characters import muzzles
from sprites.characters.muzzles import Scaly, scaly_head, wrapped
from sprites.characters.rig import Stage, bent


@dataclass(frozen=True)
class Action:
    """What a beast is doing. `cycle` is an angle; `stride` (0 to 1) is how much of it reaches the legs."""

    cycle: float = 0
    stride: float = 0
    lunge: float = 0  # Negative rears back.
    gape: float = 0
    arms_up: float = 0
    mood: str = "smile"

    def bob(self):
        return 1.5 * sin(self.cycle) + 3.5 * self.stride * sin(self.cycle + 1)

    def step(self, offset, reach, lift):
        """How far forward and how high a foot is."""
        angle = self.cycle + offset
        return self.stride * reach * sin(angle), self.stride * lift * max(0, cos(angle + 0.3))


def _trunk(stage, balls, color, belly, stripe=None):
    """A body wrapped around (place, radius) balls, with a pale underside and stripes over the back."""
    circles = [(*stage.at(place), radius) for place, radius in balls]
    (x0, y0, r0), (x1, y1, r1) = circles[0], circles[-1]
    detail = (
        ""
        if stage.away
        else stroke(
            [(x0 + 6 * stage.turn, y0 + r0), (x1 + r1 * 0.5 * stage.turn, y1 + r1 * 0.65)], belly, r1 * 0.95
        )
    )
    for t in (-0.1, 0.2, 0.5, 0.8) if stripe else ():
        x, y, r = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r0 + (r1 - r0) * t
        if stage.turn > 0.3:
            detail += patch(leaf(x - 2, y - r - 9, 1.45, r * 1.35, 9, 0.12), stripe)
        else:
            detail += stroke([(x - r * 0.7, y - 3), (x, y - 9), (x + r * 0.7, y - 3)], stripe, 4)
    stage.part(0, wrapped(*circles), color, radius=9, detail=detail, line=1.4)


def _foot(stage, ankle, length, width, color, depth):
    toe = np.array(ankle) + (0, length, -1)
    x, y = stage.at(toe)
    claws = "".join(
        stroke([(x + u + 2 * stage.turn, y + 1), (x + u + 3 * stage.turn, y + 9)], tone(color, -0.65), 1.3)
        for u in (-3, 3)
    )
    outline = wrapped((*stage.at(ankle), width * 0.45), (x, y, width / 2))
    stage.part(depth, outline, color, radius=5, detail="" if stage.away else claws)


def _shadow(stage, length, width):
    stage.canvas.shadow(
        3,
        2,
        width + (length - width) * stage.turn,
        0.45 * (width + (length - width) * abs(cos(stage.yaw)) * 0.8),
    )


@dataclass(frozen=True)
class Quadruped:
    head: Callable
    fur: str
    pale: str
    tail: tuple  # Its widths from root to tip.
    stripe: str = None
    bulk: float = 1


def quadruped(kind, yaw, act):
    stage = Stage(yaw)
    _shadow(stage, 66, 36)
    shift, rock = 14 * act.lunge, 5 * act.stride * cos(act.cycle)
    chest = np.array([0, 20 + shift, 49 + act.bob() + rock - 9 * act.lunge])
    rump = np.array([0, -27 + shift * 0.7, 45 + act.bob() - rock + 3 * act.lunge])
    _trunk(stage, [(rump, 21 * kind.bulk), (chest, 26 * kind.bulk)], kind.fur, kind.pale, kind.stripe)

    for side in (-1, 1):
        for joint, home, offset, thigh in ((chest, 24, 0, 19), (rump, -30, 2.6, 25)):
            forward, lift = act.step(offset + 0.4 * side, 21, 15)
            if joint is chest:
                lift += 26 * max(0, -act.lunge - 0.3)
            ankle = (side * 15, home + forward + shift * 0.4, 7 + lift)
            near = side < 0 and stage.turn > 0.3
            depth = (3 if near else -40) + 0.05 * stage.depth(joint)
            if stage.turn < 0.3 and stage.depth(joint) > 0:
                depth = 3
            color = kind.fur if depth > 0 else tone(kind.fur, -0.22)
            leg = bent(joint + (side * 15, 0, -7), ankle, 36, (0, -0.8, 0))
            stage.part(
                depth,
                tube([stage.at(place) for place in leg], [thigh * kind.bulk, 15 * kind.bulk, 13]),
                color,
                line=0.9,
            )
            _foot(stage, ankle, 7, 17 * kind.bulk, kind.pale, depth + 0.1)

    wag, length = 9 * sin(act.cycle), 1 if len(kind.tail) > 3 else 0.5
    tail = [
        rump + np.array((wag * t * t * 1.5, -16 - 40 * t * length, 6 + 34 * t * t * length))
        for t in np.linspace(0, 1, 5)
    ]
    stage.limb(
        tail,
        kind.tail,
        kind.fur,
        detail=patch(ellipse(*stage.at(tail[-1]), 13 * length), kind.stripe or kind.pale),
    )

    neck = chest + (0, 22 + 6 * act.lunge, 23 - 6 * act.lunge + 8 * stage.away)
    if not stage.away:
        x, y = stage.at(neck)
        ruff = [
            corner(x + u - 5 * stage.turn, y + 46 - 8 * (i % 2) - abs(u) * 0.6)
            for i, u in enumerate(range(-21, 22, 7))
        ]
        stage.part(9, ruff + [(x + 20, y + 10), (x - 25, y + 10)], kind.pale, line=0.9)
    stage.put(
        kind.head(yaw, act.gape, act.mood),
        neck,
        -10 if yaw > 3 else 30,
        turn=0.16 * act.lunge * stage.turn,
        scale=1.05,
    )
    return stage.finish(1.05)


@dataclass(frozen=True)
class Lizard:
    """A runner on two legs. `stoop` is 0 for one that stands upright and 1 for one that is level."""

    head: Scaly
    stoop: float
    size: float
    head_size: float
    stripe: str = None


def lizard(kind, yaw, act):
    stage, hide = Stage(yaw), kind.head.hide
    _shadow(stage, 34 + 18 * kind.stoop, 30)
    stoop = kind.stoop + 0.45 * act.lunge + 0.2 * act.stride
    hop = act.bob() if not act.stride else -3 * cos(2 * act.cycle)
    hips = np.array([0, -8 + 9 * act.lunge, 36 + hop])
    chest = hips + (0, 24 * sin(stoop), 22 * cos(stoop))
    _trunk(stage, [(hips, 19), (chest, 15)], hide, kind.head.belly, kind.stripe)

    whip = 11 * sin(act.cycle + 1)
    tail = [
        hips + np.array((whip * t * t + 8 * t * (stage.turn < 0.3), -12 - 50 * t, -3 - 16 * t + 38 * t**3))
        for t in np.linspace(0, 1, 6)
    ]
    bands = "".join(
        patch(leaf(x, y - 15, 1.5, 19, 7), kind.stripe or kind.head.crest_color)
        for x, y in map(stage.at, tail[1:5])
    )
    stage.limb(tail, [25, 16, 10, 3], hide, detail=bands)

    for side in (-1, 1):
        forward, lift = act.step(pi * (side > 0), 22, 17)
        ankle = (side * 13, forward - 6 + 4 * side * (1 - act.stride), 6 + lift)
        near = side < 0 and stage.turn > 0.3
        depth, color = (2, hide) if near else (-8, tone(hide, -0.15))
        leg = bent(hips + (side * 12, 0, -4), ankle, 34, (0, 1, 0))
        stage.part(depth, tube([stage.at(place) for place in leg], [21, 12, 8]), color, line=1)
        _foot(stage, ankle, 12, 13, color, depth + 0.1)

        shoulder = chest + (side * 12, 3, 0)
        hand = shoulder + (
            side * (3 + 14 * act.arms_up),
            17 - forward * 0.25 - 8 * act.arms_up,
            -6 + 24 * act.arms_up,
        )
        depth = stage.limb(bent(shoulder, hand, 22, (side * 0.3, 0, -1)), [9, 7], hide)
        stage.ball(hand, 5.4, kind.head.belly, depth + 0.1)

    skull = chest + (0, 8 + 10 * sin(stoop), 25 - 6 * act.lunge)
    stage.part(0.5, tube([stage.at(chest + (0, 2, 6)), stage.at(skull)], [19, 18]), hide, line=0)
    head = scaly_head(kind.head, yaw, act.gape, act.mood)
    stage.put(head, skull, 30, turn=0.3 * act.lunge * stage.turn, scale=kind.head_size)
    return stage.finish(kind.size)


def _wing(stage, side, shoulder, flap, color):
    """Wings are spread across the picture whatever the facing, since edge on they would vanish."""
    x, y = stage.at(shoulder)
    span = side * (1 - 0.25 * stage.turn * (side > 0))
    root, wrist = (x + span * 10, y - 4), (x + span * 42, y - 24 - 18 * flap)
    tips = [
        (x + span * u, y + v - w * flap)
        for u, v, w in ((88 - 8 * abs(flap), -2, 40), (62, 20, 24), (36, 29, 10), (8, 28, 0))
    ]
    outline, ribs = [corner(*root), corner(*wrist)], ""
    for tip, following in zip(tips, tips[1:]):
        outline += [corner(*tip), tuple(0.39 * (np.array(tip) + following) + 0.22 * np.array(wrist))]
        ribs += stroke([wrist, following], tone(color, -0.4), 1.8)
    depth = 5 if stage.away else -5
    stage.part(depth, outline + [corner(*tips[-1])], color, detail=ribs)
    stage.part(depth + 0.1, tube([root, wrist, tips[0]], [11, 9, 3]), PTEROSAUR.hide)
    stage.part(depth + 0.2, leaf(*wrist, -pi / 2 + side * 0.2, 13, 6), BONE, line=0.8)


def pterosaur(yaw, act):
    stage = Stage(yaw)
    stage.canvas.shadow(3, 2, 50, 19)
    flap = (0.3 + 0.7 * max(act.stride, act.gape)) * sin(act.cycle) + 0.2
    rise = 22 * act.stride + 10 * act.gape
    hips = np.array([0, -6 + 8 * act.lunge, 36 + rise - 4 * flap])
    chest = hips + (0, 10 + 8 * act.lunge + 8 * act.stride, 22)
    _trunk(stage, [(hips, 22), (chest, 18)], PTEROSAUR.hide, PTEROSAUR.belly)
    stage.limb([hips + (0, -14, -8), hips + (0, -30, -14), hips + (0, -46, -8)], [18, 9, 3], PTEROSAUR.hide)
    for side in (-1, 1):
        _wing(stage, side, chest, flap, "#ffb45c")
        ankle = (side * 12, -4 - 12 * act.stride, 6 + rise)
        stage.limb([hips + (side * 10, 0, -12), ankle], [10, 7], ORANGE, -40)
        _foot(stage, ankle, 11, 12, ORANGE, -20)
    skull = chest + (0, 8 + 12 * act.lunge, 31 - 8 * act.lunge)
    stage.part(0.5, tube([stage.at(chest), stage.at(skull)], [20, 17]), PTEROSAUR.hide, line=0)
    stage.put(
        scaly_head(PTEROSAUR, yaw, act.gape, act.mood),
        skull,
        30,
        turn=0.25 * act.lunge * stage.turn,
        scale=1.12,
    )
    return stage.finish()


def _snake_length(stage, depth, spine, widths, belly=False):
    detail = stroke([(x + 9 * stage.turn, y + 3) for x, y in spine], SNAKE.belly, 15) if belly else ""
    for x, y in spine[1::2]:
        x -= 8 * stage.turn * belly
        if not belly or stage.turn > 0.3:
            for size, color in ((9, "#5a1f7a"), (4.5, GOLD)):
                detail += patch(
                    [(x - size, y - 5), (x, y - 5 - size), (x + size, y - 5), (x, y - 5 + size)],
                    color,
                    radius=1,
                )
    stage.part(depth, tube(spine, widths), SNAKE.hide, detail=detail, line=1.4, light=1)


def snake(yaw, act):
    """Coiled at rest, and stretched out in waves on the move."""
    stage = Stage(yaw)
    _shadow(stage, 66, 50)
    if act.stride:
        trail = [
            (20 * sin(t * 6 - act.cycle) * min(1, t * 4), 24 - 135 * t, 13) for t in np.linspace(0, 1, 15)
        ]
        _snake_length(stage, 5 if stage.away else -5, [stage.at(place) for place in trail], [28, 25, 18, 5])
        root = np.array([0, 24, 14])
    else:
        rattle = 4 * sin(2 * act.cycle)
        _snake_length(stage, -9, [(-36, -10), (-56, -16), (-64, -32), (-62 + rattle, -50)], [22, 14, 5])
        for depth, radius, height in ((-8, 40, 13), (-6, 27, 33)):
            for start, order in ((pi, 0), (-0.25, 9)):
                arc = np.linspace(start, start + pi + 0.5, 9)
                _snake_length(
                    stage,
                    depth + order,
                    [(radius * cos(a), radius * 0.36 * sin(a) - height) for a in arc],
                    [27],
                )
        root = np.array([0, 0, 30])
    top = root + (3 * sin(act.cycle), 10 + 34 * act.lunge, 78 + act.bob() - 20 * max(0, act.lunge))
    neck = [
        root + (top - root) * t + (0, -13 * sin(2 * pi * t - pi) * t - 9 * sin(pi * t), 0)
        for t in np.linspace(0, 1, 7)
    ]
    x, y = stage.at(neck[4])
    hood = patch(ellipse(x + 3 * stage.turn, y - 2, 28, 24), GOLD if not stage.away else "#5a1f7a")
    stage.part(-1, ellipse(x, y - 4, 38, 32), SNAKE.hide, detail=hood)
    _snake_length(stage, 0, [stage.at(place) for place in neck], [28, 25, 23], not stage.away)
    stage.put(
        scaly_head(SNAKE, yaw, act.gape, act.mood), top, 30, turn=0.2 * act.lunge * stage.turn, scale=1.15
    )
    return stage.finish()


WOLF = Quadruped(muzzles.wolf_head, muzzles.WOLF_GREY, muzzles.WOLF_PALE, (12, 24, 25, 5))
SABRE_TOOTH = Quadruped(
    muzzles.sabre_tooth_head, muzzles.CAT_GOLD, muzzles.CAT_PALE, (13, 14, 12), muzzles.CAT_STRIPE, 1.13
)
SNATCHER = Lizard(
    Scaly(
        "#18b8b0", "#e4f7b8", 19, 13, ((-1.5, 31), (-0.85, 35), (-0.2, 33)), ORANGE, mask="#3c3470", teeth=2
    ),
    stoop=0.25,
    size=1,
    head_size=1.22,
)
RAPTOR = Lizard(
    Scaly("#ee5a30", "#ffe6ae", 33, 13, ((-1.6, 39), (-1.1, 42), (-0.55, 35)), "#3d58c8", teeth=4),
    stoop=0.85,
    size=1.2,
    head_size=0.95,
    stripe="#5c2440",
)
PTEROSAUR = Scaly("#5b6fe0", "#d9e6ff", 54, 2.5, ((-1.0, 54),), RED, beak=GOLD)
SNAKE = Scaly("#c947b4", "#ffe9a8", 20, 13, teeth=2, forked_tongue=True)
