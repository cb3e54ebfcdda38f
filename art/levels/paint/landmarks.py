"""Things that are painted into the ground to make a level memorable."""

from math import cos, pi, sin, tau

import numpy as np

from kit.color import BONE, blend, tone
from levels.paint import marks
from levels.paint.easel import on_easel


def paint_landmarks(easel):
    easel.begin("landmarks")
    features = [feature for feature in easel.level.features if feature.shape == "landmark"]
    if features:
        with easel.pen() as pen:
            for feature in features:
                _PAINTERS[feature.stuff](easel, pen, *on_easel(*feature.points[0]), feature.size)


def _ribs(easel, pen, x, y, size):
    """The skeleton of something very large."""
    pen.dot(x + 6, y + 8, size, size * 0.34, easel.look.gloom, 0.18)
    spine = [(x + size * t, y - size * 0.42 * cos(t * 1.5)) for t in np.linspace(-1, 1, 15)]
    for side, color in ((-1, tone(BONE, -0.25)), (1, BONE)):
        for u, v in spine[3:-3]:
            drop = y - v + side * size * 0.16
            rib = [(u - side * sin(t * 2.4) * size * 0.11, v + drop * t * t) for t in np.linspace(0, 1, 9)]
            pen.line(rib, tone(BONE, -0.7), size * 0.065 + 3)
            pen.line(rib, color, size * 0.065)
    for u, v in spine:
        marks.pebble(pen, u, v, size * 0.085, BONE)


def _henge(easel, pen, x, y, size):
    """A ring of weathered stones."""
    stone = blend(easel.look.rock, easel.look.ground, 0.25)
    pen.dot(x, y, size * 0.8, size * 0.42, easel.look.sunlit, 0.45)
    for angle in sorted(np.linspace(0, tau, 9, endpoint=False), key=sin):
        foot = (x + cos(angle) * size * 0.85, y + sin(angle) * size * 0.45)
        marks.crag(pen, easel.rng, *foot, size * 0.24, size * easel.rng.uniform(0.3, 0.52), stone)


def _crater(easel, pen, x, y, size):
    look = easel.look
    core = {"ash": "#ff7d1a", "cavern": "#22cbd0"}.get(easel.level.land, tone(look.rock, -0.8))
    pen.dot(x, y, size * 0.85, size * 0.46, tone(look.rock, -0.6))
    pen.dot(x, y + size * 0.06, size * 0.62, size * 0.3, core)
    pen.dot(x, y + size * 0.08, size * 0.36, size * 0.16, tone(core, 0.3), 0.8)
    for angle in sorted(np.linspace(0, tau, 20, endpoint=False), key=sin):
        foot = (x + cos(angle) * size * 0.84, y + sin(angle) * size * 0.45 + size * 0.1)
        marks.crag(pen, easel.rng, *foot, size * 0.32, size * easel.rng.uniform(0.16, 0.27), look.rock)


def _spiral(easel, pen, x, y, size):
    """A spiral of pale pebbles."""
    for step in range(3, 90):
        turn = (step / 90) ** 0.5
        angle = turn * 6 * pi
        marks.pebble(
            pen, x + cos(angle) * size * turn, y + sin(angle) * size * turn * 0.55, size * 0.05, BONE
        )


def _tracks(easel, pen, x, y, size):
    """The three-toed prints of a giant."""
    color = tone(easel.look.shaded, -0.35)
    for step in range(4):
        u, v = x + size * (step * 0.5 - 0.9), y + size * 0.16 * (-1) ** step
        for shift, ink in ((3, easel.look.sunlit), (0, color)):
            for angle in (-0.75, 0, 0.75):
                pen.leaf(u, v + shift, cos(angle) * size * 0.38, sin(angle) * size * 0.26, size * 0.06, ink)


_PAINTERS = {"ribs": _ribs, "henge": _henge, "crater": _crater, "spiral": _spiral, "tracks": _tracks}
