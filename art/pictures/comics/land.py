"""Skies, mountains, ground and weather, painted straight into a scene."""

from math import cos, pi, sin

import numpy as np

from kit.color import WHITE, blend, tone
from kit.shapes import box, corner, ellipse, leaf, moved, patch, path_data, star, stroke
from pictures.comics.scene import HEIGHT, WIDTH


def graded(outline, *colors, radius=None, span=None):
    """A shape whose colours run from top to bottom (over the rows `span`). A colour may be (colour, opacity)."""
    top, bottom = span or (min(p[1] for p in outline), max(p[1] for p in outline))
    pairs = [color if isinstance(color, tuple) else (color, 1) for color in colors]
    name = f"g{top:.0f}_{bottom:.0f}" + "".join(f"{color[1:]}{opacity:.2f}" for color, opacity in pairs)
    stops = "".join(
        f'<stop offset="{i / (len(pairs) - 1):.2f}" stop-color="{color}" stop-opacity="{opacity}"/>'
        for i, (color, opacity) in enumerate(pairs)
    )
    return (
        f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{top:.0f}" y2="{bottom:.0f}">'
        f'{stops}</linearGradient><path d="{path_data(outline, radius)}" fill="url(#{name})"/>'
    )


def _within(outline, svg, radius=None):
    name = f"c{outline[0][0]:.0f}_{outline[1][1]:.0f}_{len(outline)}"
    return f'<clipPath id="{name}"><path d="{path_data(outline, radius)}"/></clipPath><g clip-path="url(#{name})">{svg}</g>'


def sky(scene, *colors, horizon=620):
    scene.paint(graded(box(0, 0, WIDTH, HEIGHT), *colors, radius=0, span=(0, horizon)))


def sun(scene, x, y, radius, color="#fff8d8", halo="#ffe0a0"):
    scene.glow(x, y, radius * 3 + 160, halo, 0.7)
    scene.paint(patch(ellipse(x, y, radius * 1.25), color, 0.2) + patch(ellipse(x, y, radius), color))
    scene.rim(x, y, halo)


def stars(scene, lowest=480):
    vary, svg = scene.rng.uniform, ""
    for i in range(150):
        x, y = vary(0, WIDTH), vary(0, lowest)
        shape = star(x, y, vary(5, 10), 0.28, 4) if i % 11 == 0 else ellipse(x, y, vary(1, 2.2), points=6)
        svg += patch(shape, "#fff6dc", vary(0.5, 1) * (1 - y / lowest) ** 0.5, radius=0)
    scene.paint(svg)


def clouds(scene, places, lit=WHITE, shade="#c4dcf4", blur=1):
    """Heaped clouds, each (x, y of its flat underside, width)."""
    vary, svg = scene.rng.uniform, ""
    for x, y, width in places:
        span = (y - width * 0.3, y + width * 0.02)
        for share, top in ((1, lit), (0.6, lit)):
            for u in np.linspace(-0.44, 0.44, 11):
                radius = width * (0.025 + 0.085 * cos(u * 3.4)) * vary(0.55, 1.3) * share
                puff = ellipse(x + (u + vary(-0.03, 0.03)) * width, y - radius * 0.95, radius * 1.35, radius)
                svg += graded(puff, top, shade, span=(span[0] + (1 - share) * width * 0.3, span[1]))
        svg += graded(ellipse(x, y - width * 0.012, width * 0.56, width * 0.028), lit, shade, span=span)
    scene.paint(svg, blur=blur)


def mountains(scene, peaks, base, color, foot, snow=None):
    """Faceted peaks, each (x, y, half width), that fade to `foot` at the row `base`."""
    vary, svg = scene.rng.uniform, ""
    for x, y, half in peaks:
        rise = base - y

        def slope(reach):
            steps = ((0.1, 0.08), (0.2, 0.25), (0.3, 0.22), (0.44, 0.47), (0.56, 0.5), (0.74, 0.78), (1, 1))
            return [
                (x + reach * u + vary(-0.04, 0.04) * half, y + rise * (v + vary(-0.05, 0.05)))
                for u, v in steps
            ]

        left, right, spine = slope(-half), slope(half), slope(half * 0.15)
        outline = [(x - half, HEIGHT), *left[::-1], (x, y), *right, (x + half, HEIGHT)]
        inside = ""
        if snow:
            edge = [
                (x + half * u, y + rise * (0.3 + 0.09 * (-1) ** i * vary(0.3, 1.3)))
                for i, u in enumerate(np.linspace(-0.6, 0.6, 15))
            ]
            inside = patch([(x - half, y - 9), *edge, (x + half, y - 9)], snow, radius=3)
        inside += graded(
            [(x, y - 4), *spine, (x + half * 1.2, base), (x + half, y)],
            (tone(color, -0.45), 0.42),
            (foot, 0),
            radius=2,
        )
        for u, v in left[2::2] + right[2::2]:
            spur = [
                (u, v),
                (u + half * 0.05, v + rise * 0.2),
                (u - half * 0.03, v + rise * 0.45),
                (u + half * 0.2, v + rise * 0.25),
            ]
            inside += graded(spur, (tone(color, -0.45), 0.3), (foot, 0), radius=2)
        svg += graded(outline, color, foot, radius=7, span=(y, base)) + _within(outline, inside, 7)
    scene.paint(svg)


