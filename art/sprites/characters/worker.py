"""The worker: running, carrying, swinging a tool and seeing stars."""

from functools import partial
from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import WHITE
from kit.shapes import corner, patch
from pipeline.atlas import Atlas
from sprites.characters import gear
from sprites.characters.biped import LEFT, RIGHT, WORKER, Held, figure, running, standing
from sprites.characters.rig import ONE_FACING, THREE_FACINGS, TWO_FACINGS, Stage, add_state, keyed

STRIKE_FRAME = 4
SWING_FRAMES = 6
IDLE_FRAMES = 5
IDLE_ORDER = [0, 1, 2, 3] * 3 + [4, 1, 2, 3]


def idling(phase):
    """Four frames of breath, and a fifth that blinks."""
    frame = round(phase * IDLE_FRAMES)
    pose = standing(frame / 4)
    pose.mood = "blink" if frame == 4 else "smile"
    return pose


def swinging(look, tool, yaw, phase, shield=None):
    """A wind-up and a blow that lands on `STRIKE_FRAME`, with both hands unless one holds a shield."""
    angle = keyed(phase, 0.9, -0.6, -1.15, 0.65, 1.72, 1.55, 0.9)
    forward = keyed(phase, 19, -6, -15, 22, 27, 25, 19)
    height = keyed(phase, 46, 60, 68, 60, 36, 38, 46)
    frame = round(phase * SWING_FRAMES)
    pose = standing()
    pose.feet = {RIGHT: (-10, -9, 4), LEFT: (9, 10, 4)}
    pose.lean = keyed(phase, 0.1, -0.08, -0.22, 0.16, 0.38, 0.3, 0.1)
    pose.bob = keyed(phase, 0, 2, 3, 1, -4, -3, 0)
    pose.sway, pose.mood = -3 * pose.lean, "grit" if 2 <= frame <= STRIKE_FRAME else "smile"
    grip = (keyed(phase, -8, -24, -26, -2, 0, -2, -8), forward, height)
    pose.hands = {
        RIGHT: grip,
        LEFT: (18, 12, 42) if frame in (1, 2) or shield else (grip[0] + 2, forward - 5, height - 2),
    }
    pose.held = [Held(tool(), grip, angle)] + ([Held(shield(), (22, 8, 42))] if shield else [])
    canvas = figure(look, yaw, pose)

    x, y = (value * look.size for value in Stage(yaw).at(grip))
    if frame == STRIKE_FRAME:
        canvas.points["tool"] = (x + gear.TOOL_LENGTH * look.size, y + 22 * look.size)
        outer = [(x + 50 * sin(a), y - 58 * cos(a)) for a in (0.2, 0.6, 1.0)]
        streak = [
            corner(*outer[0]),
            *outer[1:],
            corner(x + 49, y - 12),
            corner(x + 32, y - 12),
            (x + 29, y - 36),
        ]
        canvas.air(patch(streak, WHITE, 0.55), streak)
    return canvas


def _with_hammer(motion, yaw, phase):
    pose = motion(phase)
    small = Canvas()
    small.place(gear.hammer(), scale=0.66)
    hand = pose.hands[LEFT if cos(yaw) > 0 else RIGHT]  # The one on the east, clear of the body.
    pose.held = [Held(small, hand, 0.55 + 0.4 * sin(yaw))]
    return figure(WORKER, yaw, pose)


def _carrying(motion, yaw, phase):
    """The hands stay either side of the head however the body turns, so that the face is never hidden."""
    pose = motion(phase)
    pose.lean = 0.04
    for side in (RIGHT, LEFT):
        reach = 29 * side * (1 if cos(yaw) > 0 else -1)
        pose.hands[side] = (reach * cos(yaw), reach * sin(yaw), 103 + pose.bob)
        pose.arm_depth[side] = 3 if side == RIGHT else -1
    return figure(WORKER, yaw, pose)


def _stunned(yaw, phase):
    reel = 2 * pi * phase
    pose = standing()
    pose.bob, pose.lean, pose.nod, pose.mood = -4, 0.22 * sin(reel), 0.2 * sin(reel - 0.8), "dizzy"
    pose.hands = {side: (side * 27, 6 * sin(reel), 34 + 6 * side * cos(reel)) for side in (RIGHT, LEFT)}
    return figure(WORKER, yaw, pose)


def _atlas():
    atlas = Atlas("worker")
    for who, draw in (("worker", _with_hammer), ("worker_carry", _carrying)):
        add_state(atlas, f"{who}/Run", partial(draw, running), 8, 20)
        add_state(atlas, f"{who}/idle", partial(draw, idling), IDLE_FRAMES, 6, TWO_FACINGS, IDLE_ORDER)
    add_state(atlas, "worker/Stun", _stunned, 6, 8, ONE_FACING)
    for state, tool, event in (
        ("Pet_Build", gear.axe, "Spawn_AxeEffect"),
        ("Pet_Build2", gear.hammer, "Spawn_HummerEffect"),
        ("Pet_Pick", gear.pick, "Spawn_PickEffect"),
    ):
        swing = partial(swinging, WORKER, tool)
        order = [0, 1, 2, 2, 3, 4, 5, 5]
        add_state(
            atlas,
            f"worker/{state}",
            swing,
            SWING_FRAMES,
            14,
            THREE_FACINGS,
            order,
            events={order.index(STRIKE_FRAME): event},
        )
    return atlas


TARGETS = [_atlas()]
