"""The treasure chest that scuttles along the roads and peeps from under its lid."""

from math import cos, pi, sin

import numpy as np
from scipy.spatial import ConvexHull

from kit.color import GOLD, ORANGE, RED, TEAL, VIOLET, WHITE, tone
from kit.shapes import corner, ellipse, patch, star, stroke
from pipeline.atlas import Atlas
from sprites.characters.faces import eye
from sprites.characters.rig import ONE_FACING, YAWS, Stage, add_state, bent, keyed

_PLANKS = "#b5552c"
_HALF_WIDTH, _HALF_DEPTH, _HEIGHT = 31, 20, 29


def _box(stage, floor):
    corners = [(u * _HALF_WIDTH, v * _HALF_DEPTH) for u, v in ((-1, 1), (1, 1), (1, -1), (-1, -1))]
    rim = [stage.at((*place, floor + _HEIGHT)) for place in corners]
    stage.part(-2, rim, "#3a1626", radius=2, light=0)
    for i, (start, end) in enumerate(zip(corners, corners[1:] + corners[:1])):
        if stage.at((*end, 0))[0] - stage.at((*start, 0))[0] < 2:
            continue
        wall = [
            stage.at((*place, floor + rise))
            for place, rise in ((start, 0), (end, 0), (end, _HEIGHT), (start, _HEIGHT))
        ]
        planks = "".join(
            stroke([stage.at((*place, floor + rise)) for place in (start, end)], tone(_PLANKS, -0.5), 1.2)
            for rise in (10, 19)
        )
        frame = stroke([corner(*point) for point in wall + wall[:1]], GOLD, 8)
        stage.part(2, wall, tone(_PLANKS, -0.2 * (i % 2)), radius=2, detail=planks + frame)
    if not stage.away:
        x, y = stage.at((0, _HALF_DEPTH, floor + 19))
        stage.part(3, ellipse(x, y, 7, 8.5), GOLD, detail=patch(ellipse(x, y, 3.6, 4.6), TEAL), line=0.9)


def _lid(stage, floor, opening):
    def arch(side):
        places = [(_HALF_DEPTH * (1 + cos(a)), 17 * sin(a)) for a in np.linspace(0, pi, 7)]
        return [
            stage.at(
                (
                    side,
                    u * cos(opening) - v * sin(opening) - _HALF_DEPTH,
                    floor + _HEIGHT + u * sin(opening) + v * cos(opening),
                )
            )
            for u, v in places
        ]

    ends = np.array(arch(-_HALF_WIDTH - 1) + arch(_HALF_WIDTH + 1))
    shown = 7 if stage.turn > 0.3 or stage.away else 5
    bands = "".join(stroke(arch(side)[:shown], GOLD, 7) for side in (-_HALF_WIDTH + 1, 0, _HALF_WIDTH - 1))
    if opening > 1:
        lining = [arch(side)[end] for side, end in ((-27, 0), (27, 0), (27, -1), (-27, -1))]
        bands = stroke([corner(*point) for point in lining + lining[:1]], GOLD, 9) + patch(
            lining, "#8e1f3c", radius=2
        )
    outline = [tuple(point) for point in ends[ConvexHull(ends).vertices]]
    stage.part(-3 if opening > 1 else 4, outline, _PLANKS, radius=3, detail=bands, light=1)


def _treasure(stage, floor, burst):
    for i in range(14):
        angle, speed = i * 2.4, 0.4 + 0.6 * (i * 5 % 7) / 6
        x = cos(angle) * (20 + 34 * burst * speed)
        y = -floor - _HEIGHT - 3 + 6 * sin(angle) - 62 * speed * sin(burst * 2.4) * (i % 3 > 0)
        if i % 2:
            stage.part(
                1,
                star(x * (1 if i % 3 else 0.4), y, 8, 0.8, 3),
                (RED, TEAL, VIOLET)[i % 3],
                radius=1,
                light=1,
            )
        else:
            stage.part(1, ellipse(x * (1 if i % 3 else 0.4), y, 7.5, 6), GOLD, light=1)
    stage.canvas.glow(0, -floor - 42, 58, "#fff2a0", 0.7 * sin(burst * 2.6))


def chest(yaw, cycle=0, stride=0, opening=0.36, hop=0, mood="smile", burst=0):
    stage = Stage(min(yaw, YAWS["se"] + 0.2) if yaw < pi / 2 else yaw)
    stage.canvas.shadow(3, 2, 46, 19)
    floor = 17 + hop + 2.5 * stride * cos(2 * cycle)
    for side in (-1, 1):
        for end in (-1, 1):
            angle = cycle + pi * (side == end)
            foot = (
                side * 27,
                end * 14 + 11 * stride * sin(angle),
                4 + max(0, hop - 3) + 9 * stride * max(0, cos(angle)),
            )
            depth = stage.limb(
                bent((side * 22, end * 12, floor + 3), foot, 19, (side, 0, 0)), [9, 7], ORANGE, -60
            )
            stage.ball(foot, 6.4, ORANGE, depth + 0.1)
    _box(stage, floor)
    _lid(stage, floor, opening)
    if burst:
        _treasure(stage, floor, burst)
    elif not stage.away:
        for side in (-1, 1):
            x, y = stage.at((side * 12, 16, floor + _HEIGHT + 6))
            stage.part(
                5, ellipse(x, y, 7, 8), WHITE, detail=eye(x, y, 7, stage.turn, mood), shade=0.2, line=0.8
            )
    return stage.finish()


def _scuttling(yaw, phase):
    return chest(yaw, 2 * pi * phase, 1, 0.4 + 0.1 * sin(4 * pi * phase))


def _peeping(yaw, phase):
    return chest(yaw, opening=0.38 + 0.08 * sin(2 * pi * phase), hop=sin(2 * pi * phase))


def _startled(yaw, phase):
    canvas = chest(
        yaw, opening=keyed(phase, 0.5, 0.8, 0.6, 0.4), hop=keyed(phase, -4, 16, 9, 0), mood="dizzy"
    )
    canvas.glow(0, -48, 52, WHITE, keyed(phase, 0.8, 0.6, 0.3, 0))
    return canvas


def _bursting(yaw, phase):
    opening, hop = keyed(phase, 0.2, 0.6, 1.5, 1.9, 1.8, 1.8, 1.8, 1.8), keyed(
        phase, -5, 14, 18, 4, -10, -12, -12, -12
    )
    return chest(yaw, opening=opening, hop=hop, mood="dizzy", burst=max(0, phase * 1.2 - 0.2))


def _atlas():
    atlas = Atlas("chest")
    add_state(atlas, "chest/Run", _scuttling, 8, 18)
    add_state(atlas, "chest/idle", _peeping, 4, 5, ONE_FACING)
    add_state(atlas, "chest/Blink", _startled, 4, 14, ONE_FACING, loop=False)
    add_state(atlas, "chest/Dead", _bursting, 8, 12, ONE_FACING, loop=False, events={-1: "DeadEvent"})
    return atlas


TARGETS = [_atlas()]