def _skyline(heights):
    xs = np.linspace(-40, WIDTH + 40, len(heights))
    return list(zip(xs, heights))


def _below(line):
    return [
        corner(*line[0]),
        *line[1:-1],
        corner(*line[-1]),
        corner(line[-1][0], HEIGHT + 40),
        corner(line[0][0], HEIGHT + 40),
    ]


def hills(scene, heights, top, bottom, trees=None, depth=240):
    """A far ridge through evenly spaced `heights`, crested with "round" or "fir" trees."""
    line, vary = _skyline(heights), scene.rng.uniform
    span = (min(heights) - 30, min(heights) + depth)
    svg = graded(_below(line), top, bottom, span=span)
    for _ in range(130 if trees else 0):
        x, size = vary(0, WIDTH), vary(9, 22)
        y = np.interp(x, *zip(*line)) + vary(0, 44)
        shade = blend(top, tone(top, -0.35), vary(0, 0.6))
        if trees == "fir":
            for tier in range(3):
                half, foot = size * (0.7 - tier * 0.17), y + 8 - tier * size * 0.6
                svg += patch([(x - half, foot), (x, foot - size * 1.2), (x + half, foot)], shade, radius=1)
        else:
            svg += graded(
                ellipse(x, y, size * 1.25, size, 11, jitter=0.1, rng=scene.rng),
                shade,
                bottom,
                span=(y - size, y + size * 3),
            )
    scene.paint(svg)


def ground(scene, heights, top, bottom, cover="grass"):
    """Lit ground through evenly spaced `heights`, strewn with "grass", "ripples" or "stones"."""
    line, vary = _skyline(heights), scene.rng.uniform
    outline, marks = _below(line), ""
    for i in range(170):
        x = vary(0, WIDTH)
        edge = np.interp(x, *zip(*line))
        y = edge + 10 + (HEIGHT - edge) * vary(0, 1) ** 1.3
        size, local = 0.5 + (y - edge) / 200, blend(top, bottom, min(1, (y - edge) / (HEIGHT - edge + 1)))
        if i % 4 == 0:
            marks += patch(
                ellipse(x, y, vary(50, 130) * size, vary(5, 11) * size, jitter=0.15, rng=scene.rng),
                tone(local, vary(-0.3, 0.4)),
                0.35,
            )
        elif cover == "grass":
            for angle in (-2.1, -1.6, -1.05):
                marks += patch(
                    leaf(x, y, angle, vary(12, 22) * size, 4.5 * size, 0.1),
                    tone(local, 0.35 if i % 3 else -0.3),
                )
            if i % 7 == 1:
                for u, v in ellipse(x, y - 16 * size, 3.4 * size, points=5):
                    marks += patch(ellipse(u, v, 2.4 * size, points=6), "#fff6e8" if i % 2 else "#ff9cc0")
                marks += patch(ellipse(x, y - 16 * size, 2 * size, points=6), "#ffc830")
        elif cover == "ripples" and i % 2:
            marks += stroke(
                moved([(-40, 2), (-14, -3), (14, 2), (44, -2)], x, y, size),
                blend(local, bottom, 0.8),
                2.5 * size,
                0.45,
            )
        elif cover == "stones" and i % 2:
            pebble = ellipse(x, y, vary(6, 15) * size, vary(4, 7) * size, 6, jitter=0.2, rng=scene.rng)
            marks += patch(moved(pebble, 2, 3), tone(local, -0.5), 0.7, 3) + patch(
                pebble, blend(local, WHITE, 0.14), radius=3
            )
    crest = stroke(line, blend(top, WHITE, 0.3), 9, 0.7)
    scene.paint(graded(outline, top, bottom) + _within(outline, crest + marks), lit=True)


