"""What the plants of every land are made of: leaves, fronds, crowns, trunks and the snow on them."""

from math import cos, hypot, pi, sin, sqrt

import numpy as np
from scipy.interpolate import make_interp_spline

from kit.canvas import Canvas
from kit.color import tone
from kit.shapes import corner, ellipse, leaf, patch, stroke, tube

UP = -pi / 2
FROST = "#dcecfb"


def standing(seed, width):
    """A canvas for something about `width` wide, with its shadow already on the ground."""
    canvas = Canvas(seed)
    canvas.shadow(width * 0.07, width * 0.01, width * 0.46, width * 0.17)
    return canvas


def curve(points, count=10):
    """`count` points along a smooth line through a few."""
    spline = make_interp_spline(np.linspace(0, 1, len(points)), points, k=min(3, len(points) - 1))
    return spline(np.linspace(0, 1, count))


def snow_cap(canvas, x, y, rx, ry):
    """A pillow of snow with a scalloped hem, centred on (x, y)."""
    vary = canvas.rng.uniform
    dome = [(x - rx * cos(a), y - ry * sin(a) * vary(0.92, 1.08)) for a in np.linspace(0, pi, 7)]
    lobes = max(2, round(rx / 12))
    hem = []
    for i in range(lobes):
        hem.append((x + rx * (1 - (2 * i + 1) / lobes), y + ry * vary(0.35, 0.7)))
        hem.append((x + rx * (1 - (2 * i + 2) / lobes), y + ry * vary(0, 0.2)))
    snow(canvas, dome + hem[:-1])


def snow(canvas, outline, cast=3):
    """Snow of any shape: white above, blue in its shade."""
    lit = [(point[0] - 2, point[1] - 4, *point[2:]) for point in outline]
    canvas.part(outline, "#b4d0ef", line=0.5, cast=cast, shade=0.1, light=0, detail=patch(lit, "#f6fbff"))


def drift(canvas, x, y, width):
    """Snow blown against the foot of something."""
    hump = [(-0.5, 0.02), (-0.3, -0.09), (-0.05, -0.06), (0.2, -0.12), (0.5, 0.02), (0.2, 0.08), (-0.2, 0.08)]
    outline = [(x + u * width, y + v * min(width, 120)) for u, v in hump]
    canvas.mark(patch(outline, "#c5dbf3"), outline)
    canvas.mark(patch([(u - 2, v - 2.5) for u, v in outline], "#f4faff"))


def clump(canvas, x, y, radius, color, flat=0.8, snowy=False):
    """A scalloped mass of leaves, dappled from light at its upper left to dark at its lower right."""
    vary = canvas.rng.uniform
    lobes, start = int(8 + radius / 8), vary(0, 1)
    outline = []
    for i in range(lobes):
        angle, swell = 2 * pi * (i + start) / lobes, vary(0.96, 1.1)
        outline.append(corner(x + radius * 0.89 * cos(angle), y + radius * flat * 0.87 * sin(angle)))
        for step in (0.28, 0.72):
            turned = angle + 2 * pi * step / lobes
            outline.append((x + radius * swell * cos(turned), y + radius * flat * swell * sin(turned)))
    dapple = ""
    size = 8 + radius * 0.17
    for _ in range(int(radius * flat * 1.1)):
        angle, out = vary(0, 2 * pi), sqrt(vary(0, 0.85))
        u, v = out * cos(angle), out * sin(angle)
        fleck = leaf(
            x + u * radius, y + v * radius * flat - 6, pi / 2 - u * 1.1 + vary(-0.3, 0.3), size, size * 0.66
        )
        dapple += patch(fleck, tone(color, -0.28 * u - 0.42 * v + vary(-0.04, 0.1)), 0.9)
    canvas.part(outline, color, line=1.1, cast=min(8, radius * 0.16), detail=dapple, shade=0.8, light=0.7)
    if snowy:
        snow_cap(canvas, x - radius * 0.04, y - radius * flat * 0.38, radius * 0.88, radius * flat * 0.7)


def crown(canvas, clumps, color, flat=0.8, snowy=False):
    """Clumps from rows of (x, y, radius, light), back to front."""
    for x, y, radius, light in clumps:
        clump(canvas, x, y, radius, tone(color, light), flat, snowy)


