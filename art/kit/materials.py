"""The stuff that the valley is built from: rock, grass, poles, logs, thatch and round walls."""

from math import cos, hypot, pi, sin

import numpy as np

from kit.color import BONE, CLAY, CUT_WOOD, LEAF, LIME, STONE, STRAW, WOOD, tone
from kit.shapes import corner, ellipse, leaf, patch, stroke, tube

_ROUND = 0.44  # How flat the ring of a wall or a roof looks.
_ROCK = [
    (-0.46, -0.06),
    (-0.53, -0.56),
    (-0.24, -0.95),
    (0.2, -1),
    (0.5, -0.62),
    (0.48, -0.08),
    (0.2, 0.1),
    (-0.22, 0.1),
]


def rock(canvas, x, y, width, height, color=STONE, moss=False):
    """A faceted boulder standing on (x, y)."""
    vary = canvas.rng.uniform
    outline = [(x + width * (u + vary(-0.05, 0.05)), y + height * (v + vary(-0.05, 0.05))) for u, v in _ROCK]
    left, right = (x - width * 0.15, y - height * 0.5), (x + width * 0.2, y - height * 0.52)
    detail = patch([*outline[1:5], right, left], tone(color, 0.5), 0.8, width * 0.07)
    detail += patch([right, *outline[4:7]], tone(color, -0.45), 0.55, width * 0.04)
    if width > 55:
        crack = [
            corner(left[0] + dx, left[1] + height * dy) for dx, dy in ((0, 0), (4, 0.2), (-5, 0.3), (-2, 0.5))
        ]
        detail += stroke(crack, tone(color, -0.6), 1.8, 0.7)
        for _ in range(12):
            fleck = ellipse(
                x + vary(-0.4, 0.4) * width, y - vary(0.05, 0.9) * height, vary(2, 4), vary(1, 2.4)
            )
            detail += patch(fleck, tone(color, -0.4), 0.4)
    if moss:
        for drop, green in ((3, tone(LEAF, -0.35)), (0, LIME)):
            for u, v, size in ((-0.25, 0.92, 0.24), (0, 1, 0.2), (-0.42, 0.7, 0.11)):
                centre = (x + u * width, y - v * height + drop)
                cushion = ellipse(
                    *centre, width * size, height * size * 0.62, 14, jitter=0.18, rng=canvas.rng
                )
                detail += patch(cushion, green)
    canvas.part(outline, color, width * 0.14, cast=min(5, width * 0.1), detail=detail, shade=0.7)


def tuft(canvas, x, y, size=1, color=LEAF):
    vary = canvas.rng.uniform
    for angle in (-2.6, -0.55, -2.1, -1.05, -1.6):
        blade = leaf(x, y, angle, vary(17, 25) * size, 8 * size, (angle + pi / 2) * 0.2)
        canvas.part(blade, tone(color, vary(0, 0.35)), line=0.9, shade=0, light=0.6)


def pole(canvas, start, end, width, color=WOOD, cast=3):
    start, end = np.array(start, float), np.array(end, float)
    middle = (start + end) / 2 + [canvas.rng.uniform(-1, 1), canvas.rng.uniform(-1, 1)]
    spine = [start, start * 0.85 + end * 0.15, middle, start * 0.15 + end * 0.85, end]
    grain = stroke([start * 0.8 + end * 0.2, middle + 1, start * 0.3 + end * 0.7], tone(color, -0.5), 1, 0.6)
    canvas.part(tube(spine, [width, width * 0.9, width]), color, cast=cast, detail=grain)


def log(canvas, near, far, radius, color=WOOD):
    """A lying log that shows its rings at the `near` end."""
    rng = canvas.rng
    near = np.array(near, float)
    along = np.array(far, float) - near
    across = np.array([-along[1], along[0]]) / hypot(*along)
    bark = ""
    for side in np.linspace(-0.8, 0.8, int(radius / 2.6)):
        for start in (rng.uniform(0, 0.2), rng.uniform(0.5, 0.65)):
            furrow = [
                near + along * (start + t) + across * (side * radius + rng.uniform(-1.3, 1.3))
                for t in (0, 0.17, 0.36)
            ]
            bark += stroke(furrow, tone(color, rng.choice([-0.55, -0.55, 0.4])), 1.2 + radius * 0.03, 0.7)
    trunk = tube(
        [near + along * t for t in (0.04, 0.2, 0.5, 0.8, 1)], [2 * radius, 1.9 * radius, 1.85 * radius]
    )
    canvas.part(trunk, color, cast=4, detail=bark)
    canvas.part(ellipse(*near, radius * 0.88, radius, 10, jitter=0.03, rng=rng), tone(color, -0.15), light=0)
    spiral = [near + [cos(t) * t * radius * 0.04, sin(t) * t * radius * 0.047] for t in np.arange(1, 15, 0.7)]
    face = ellipse(*near, radius * 0.72, radius * 0.84, 10, jitter=0.03, rng=rng)
    canvas.part(face, CUT_WOOD, line=0, shade=0.4, detail=stroke(spiral, "#c4853f", 1 + radius * 0.02))