def ribbon(scene, course, far, near, bank, lit=True, glints=None):
    """A trail, river or lava stream through (x, y, half width), from far to near."""

    def outline():
        left = [(x - half, y) for x, y, half in course]
        right = [(x + half, y) for x, y, half in course]
        return [corner(*left[0]), *left[1:], *right[:0:-1], corner(*right[0])]

    vary, marks = scene.rng.uniform, ""
    xs, ys, halves = zip(*course)
    for _ in range(70):
        y = vary(ys[0], ys[-1])
        half = np.interp(y, ys, halves)
        fleck = ellipse(
            np.interp(y, ys, xs) + vary(-1, 1) * half,
            y,
            half * (vary(0.06, 0.2) if glints else 0.035),
            1 + half * 0.012,
        )
        marks += patch(fleck, glints or tone(near, vary(-0.25, 0.5)), 0.5)
    scene.paint(
        stroke(outline(), bank, min(18, max(halves) / 9), 0.7)
        + graded(outline(), far, near)
        + _within(outline(), marks),
        lit=lit,
    )


def lake(scene, level, far, near, glints, crust=None):
    """Water, or lava with floating `crust`, from the row `level` down."""
    vary = scene.rng.uniform
    svg = graded(box(0, level, WIDTH, HEIGHT - level), far, near, radius=0)
    for i in range(120):
        x, y = vary(0, WIDTH), vary(level + 6, HEIGHT)
        size = 0.3 + (y - level) / 220
        if crust and i % 3 == 0:
            plate = ellipse(x, y, vary(30, 70) * size, vary(6, 12) * size, 7, jitter=0.25, rng=scene.rng)
            svg += stroke(plate, glints, 5 * size, 0.6) + patch(plate, crust, 0.9, 4)
        else:
            svg += patch(ellipse(x, y, vary(20, 60) * size, 2.2 * size), glints, vary(0.2, 0.6))
    scene.paint(svg)


def volcano(scene, x, y, size, color="#5a3858", foot="#a8606a", smoke="#6a4468"):
    """The mountain of the Mother Fire with its crater at (x, y), about 500 * `size` tall."""
    vary, plume = scene.rng.uniform, ""
    for t in np.linspace(1, 0, 44):
        puff = ellipse(330 * t * t + vary(-70, 70) * t, 6 - 330 * t + vary(-24, 24), 66 + 50 * t, 30 + 44 * t)
        plume += graded(
            moved(puff, x, y, size),
            blend("#f08848", smoke, min(1, t * 2.2)),
            blend("#ffb060", smoke, min(0.85, t * 1.6)),
        )
    scene.paint(plume, blur=1.5)
    scene.glow(x, y, 230 * size, "#ff9040", 0.8)
    cone = [
        (-900, 620),
        (-520, 440),
        (-330, 310),
        (-250, 210),
        (-200, 170),
        (-120, 50),
        (-92, -6),
        (-50, 8),
        (-10, 2),
        (40, 12),
        (88, -8),
        (130, 70),
        (210, 170),
        (250, 240),
        (360, 330),
        (560, 450),
        (900, 620),
    ]
    outline, inside = moved(cone, x, y, size), ""
    for u in (-80, -30, 24, 60, 90):
        gully = [
            (u, 10),
            (u * 1.7 + vary(-20, 20), 150),
            (u * 3 + vary(-30, 30), 320),
            (u * 5.5, 600),
            (u * 5.5 + 150, 600),
            (u * 3 + 70, 300),
            (u * 1.7 + 34, 140),
        ]
        inside += graded(moved(gully, x, y, size), (tone(color, -0.6), 0.55), (color, 0), radius=8)
    for u, length in ((-52, 5), (6, 8), (52, 6)):
        flow = moved(
            [(u * (1 + i * 0.42) + vary(-15, 15) * (i > 0), i * 52) for i in range(length)], x, y, size
        )
        for i in range(3, length + 1):
            inside += stroke(flow[:i], "#ff5a1e", (7 + (length - i) * 3) * size, 0.8)
        inside += stroke(flow[:-1], "#ffd050", 4.5 * size)
    inside += patch(moved(ellipse(0, 0, 92, 22), x, y, size), "#ffc848")
    scene.paint(graded(outline, color, foot, radius=12 * size) + _within(outline, inside, 12 * size))