def frond(canvas, x, y, angle, length, color, droop=0.55, width=20, teeth=6):
    """A feathered leaf that arches from (x, y) toward `angle`."""

    def rib(t):
        sag = droop * length * (t * t - 0.45 * t)
        return np.array([x + cos(angle) * length * t, y + sin(angle) * length * t * 0.8 + sag])

    def edge(side):
        step, points = 0.72 / teeth, []
        for t in np.linspace(0.14, 0.86, teeth):
            along = rib(t + 0.01) - rib(t)
            out = along[::-1] * [-side, side] / hypot(*along) * width * sin(pi * (0.1 + t * 0.8))
            points += [
                tuple(rib(t) + out * 0.85),
                corner(*rib(t + step) + out),
                corner(*rib(t + step * 0.7) + out * 0.42),
            ]
        return points

    outline = [corner(x, y), *edge(1), corner(*rib(1.07)), *edge(-1)[::-1]]
    vein = stroke([rib(t) for t in np.linspace(0, 1, 6)], tone(color, 0.45), 2)
    canvas.part(outline, color, line=1.1, cast=4, shade=0.5, light=0.6, detail=vein)


def broad_leaf(canvas, x, y, angle, length, width, color, veins=True):
    """A big ribbed leaf, folded along its middle."""
    bend = 0.36 * cos(angle) * (1 if sin(angle) < 0.2 else -0.3)

    def at(along, across=0):
        u, v = along * length, across * width + bend * along * along * length
        return (x + u * cos(angle) - v * sin(angle), y + u * sin(angle) + v * cos(angle))

    rib = [at(t) for t in (0, 0.22, 0.6, 1)]
    detail = patch([*rib, at(0.8, 0.8), at(0.1, 0.8)], tone(color, -0.4), 0.4, 0.1)
    detail += stroke(rib, tone(color, 0.45), 1 + width * 0.025, 0.9)
    for t in (0.18, 0.34, 0.5, 0.66) if veins else ():
        detail += stroke(
            [at(t + 0.15, -0.45), corner(*at(t)), at(t + 0.15, 0.45)], tone(color, 0.4), 1.4, 0.55
        )
    canvas.part(
        leaf(x, y, angle, length, width, bend), color, line=1.1, cast=5, shade=0.5, light=0.6, detail=detail
    )


def rosette(canvas, x, y, length, width, color, veins=True, heart=None):
    """Leaves that spring from one point, the shorter ones in front."""
    vary = canvas.rng.uniform
    rows = [(1, -0.2, (-1.8, -1.3, -2.3, -0.8)), (0.85, 0, (-2.85, -0.3)), (0.62, 0.2, (-2.3, -0.85, -1.6))]
    for size, light, angles in rows:
        for angle in angles:
            green = heart if heart and light > 0 else color
            shade = tone(green, light - 0.15 * cos(angle) + vary(-0.05, 0.05))
            reach = length * size * vary(0.92, 1.08)
            broad_leaf(canvas, x, y, angle + vary(-0.08, 0.08), reach, width * sqrt(size), shade, veins)


def fern(canvas, x, y, length, color):
    vary = canvas.rng.uniform
    for angle, size, light in (
        (-1.8, 1, -0.2),
        (-1.25, 0.96, -0.3),
        (-2.3, 0.9, 0.1),
        (-0.8, 0.9, -0.1),
        (-2.8, 0.7, 0.25),
        (-0.3, 0.7, 0.1),
    ):
        frond(canvas, x, y, angle + vary(-0.1, 0.1), length * size, tone(color, light), 0.42, length * 0.15)


def flower(canvas, x, y, radius, color, eye="#ffd93b"):
    turn = canvas.rng.uniform(0, 1)
    outline = []
    for i in range(5):
        angle = turn + i * pi * 0.4
        outline.append(corner(x + radius * 0.45 * cos(angle), y + radius * 0.4 * sin(angle)))
        outline += [(x + radius * cos(angle + d), y + radius * 0.9 * sin(angle + d)) for d in (0.35, 0.9)]
    canvas.part(outline, color, line=0.6, shade=0.3, detail=patch(ellipse(x, y, radius * 0.3), eye))


def limb(canvas, points, widths, color, detail="", cast=0):
    """A bough or a stalk through a few points. Returns the points of its middle line."""
    spine = curve(points)
    if max(widths) > 12:
        detail += stroke(spine[1:-2] + [widths[-1] * 0.2, 0], tone(color, -0.5), 1.5, 0.55)
    canvas.part(tube(spine, widths), color, line=1.1, cast=cast, detail=detail, shade=0.5, light=0.7)
    return spine


def trunk(canvas, points, width, color, top=0.6, detail=""):
    """A trunk through `points` that spreads into roots at the first of them."""
    spine = curve(points, 8)
    halves = np.linspace(0.55, top / 2, 8) * width
    x, y = spine[0]
    left = [(u - half, v) for (u, v), half in zip(spine[1:], halves[1:])]
    right = [(u + half, v) for (u, v), half in zip(spine[1:], halves[1:])]
    toes = [(1.15, 0.2), (0.42, 0.14), (0.1, 0.42), (-0.35, 0.15), (-1.1, 0.24)]
    roots = [corner(x + u * width, y + v * width) for u, v in toes]
    for side in (-0.28, 0.02, 0.3):
        furrow = spine[: canvas.rng.randint(5, 8)] + [side * width * 0.8, 0]
        furrow[0, 0] += side * width * 0.7
        detail += stroke(furrow, tone(color, -0.55 if side > -0.2 else 0.3), 1.2 + width * 0.025, 0.55)
    canvas.part([*roots, *left, *right[::-1]], color, line=1.2, detail=detail, light=0.7)


