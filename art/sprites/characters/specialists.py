"""The warden, the shaman and the jester."""

from functools import partial
from math import cos, pi, sin

from pipeline.atlas import Atlas
from sprites.characters import gear
from sprites.characters.biped import JESTER, LEFT, RIGHT, SHAMAN, WARDEN, Held, figure, running, standing
from sprites.characters.rig import ONE_FACING, TWO_FACINGS, add_state, keyed, reuse_state
from sprites.characters.worker import IDLE_FRAMES, IDLE_ORDER, SWING_FRAMES, idling, swinging


def _outward(yaw, angle):
    """How a thing in the right hand leans so that it clears the face."""
    return -angle if cos(yaw) > 0 else angle


def warden(load, motion, yaw, phase):
    """The warden with his "arms", with "water", or "bare"."""
    pose = motion(phase)
    if load == "arms":
        pose.hands[LEFT] = (22, 11, 42 + pose.bob)
        lean = 1.2 if sin(yaw) > 0.7 else _outward(yaw, 0.5)
        shield_depth = -20 if cos(yaw) < 0 or sin(yaw) > 0.9 else 8
        pose.held = [
            Held(gear.club(), pose.hands[RIGHT], lean),
            Held(gear.shield(), (24, 15, 40 + pose.bob), 0, shield_depth),
        ]
    elif load == "water":
        pose.hands[RIGHT] = (-29, 4 + 3 * pose.sway, 43 + pose.bob)
        pose.held = [Held(gear.bucket(), pose.hands[RIGHT], 0.12 * pose.sway)]
    return figure(WARDEN, yaw, pose)


def _honking(load, yaw, phase):
    blast = keyed(phase, 0, 0.3, 1, 0.6)
    away = cos(yaw) < 0
    pose = standing()
    pose.lean, pose.bob, pose.sway, pose.mood = -0.08 - 0.1 * blast, 2 * blast, blast, "blow"
    lips = (0, 10 - 4 * blast, 62 + 2 * blast if away else 65 + 2 * blast)
    pose.hands[LEFT] = (14 * cos(yaw) / abs(cos(yaw)), 18, 58 if away else 59)
    pose.arm_depth[LEFT] = -5 if away else 23
    pose.held = [Held(gear.horn(blast), lips, 0.1 - 0.15 * blast, -4 if away else 30)]
    pose.hands[RIGHT] = (-28, 2, 41)
    pose.held.append(Held(gear.bucket() if load == "water" else gear.shield(), (-28, 3, 40), 0, 26))
    return figure(WARDEN, yaw, pose)


def _dousing(yaw, phase):
    pose = standing()
    pose.feet = {RIGHT: (-10, -9, 4), LEFT: (9, 10, 4)}
    pose.lean = keyed(phase, 0, -0.18, 0.15, 0.3, 0.22, 0.1)
    grip = (-6, keyed(phase, 14, -8, 26, 32, 30, 22), keyed(phase, 44, 44, 54, 58, 54, 48))
    pose.hands, pose.mood = {RIGHT: grip, LEFT: (6, grip[1], grip[2] - 5)}, "grit"
    pose.held = [
        Held(
            gear.bucket(phase < 0.5), (0, grip[1] + 8, grip[2] + 4), keyed(phase, 0, -0.3, 0.8, 1.2, 1.2, 0.5)
        )
    ]
    if 0.3 < phase < 0.9:
        pose.held.append(
            Held(gear.splash(keyed(phase, 0, 0, 0.35, 0.7, 1, 1)), (0, 40, 58), 0, 40 * cos(yaw))
        )
    return figure(WARDEN, yaw, pose)


def shaman(motion, yaw, phase):
    pose = motion(phase)
    pose.hands[RIGHT] = (-31, 2 + 2 * pose.sway, 42 + pose.bob)
    if sin(yaw) > 0.3 and cos(yaw) > 0:  # Seen from the side, the staff goes ahead in the far hand.
        pose.hands[RIGHT] = motion(phase).hands[RIGHT]
        pose.hands[LEFT] = grip = (22, 30, 40 + pose.bob)
    else:
        grip = pose.hands[RIGHT] = (-32, 14, 42 + pose.bob)
    pose.held = [
        Held(gear.staff(), grip, 0.04 * pose.sway + (0.12 if sin(yaw) > 0.3 else _outward(yaw, 0.12)))
    ]
    return figure(SHAMAN, yaw, pose)


