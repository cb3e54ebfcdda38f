"""Small things drawn with the pen, many times over."""

from math import cos, pi, sin, tau

import numpy as np
from scipy.spatial import Voronoi

from kit.color import rgb, tone
from levels.terrain import WORLD


def tuft(pen, rng, x, y, size, color):
    for side in (-1, 0, 1):
        height = size * rng.uniform(12, 18) * (1 - 0.25 * abs(side))
        pen.leaf(
            x + side * 4 * size, y, side * 6 * size + rng.uniform(-2, 2), -height, 3.2 * size, color, 0.9
        )


def flower(pen, x, y, color):
    pen.dot(x + 1, y + 4, 8, 5, "#14402c", 0.3)
    for petal in range(5):
        pen.dot(x + 4.4 * cos(petal * tau / 5), y + 3.6 * sin(petal * tau / 5), 3.2, 2.9, color)
    pen.dot(x, y, 2.5, 2.3, "#f59a1f")


def pebble(pen, x, y, size, color):
    pen.dot(x + 1, y + 2, size * 1.1, size * 0.72, tone(color, -0.5), 0.7)
    pen.dot(x, y, size, size * 0.68, tone(color, 0.3))


def crag(pen, rng, x, y, width, height, color, cap=None):
    """A faceted block that stands on (x, y): a lit face, a shaded face and a top in the colour `cap`."""

    def at(u, v):
        return (x + width * (u + rng.uniform(-0.06, 0.06)), y - v * height + width * rng.uniform(-0.06, 0.06))

    brow = 1 - min(0.45, 0.28 * width / height)
    ridge = rng.uniform(-0.05, 0.25)
    left, back_left, back_right, right = (
        at(-0.45, brow + 0.06),
        at(-0.25, 1),
        at(0.25, 1),
        at(0.45, brow + 0.06),
    )
    hip_right, foot_right, foot = at(0.54, 0.35), at(0.46, 0.06), at(ridge, -0.05)
    foot_left, hip_left, front, knee = (
        at(-0.46, 0.05),
        at(-0.54, 0.4),
        at(ridge, brow - 0.06),
        at(ridge, 0.35),
    )
    body = [left, back_left, back_right, right, hip_right, foot_right, foot, foot_left, hip_left]
    pen.shape(np.add(body, (6, 5)), "#241028", 0.3)
    pen.shape(body, color, outline=tone(color, -0.75))
    pen.shape([front, right, hip_right, foot_right, foot, knee], tone(color, -0.38), rounding=0.12)
    pen.shape([hip_left, knee, foot, foot_left], tone(color, -0.16), rounding=0.12)
    pen.shape([left, back_left, back_right, right, front], cap or tone(color, 0.36), rounding=0.16)
    pen.line([left, hip_left], tone(color, 0.4), 2, 0.6)
    if height > 70:
        seam = rng.uniform(0.3, 0.65)
        pen.line([at(-0.42, seam), at(-0.1, seam - 0.05), at(0.3, seam)], tone(color, -0.6), 2, 0.45)


def bush(pen, rng, x, y, size, color):
    """A mound of leaves, lit from the upper left."""
    dark, light = rgb(tone(color, -0.55)), rgb(tone(color, 0.2))
    pen.dot(x + 4, y + 4, size * 1.05, size * 0.62, dark * 0.7, 0.6)
    for ring, count in ((0.72, 13), (0.45, 9), (0.14, 6)):
        for angle in np.linspace(0, tau, count, endpoint=False) + rng.uniform(0, 1):
            u, v = cos(angle), sin(angle) * 0.7
            lit = min(1, max(0, 0.85 - 0.65 * ring - 0.25 * (u + v) + rng.uniform(-0.1, 0.1)))
            root = (x + u * size * ring * 0.8, y + v * size * ring * 0.8 - size * (0.6 - 0.5 * ring))
            reach = (u * size * 0.5, v * size * 0.5 + size * 0.08)
            pen.leaf(root[0] + 1, root[1] + 3, *reach, size * 0.18, dark * 0.8, 0.7)
            pen.leaf(*root, *reach, size * 0.17, dark + (light - dark) * lit)


def drift(pen, rng, x, y, size, color):
    """A soft heap of snow."""
    angles = np.linspace(0, pi, 6)
    heap = np.array([(cos(a) * size * 1.3, -sin(a) * size * rng.uniform(0.5, 0.75)) for a in angles])
    heap = np.vstack([heap, (-size * 0.5, size * 0.25), (size * 0.6, size * 0.25)])
    pen.shape(heap + (x + 5, y + 6), "#7f9fd8", 0.45, 0.5)
    pen.shape(heap + (x, y), color, 1, 0.5)
    pen.shape(heap * 0.76 + (x - size * 0.16, y - size * 0.13), "#ffffff", 0.75, 0.5)


def slabs(easel, size, where, fill=0.88):
    """The centres and outlines of flat stones about `size` wide that tile the mask `where`."""
    grid = np.mgrid[-2 * size : WORLD[0] + 2 * size : size, -2 * size : WORLD[1] / 0.6 + 2 * size : size]
    seeds = grid.reshape(2, -1).T + easel.rng.uniform(-0.45, 0.45, (grid[0].size, 2)) * size
    cells = Voronoi(seeds)
    for seed, index in zip(seeds * (1, 0.6), cells.point_region):
        region = cells.regions[index]
        on_map = 0 < seed[0] < WORLD[0] and 0 < seed[1] < WORLD[1]
        if on_map and -1 not in region and easel.at(where, *seed):
            outline = cells.vertices[region] * (1, 0.6)
            centre = outline.mean(0)
            yield centre, centre + (outline - centre) * fill


def flagstone(pen, outline, color, thickness=4):
    pen.shape(outline + (1, thickness), color * (0.58, 0.54, 0.64))
    pen.shape(outline - (1, 1.5), color * 1.16)
    pen.shape(outline, color)