def cavern(scene, colors=("#1a1040", "#3a2478", "#6a48b0")):
    """Three ranks of dripstone, the furthest palest."""
    dark, middle, pale = colors
    sky(scene, middle, pale, middle, horizon=HEIGHT)
    vary = scene.rng.uniform
    for rank, (color, reach) in enumerate(((blend(pale, middle, 0.45), 400), (middle, 270), (dark, 150))):
        svg = ""
        for edge, way in ((-10, 1), (720, -1))[: 2 if rank < 2 else 1]:
            for x in range(-40, WIDTH + 80, 84):
                length = reach * vary(0.3, 1) * (0.55 + abs(x - 800) / 900)
                half = vary(40, 66)
                drip = [
                    (-half * 1.5, 0),
                    (-half * 0.6, 0.3),
                    (-half * 0.3, 0.66),
                    (vary(-8, 8), 1),
                    (half * 0.3, 0.6),
                    (half * 0.65, 0.28),
                    (half * 1.5, 0),
                ]
                shape = [(x + u, edge + way * v * length) for u, v in drip]
                svg += graded(shape, color, blend(color, pale, 0.2), radius=14, span=(0, 720))
                lit_side = [shape[1], shape[2], shape[3], (x - half * 0.15, edge + way * 0.4 * length)]
                svg += patch(lit_side, pale, 0.14, 8)
        scene.paint(svg, blur=2 - rank)
        if rank == 0:
            motes(scene, 70, "#80e8ff", (0, 150, WIDTH, 600), 1.8)


def rays(scene, x, y, color="#fff0b8", opacity=0.14, count=14):
    svg = ""
    for i in range(count):
        angle, spread = 2 * pi * (i + scene.rng.random() * 0.5) / count, scene.rng.uniform(0.04, 0.11)
        ends = [(x + 2000 * cos(angle + side), y + 2000 * sin(angle + side)) for side in (-spread, spread)]
        svg += patch([(x, y), *ends], color, opacity, radius=0)
    scene.paint(svg, blur=7)


def aurora(scene):
    svg = ""
    for color, level, phase in (("#c070ff", 230, 2.2), ("#50ffc0", 330, 0.4)):
        for x in range(-20, WIDTH + 20, 9):
            foot = round(level + 70 * sin(x / 210 + phase) + 26 * sin(x / 83) - x * 0.05)
            height = scene.rng.randint(150, 250)
            svg += graded(
                box(x, foot - height, 12, height), (color, 0), (color, 0.14), (color, 0.55), radius=0
            )
    scene.paint(svg, blur=5)


def lightning(scene, x, y):
    bolt = [
        corner(x + u, y + v)
        for u, v in ((50, -510), (-10, -330), (36, -316), (-30, -170), (14, -160), (0, 0))
    ]
    fork = [corner(x + u, y + v) for u, v in ((36, -316), (110, -250), (96, -220), (160, -140))]
    scene.glow(x, y - 240, 330, "#b8c8ff", 0.65)
    scene.paint(stroke(bolt, "#c8d4ff", 26), blur=10)
    scene.paint(stroke(bolt, WHITE, 9) + stroke(fork, WHITE, 4))
    scene.rim(x, y - 300, "#d8e4ff", 0.7)


def streaks(scene, count, dx, dy, color="#d0e0ff", width=2):
    """Rain, or snow on the wind."""
    vary, svg = scene.rng.uniform, ""
    for _ in range(count):
        x, y, size = vary(-100, WIDTH + 100), vary(-60, HEIGHT), vary(0.4, 1.2)
        svg += stroke([(x, y), (x + dx * size, y + dy * size)], color, width * size, vary(0.2, 0.6))
    scene.paint(svg)


def motes(scene, count, color, area=(0, 0, WIDTH, HEIGHT), size=3.5):
    """Snowflakes, sparks or fireflies."""
    vary, svg = scene.rng.uniform, ""
    for _ in range(count):
        x, y, radius = vary(area[0], area[2]), vary(area[1], area[3]), size * vary(0.4, 1.2)
        svg += patch(ellipse(x, y, radius * 2.6), color, 0.16) + patch(ellipse(x, y, radius), color, 0.95)
    scene.paint(svg, blur=0.8)


def birds(scene, places, color):
    wings = [
        corner(-30, 2),
        (-15, -11),
        corner(0, -1),
        (15, -13),
        corner(32, -3),
        (15, -7),
        corner(0, 6),
        (-15, -5),
    ]
    scene.paint("".join(patch(moved(wings, x, y, size, 0.2 * sin(x)), color) for x, y, size in places))
