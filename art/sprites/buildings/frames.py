"""Walls, roofs, doors and dressed stone."""

from math import cos, pi, sin

import numpy as np

from kit.color import BONE, CUT_WOOD, DARK_WOOD, STONE, STRAW, WOOD, tone
from kit.materials import pole, thatch
from kit.shapes import box, corner, ellipse, patch, stroke, tube

DARKNESS = "#3d1f24"
ROPE = "#f0d49a"
AWAY = np.array([0.8, -0.55])  # The direction in which a square building runs back.


def zigzag(points):
    """The points as a line with sharp turns."""
    return [corner(*point) for point in points]


def rope(canvas, points, width=3):
    canvas.mark(stroke(points, tone(ROPE, -0.75), width + 2) + stroke(points, ROPE, width), points)


def plank(canvas, start, end, width, color=WOOD):
    start, end = np.array(start, float), np.array(end, float)
    along = (end - start) / np.hypot(*(end - start))
    half = along[::-1] * [-1, 1] * width / 2
    grain = stroke(
        [start + along * 6, (start + end) / 2 + half * 0.3, end - along * 6], tone(color, -0.4), 1, 0.6
    )
    canvas.part([start - half, end - half, end + half, start + half], color, 2, 1.2, 2, grain, shade=0.5)


def arch(x, y, half, height):
    """The outline of a doorway standing on (x, y)."""
    shoulders = [(-1, 0.55), (-0.62, 0.89), (0, 1), (0.62, 0.89), (1, 0.55)]
    return [corner(x - half, y), *((x + u * half, y - v * height) for u, v in shoulders), corner(x + half, y)]


def door(canvas, x, y, half, height, curtain, frame=WOOD):
    """A doorway with its curtain tied back."""
    canvas.part(arch(x, y, half + 6, height + 6), frame, cast=3)
    canvas.part(arch(x, y, half, height), DARKNESS, line=1, light=0)
    drape = [corner(x + 4, y - height), (x - 2, y - height * 0.55), corner(x - half + 6, y - height * 0.25)]
    drape += [corner(x - half + 10, y), corner(x - half, y), (x - half, y - height * 0.55)]
    canvas.part(drape + [(x - half * 0.6, y - height * 0.89)], curtain, line=1)
    canvas.points["door"] = (x, y)


def window(canvas, x, y, radius=9):
    bars = stroke([(x, y - radius), (x, y + radius)], DARK_WOOD, 2.5)
    bars += stroke([(x - radius, y), (x + radius, y)], DARK_WOOD, 2.5)
    canvas.part(ellipse(x, y, radius + 4, radius + 5), WOOD, cast=2)
    canvas.part(ellipse(x, y, radius, radius + 1), "#ffd84a", line=1, detail=bars, shade=0.3)


def crown(canvas, x, y, color, size=1):
    """The rafters that stick out of a roof's peak, and their binding."""
    for lean in (-14, 14, 0):
        pole(
            canvas,
            (x - lean * 0.3 * size, y + 4),
            (x + lean * size, y - (20 if lean else 25) * size),
            8 * size,
            cast=0,
        )
    canvas.part(tube([(x - 11 * size, y), (x, y + 3), (x + 11 * size, y)], [11 * size]), color, cast=3)


def cone_snow(site, x, y, radius, height, top=0.1):
    """A blanket of snow on the upper part of a conical roof."""

    def at(rise, angle):
        ring = radius * (top + (1 - top) * (1 - rise**1.22)) + 4
        return (x + ring * cos(angle), y - height * rise + ring * 0.44 * sin(angle))

    hem = [at(0.42 + 0.1 * (i % 2), angle) for i, angle in enumerate(np.linspace(0, pi, 13))]
    site.snow([*hem, at(0.75, pi), at(1.02, pi), at(1.02, 0), at(0.75, 0)])


def cone_roof(site, x, y, radius, height, color=STRAW, rows=2, top=0.1):
    thatch(site, x, y, radius, height, rows, color, top)
    cone_snow(site, x, y, radius, height, top)


def courses(rng, x, y, width, height, color, course=17):
    """Uneven masonry, as detail for a wall whose upper left corner is (x, y)."""
    svg = patch(box(x, y, width, height), tone(color, -0.45), 0.7, 0)
    for top in np.arange(y, y + height, course):
        left = x - rng.uniform(0, course)
        while left < x + width:
            length = course * rng.uniform(1.1, 2)
            light = rng.uniform(-0.12, 0.35) - 0.25 * (left - x) / width
            svg += patch(box(left + 1, top + 1, length - 2, course - 2), tone(color, light), 1, 5)
            left += length
    return svg


