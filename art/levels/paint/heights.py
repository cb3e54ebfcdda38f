"""Cliffs and mesas, and the falls where a river goes over one."""

import numpy as np

from kit.color import LEAF, tone
from levels.paint import marks
from levels.paint.easel import shifted
from levels.paint.looks import LIQUIDS
from levels.terrain import smoothstep


def paint_heights(easel):
    for index, (field, height) in enumerate(easel.terrain.heights):
        easel.begin(f"height {index}")
        high = easel.enlarged(field) + easel.medium * 5 + easel.fine * 2
        # Negative on the high ground and on the wall below it.
        mass = np.minimum.reduce([shifted(high, 0, drop) for drop in np.linspace(0, height, 9)])
        lip = high - 5 * abs(np.sin(easel.x / 15 + easel.medium * 1.4))
        below = smoothstep(-1, 1, lip)
        dry = smoothstep(-2, 4, easel.wet)

        easel.wash(easel.look.gloom, smoothstep(60, -10, shifted(mass, 14, 8)) * below * 0.45)
        easel.wash(tone(easel.look.rock, -0.7), smoothstep(-4, -8, mass) * below)
        _paint_wall(easel, high, height, below)
        _paint_lip(easel, high, lip, dry)
        for stuff, liquid in easel.terrain.liquids.items():
            if stuff in LIQUIDS:
                _paint_falls(easel, LIQUIDS[stuff], easel.shoreline(liquid), high, mass)


def _paint_wall(easel, high, height, below):
    look, rng = easel.look, easel.rng
    brink = easel.spaced_spots((abs(high + 4) < 2) & (shifted(high, 0, -10) > high - 1), 46)
    cap = {"snow": "#f4fbff", "jungle": "#7fb83e"}.get(easel.level.land)
    with easel.pen(below) as pen:
        for x, y in sorted(brink, key=lambda spot: spot[1] + rng.uniform(0, 60)):
            color = tone(look.rock, rng.uniform(-0.1, 0.3))
            foot = height * rng.uniform(0.9, 1.14)
            marks.crag(pen, rng, x, y + foot, rng.uniform(58, 96), foot + rng.uniform(4, 34), color)
        for x, y in brink:
            if rng.random() < 0.45 and easel.at(easel.wet, x, y + height) > 40:
                size = height * rng.uniform(0.3, 0.62)
                color = tone(look.rock, rng.uniform(-0.05, 0.2))
                top = cap if rng.random() < 0.6 else None
                marks.crag(pen, rng, x + rng.uniform(-20, 20), y + height + 14, size + 16, size, color, top)
        for x, y in brink:
            if rng.random() < 0.35:
                _hang(easel, pen, x, y)


def _hang(easel, pen, x, y):
    """Vines or icicles over the brink."""
    rng = easel.rng
    if easel.level.land == "jungle":
        for step in range(rng.integers(3, 8)):
            green = tone(LEAF, rng.uniform(-0.25, 0.3))
            pen.leaf(x + 3 * np.sin(step), y + 10 + step * 10, (step % 2 - 0.5) * 28, 14, 7, green)
    elif easel.level.land in ("snow", "thaw"):
        for side in (-12, 0, 12):
            tip = (x + side, y + rng.uniform(34, 70))
            pen.shape([(x + side - 7, y), (x + side + 7, y), tip], "#dff6ff", 0.95, 0.05)


def _paint_lip(easel, high, lip, dry):
    look = easel.look
    top = smoothstep(1, -1, lip) * dry
    easel.wash("#2a1028", smoothstep(4, -14, shifted(lip, 0, 20)) * smoothstep(-1, 1, lip) * dry * 0.4)
    easel.wash(tone(look.shaded, -0.5), smoothstep(4, 2, lip) * smoothstep(-2, 0, lip) * dry)
    easel.wash(look.shaded, top * smoothstep(-11, -7, shifted(lip, 0, -4)) * 0.85)
    easel.wash(look.sunlit, top * smoothstep(-90, -14, high) * smoothstep(-8, -14, lip) * 0.5)


def _paint_falls(easel, liquid, shore, high, mass):
    sheet = smoothstep(0, -3, shore) * smoothstep(-14, 0, high) * smoothstep(14, 8, mass)
    if sheet.max() < 0.5:
        return
    streaks = easel.noise(6, 0.09)
    easel.wash(liquid.middle, sheet)
    easel.wash(liquid.deep, sheet * smoothstep(0.3, 1.2, -streaks) * 0.6)
    easel.wash(liquid.foam, sheet * (smoothstep(0, 1.1, streaks) * 0.7 + smoothstep(22, 0, abs(high)) * 0.3))
    if liquid.flows:
        easel.flow = np.maximum(easel.flow, sheet)
    foot = easel.spaced_spots((abs(mass - 10) < 7) & (shore < 6) & (high > 30), 13)
    with easel.pen() as pen:
        for color, drop in ((liquid.shallow, 8), (liquid.foam, 0)):
            for x, y in foot:
                size = easel.rng.uniform(11, 21)
                pen.dot(x, y + drop, size, size * 0.8, color)