def _casting(yaw, phase):
    """The staff is raised and gathers light, then thrust at the target on the eighth of twelve frames."""
    lift = keyed(phase, 0, 0.3, 0.6, 0.8, 0.95, 1, 1, 0.3, 0.2, 0.2, 0.1, 0)
    thrust = keyed(phase, 0, 0, -0.1, 0.1, -0.15, 0.1, -0.25, 1, 0.95, 0.8, 0.4, 0)
    power = keyed(phase, 0, 0.15, 0.35, 0.5, 0.62, 0.75, 0.88, 1, 0.8, 0.55, 0.3, 0)
    pose = standing()
    pose.bob, pose.lean, pose.sway = 4 * lift, 0.28 * thrust - 0.1 * lift, 2 * thrust
    pose.mood = "blink" if lift > 0.5 else "smile"
    side = LEFT if cos(yaw) > 0 else RIGHT
    pose.hands = {
        side: (side * 26, 24 + 6 * thrust, 42 + 24 * lift),
        -side: (-side * (25 + 8 * lift), -6 * lift, 35 + 30 * lift),
    }
    pose.held = [Held(gear.staff(power), pose.hands[side], 0.1 + 0.65 * thrust)]
    return figure(SHAMAN, yaw, pose)


def jester(motion, yaw, phase, beat=None):
    """The jester with his drum; with a `beat` (an angle) the sticks rise and fall in turn."""
    pose = motion(phase)
    depth = -12 if cos(yaw) < 0 else 25
    pose.held = [Held(gear.drum(), (0, 21, 38 + pose.bob), 0.1 * sin(yaw), depth)]
    for side in (RIGHT, LEFT):
        lift = 0.35 + 0.2 * side * pose.sway if beat is None else 0.5 + 0.5 * side * sin(beat)
        pose.hands[side] = (side * (24 + 6 * lift), 14 - 4 * lift, 42 + 14 * lift + pose.bob)
        inward = 1 if sin(yaw) > 0.9 else -side * (1 if cos(yaw) > 0 else -1)
        pose.held.append(Held(gear.drumstick(), pose.hands[side], inward * (1.9 - 2.1 * lift)))
        if cos(yaw) > 0 and (side == RIGHT or sin(yaw) < 0.9):
            pose.arm_depth[side] = 26 if side == RIGHT or sin(yaw) < 0.3 else -1
    return figure(JESTER, yaw, pose)


def _dancing(phase):
    beat = 2 * pi * phase
    pose = standing()
    pose.bob, pose.nod, pose.sway, pose.mood = 3 * abs(sin(beat)), 0.16 * sin(beat), 1.6 * cos(beat), "laugh"
    pose.feet = {side: (side * 12, 4, 4 + 11 * max(0, side * sin(beat))) for side in (RIGHT, LEFT)}
    return pose


def _drumming(yaw, phase):
    return jester(_dancing, yaw, phase, 2 * pi * phase + 0.5)


def _add_walker(atlas, who, draw):
    """Adds running and idling, and returns the idle frames."""
    add_state(atlas, f"{who}/Run", partial(draw, running), 8, 19)
    return add_state(atlas, f"{who}/idle", partial(draw, idling), IDLE_FRAMES, 6, TWO_FACINGS, IDLE_ORDER)


def _atlas():
    atlas = Atlas("specialists")
    once = partial(add_state, atlas, facings=TWO_FACINGS, loop=False)
    for who, load in (("fireman", "arms"), ("fireman_bare", "bare"), ("fireman_water", "water")):
        _add_walker(atlas, who, partial(warden, load))
        if load != "bare":
            order = [0, 0] + [1, 2, 3] * 3 + [0, 0]
            once(f"{who}/honk", partial(_honking, load), 4, 10, order=order, events={-1: "HonkOnEnemyDone"})

    def blow(yaw, phase):
        return swinging(WARDEN, gear.club, yaw, phase * (SWING_FRAMES - 1) / SWING_FRAMES, gear.shield)

    finished = {-1: "WaterHitFinished"}
    once("fireman/hit", blow, SWING_FRAMES, 12, order=[0, 1, 2, 2, 3, 4, 5, 5] * 3, events=finished)
    once("fireman/runVedro", _dousing, 6, 12, order=[0, 1, 1, 2, 3, 4, 5, 0] * 3, events=finished)

    _add_walker(atlas, "wizard", shaman)
    once("wizard/druidCast", _casting, 12, 10, events={7: "SpawnCastEffect", -1: "CastEffectEnded"})
    reuse_state(atlas, "humorist/Idle", _add_walker(atlas, "humorist", jester), 6)
    add_state(atlas, "humorist/Work", _drumming, 8, 14, ONE_FACING)
    return atlas


TARGETS = [_atlas()]