def boughs(canvas, start, angle, length, width, color, depth):
    """A crooked bough that forks `depth` times. Returns the tips of its twigs."""
    vary = canvas.rng.uniform
    end = np.array(start) + [cos(angle) * length, sin(angle) * length]
    elbow = (end + start) / 2 + np.array([-sin(angle), cos(angle)]) * length * vary(-0.16, 0.16)
    tips = [] if depth else [end]
    for side in (-1, 1) if depth else ():
        turned = angle + side * vary(0.35, 0.7) + (UP - angle) * 0.15
        tips += boughs(canvas, end, turned, length * vary(0.55, 0.8), width * 0.62, color, depth - 1)
    outline = tube(curve([start, elbow, end], 5), [width, width * (0.64 if depth else 0.25)])
    canvas.part(outline, color, line=0.8, shade=0.3, light=0.6)
    return tips


def palm(canvas, x, height, lean, color, bark="#b9834a", dates=False):
    """A palm rooted at (x, 0) whose head is `lean` to one side."""
    vary = canvas.rng.uniform
    rings = int(height / 22)

    def at(t):
        return (x + lean * t * t - lean * 0.2 * sin(t * pi), -height * t)

    for i in range(rings):
        (u, v), (top_u, top_v), half = at(i / rings), at((i + 1.15) / rings), 15 - 5 * i / rings
        ring = [
            corner(u - half * 0.82, v),
            (u, v + 5),
            corner(u + half * 0.82, v),
            corner(top_u + half, top_v),
            corner(top_u - half, top_v),
        ]
        canvas.part(ring, tone(bark, vary(-0.12, 0.08)), line=1.1, cast=2)
    u, v = at(1)
    length = 62 + height * 0.24
    back = [
        (1.0, -0.5),
        (2.15, -0.45),
        (-1.95, -0.15),
        (-1.15, -0.25),
        (0.45, -0.3),
        (2.7, -0.2),
        (-2.6, 0.12),
        (-0.5, 0),
    ]
    for angle, light in back:
        size = 0.65 if 0.9 < angle < 2.2 else vary(0.92, 1.05)
        frond(
            canvas,
            u,
            v,
            angle,
            length * size,
            tone(color, light),
            width=15 if dates else 21,
            teeth=9 if dates else 6,
        )
    for dx, dy in ((-11, 12), (11, 13), (0, 20)):
        canvas.part(
            ellipse(u + dx, v + dy, 8 if dates else 10, 12 if dates else 10),
            "#c9772e" if dates else "#7a4c2c",
            line=1,
            cast=2,
        )
    for angle, light in ((3.15, 0.28), (0.0, 0.12)):
        frond(canvas, u, v - 3, angle, length * 0.76, tone(color, light), 0.7, 16)


def shrub(seed, color, size=1, snow=False):
    """A low, round bush about 110 wide at `size` 1."""
    canvas = standing(seed, 120 * size)
    vary = canvas.rng.uniform
    rows = [
        (vary(-12, 12), -42, 31, 0.12),
        (30, -19, vary(22, 28), -0.25),
        (-30, -18, vary(22, 28), 0),
        (vary(-6, 6), -10, 25, -0.06),
    ]
    crown(canvas, [(x * size, y * size, r * size, light) for x, y, r, light in rows], color, snowy=snow)
    return canvas


def plumed_grass(seed, color, plume, snow=False):
    """A tussock with a few feathery seed heads."""
    canvas = standing(seed, 70)
    vary = canvas.rng.uniform
    for lean in (-24, 20, -8, 6):
        tip = (lean + vary(-4, 4), -vary(44, 60) + abs(lean) * 0.4)
        canvas.mark(stroke([(lean * 0.2, 0), (lean * 0.5, -25), tip], tone(color, -0.35), 2.2))
        canvas.part(
            leaf(tip[0], tip[1] + 3, UP + lean * 0.02, 28, 12, lean * 0.012),
            FROST if snow else plume,
            line=0.7,
            shade=0.4,
        )
    for i, spread in enumerate((-0.2, 0.25, -0.55, 0.6, -0.95, 1, -0.35, 0.4, 0)):
        blade = leaf(spread * 12, 3, UP + spread * 0.85, vary(40, 48) - i * 1.8, 9, spread * 0.45)
        canvas.part(blade, tone(color, -0.25 + i * 0.055), line=0.7, shade=0, light=0.5)
    if snow:
        drift(canvas, 0, 3, 62)
    return canvas
