"""A stage on which flat parts, placed in a figure's own space, are projected and sorted by depth.

A place in that space is (left, forward, up). The yaw is 0 when the figure faces the viewer and grows as
it turns to the east, where it shows its right side.
"""

from functools import partial
from math import cos, hypot, radians, sin, sqrt

import numpy as np

from kit.canvas import Canvas
from kit.shapes import ellipse, tube

YAWS = {"s": 0, "se": radians(42), "e": radians(74), "ne": radians(132), "n": radians(180)}
GAME_SPEED = 1.75  # The game plays a walker's clips this much faster than they are written.

# Which drawn facing stands for each facing.
ALL_FACINGS = {facing: facing for facing in YAWS}
THREE_FACINGS = {"s": "se", "se": "se", "e": "e", "ne": "ne", "n": "ne"}
TWO_FACINGS = {"s": "se", "se": "se", "e": "se", "ne": "ne", "n": "ne"}
ONE_FACING = {facing: "se" for facing in YAWS}

_TILT = 0.38


class Stage:
    """Collects the parts of one frame. The `order` of a part is added to its depth; the nearest comes last."""

    def __init__(self, yaw):
        self.yaw = yaw
        self.turn = sin(yaw)
        self.away = cos(yaw) < -0.3
        self.canvas = Canvas()
        self._queue = []

    def depth(self, place):
        return place[1] * cos(self.yaw) - place[0] * self.turn

    def at(self, place):
        """Where a place lies in the picture."""
        return (place[0] * cos(self.yaw) + place[1] * self.turn, self.depth(place) * _TILT - place[2])

    def part(self, depth, outline, color, **options):
        self._queue.append((depth, partial(solid, self.canvas, outline, color, **options)))

    def limb(self, joints, widths, color, order=0, **options):
        """A tube through `joints`. Returns its depth."""
        depth = np.mean([self.depth(joint) for joint in joints]) + order
        self.part(depth, limb([self.at(joint) for joint in joints], widths), color, **options)
        return depth

    def ball(self, place, radius, color, depth):
        self.part(depth, ellipse(*self.at(place), radius, points=8), color)

    def put(self, drawing, place, depth, **options):
        """A flat drawing with its origin at `place`."""
        self._queue.append((depth, partial(self.canvas.place, drawing, *self.at(place), **options)))

    def finish(self, scale=1):
        for _, draw in sorted(self._queue, key=lambda entry: entry[0]):
            draw()
        result = Canvas()
        result.place(self.canvas, scale=scale)
        result.points = {name: (x * scale, y * scale) for name, (x, y) in self.canvas.points.items()}
        return result


def solid(canvas, outline, color, **options):
    """A part with the finer line and softer modelling that suit a small figure."""
    canvas.part(outline, color, **{"line": 1.2, "shade": 0.75, "light": 0.6, **options})


def limb(spine, widths):
    """A tube that stays round when it is seen end on."""
    if max(hypot(x - spine[0][0], y - spine[0][1]) for x, y in spine) < 0.3 * max(widths):
        return ellipse(*np.mean(spine, axis=0), max(widths) * 0.54)
    return tube(spine, widths)


def bent(start, end, length, toward):
    """The three joints of a limb of `length` whose knee or elbow points `toward` a direction."""
    start, end = np.array(start, float), np.array(end, float)
    slack = sqrt(max(1, length**2 - np.sum((end - start) ** 2))) / 2
    return [start, (start + end) / 2 + np.array(toward) * slack, end]


def keyed(phase, *values):
    """A value that passes through evenly spaced keys as the phase runs from 0 to 1."""
    return float(np.interp(phase, np.linspace(0, 1, len(values)), values))


def add_state(atlas, name, draw, count, fps, facings=ALL_FACINGS, order=None, loop=True, events=None):
    """The five clips of a state, from `draw(yaw, phase)`. Returns each facing's frames.

    `fps` is the rate that the player sees; `order` lists the frames to play, and an event at -1 is raised
    on the last of them.
    """
    order = order or range(count)
    events = {frame % len(order): event for frame, event in (events or {}).items()}
    for facing in dict.fromkeys(facings.values()):
        for index in range(count):
            phase = index / (count if loop else count - 1)
            atlas.add(f"{name}/{facing}#{index}", partial(draw, YAWS[facing], phase), ring=1.4)
    frames = {facing: [f"{name}/{drawn}#{index}" for index in order] for facing, drawn in facings.items()}
    reuse_state(atlas, name, frames, fps, loop, events)
    return frames


def reuse_state(atlas, name, frames, fps, loop=True, events=None):
    """The clips of a state whose frames are already in the atlas."""
    for facing, sprites in frames.items():
        atlas.clip(f"{name}/{facing}", sprites, round(fps / GAME_SPEED, 3), loop, events)