def thatch(canvas, x, y, radius, height, rows=3, color=STRAW, top=0.1):
    """A conical roof in rows of bundles, its eaves centred on (x, y). `top` is the width left at the peak."""
    vary = canvas.rng.uniform

    def reach(rise):
        return radius * (top + (1 - top) * (1 - rise**1.22))

    def at(rise, angle, out=0):
        ring = reach(rise) + out
        return (x + ring * cos(angle), y - height * rise + ring * _ROUND * sin(angle) + out * 0.6)

    for row in range(rows):
        low, high = row / rows, min(1, (row + 1.3) / rows)
        middle = (low + high) / 2
        count = int(reach(low) / 6) + 4
        angles = np.linspace(-0.3, pi + 0.3, count + 1)
        under = [at(low, angle) for angle in angles] + [at(high, pi), at(high, -pi / 2), at(high, 0)]
        canvas.part(under, tone(color, -0.4), 3, cast=7 if row else 12, light=0, line=0)
        for i in sorted(range(count), key=lambda i: sin(angles[i] + 0.1)):
            a, b = angles[i] - 0.03, angles[i + 1] + 0.03
            mid, fringe = (a + b) / 2, vary(2, 9)
            turned = cos(mid + 0.45)
            straw = tone(color, -0.46 * turned * (1 if turned > 0 else 0.7) - 0.06 + vary(-0.07, 0.07))
            tips = (
                (0, 0.4 * fringe),
                (0.3, fringe + 2),
                (0.5, 0.3 * fringe),
                (0.75, fringe + 3),
                (1, 0.3 * fringe),
            )
            hem = [corner(*at(low, a + (b - a) * t, out)) for t, out in tips]
            bundle = [corner(*at(high, a)), at(middle, a, 2), *hem, at(middle, b, 2), corner(*at(high, b))]
            stalk = stroke(
                [at(middle + 0.05, mid, 1), at(low, mid, fringe * 0.3)], tone(straw, -0.45), 1, 0.7
            )
            canvas.part(bundle, straw, line=0.55, shade=0.3, light=0.55, detail=stalk)


def round_wall(canvas, x, y, radius, height, color=CLAY, top_radius=None, stone_rows=0, band=None):
    """A round wall standing on (x, y), with a painted zigzag `band` and a footing of stones."""
    rng = canvas.rng

    def at(angle, rise):
        ring = radius + ((top_radius or radius) - radius) * rise
        return (x + ring * cos(angle), y - height * rise + ring * _ROUND * sin(angle))

    angles = np.linspace(0, pi, 11)
    detail = ""
    if band:
        zigzag = [
            corner(*at(a, 0.36 + (i % 2 - 0.5) * 8 / height)) for i, a in enumerate(np.linspace(0, pi, 23))
        ]
        detail = stroke([at(a, 0.36) for a in angles], band, 13) + stroke(zigzag, BONE, 2.4)
    canvas.part(
        [at(a, 0) for a in angles] + [at(a, 1) for a in angles[::-1]], color, 4, detail=detail, cast=5
    )

    count = int(radius / 8.5)
    for row in range(stone_rows):
        for a in sorted(((i + 0.5 * (row % 2) + 0.25) * pi / count for i in range(count)), key=sin):
            centre = at(a, (row * 15 + 6) / height)
            stone = ellipse(*centre, 15 * (0.42 + 0.58 * sin(a)), 9.5, 6, -cos(a) * 0.4, jitter=0.1, rng=rng)
            grey = tone(rng.choice([STONE, STONE, "#bfae98"]), -0.3 * cos(a + 0.3) + rng.uniform(-0.1, 0.1))
            canvas.part(stone, grey, 6, line=1.1)