def block(canvas, x, y, width, height, depth=20, color=STONE, detail=""):
    """A squared stone whose front stands on (x, y)."""
    back = AWAY * depth
    foot_left, foot_right = np.array([x - width / 2, y]), np.array([x + width / 2, y])
    left, right = foot_left - [0, height], foot_right - [0, height]
    faces = detail + patch([left, left + back, right + back, right], tone(color, 0.6), 1, 2)
    faces += patch([right, right + back, foot_right + back, foot_right], tone(color, -0.35), 1, 2)
    outline = [foot_left, left, left + back, right + back, foot_right + back, foot_right]
    canvas.part(outline, color, 5, cast=4, detail=faces, shade=0.35)


def lodge(site, x, y, half, height, rise, depth, roof, stone=False):
    """A gabled house of logs or stone with a shingled roof. Its gable faces us and stands on (x, y)."""
    back = AWAY * depth
    foot, shoulder = np.array([x + half, y]), np.array([x + half, y - height])
    seams = "".join(
        stroke([foot - [0, up], foot + back - [0, up]], DARKNESS, 1.6, 0.5) for up in range(14, height, 14)
    )
    site.part(
        [foot, foot + back, shoulder + back, shoulder], tone(STONE if stone else WOOD, -0.35), 2, detail=seams
    )
    gable = [(x - half, y), (x - half, y - height), (x, y - height - rise), shoulder, foot]
    if stone:
        site.part(
            gable,
            STONE,
            3,
            detail=courses(site.rng, x - half, y - height - rise, 2 * half, height + rise, "#c0b6ac"),
        )
    else:
        boards = "".join(
            stroke([(u, y), (u, y - height - rise)], WOOD, 1.5) for u in range(x - half, x + half, 13)
        )
        site.part(gable, "#e9b873", 3, detail=boards)
        for up in range(6, height, 14):
            pole(site, (x - half, y - up), (x + half, y - up), 14, tone(WOOD, site.rng.uniform(0, 0.25)), 2)
            for side in (-1, 1):
                site.part(ellipse(x + side * (half + 1), y - up, 7), CUT_WOOD, line=1.2, shade=0.5)
    gable_roof(site, x, y - height, half, rise, depth, roof)


def gable_roof(site, x, y, half, rise, depth, color):
    """Shingles over a gable whose eaves are at height y."""
    back = AWAY * depth
    peak = np.array([x - 3, y - rise - 6])
    left, right = np.array([x - half - 17, y + 10]), np.array([x + half + 13, y + 10])
    site.part([left, left + back * 0.6, peak + back, peak], tone(color, 0.2), 3)
    site.part([peak, peak + back, right + back, right], tone(color, -0.4), 3, cast=7)
    slope, rows, count = right - peak, max(2, round(half / 17)), max(2, round(depth / 17))
    for row in reversed(range(rows)):
        for i in reversed(range(count)):
            top, down = peak + slope * row / rows + back * i / count, slope * 1.2 / rows
            shingle = [top, top + back / count, top + back / count + down, top + down]
            site.part(shingle, tone(color, site.rng.uniform(-0.1, 0.2) - 0.07 * row), 6, 0.8, 2, shade=0.3)
    hem = [peak + back * (1 - i / 6) + slope * (0.62 - 0.13 * (i % 2)) for i in range(7)]
    site.snow([corner(*peak), corner(*(peak + back - [0, 3])), *hem])
    for eave in (left, right):
        plank(site, eave, peak + (peak - eave) * 0.17, 12, DARK_WOOD if eave is right else WOOD)


def tusks(canvas, x, y, spread, height, binding):
    """A pair of tusks that arch toward each other."""
    for side in (-1, 1):
        curve = [(0, 0), (10, 0.35), (6, 0.72), (-12, 1)]
        canvas.part(
            tube([(x + side * (spread + u), y - v * height) for u, v in curve], [15, 14, 10, 2]), BONE, cast=4
        )
        middle = x + side * (spread + 5)
        canvas.part(
            tube([(middle - 7, y - 12), (middle, y - 10), (middle + 7, y - 12)], [6]), binding, line=1
        )


def deck(canvas, x, y, width, depth, color=WOOD, missing=()):
    """Boards on a beam whose middle is (x, y), running away from us."""
    count = round(width / 19)
    pole(canvas, (x - width / 2, y + 5), (x + width / 2, y + 5), 12, DARK_WOOD)
    for i in range(count):
        if i not in missing:
            u = x + width * ((i + 0.5) / count - 0.5)
            askew = canvas.rng.uniform(-6, 6) if missing else 0
            far = (x + (u - x) * 0.92 + askew, y - depth + canvas.rng.uniform(-2, 2) + 2 * abs(askew))
            plank(canvas, (u, y + 2), far, width / count - 1, tone(color, canvas.rng.uniform(0.1, 0.4)))
