"""Skies, hills, mountains and the rest of what a landscape is made of."""

import random
from math import sin

import numpy as np

from kit.canvas import Canvas
from kit.color import blend, tone
from kit.shapes import ellipse, patch, stroke, tube
from pictures.scenery.painting import curve, ease, ramp


def sky(painting, stops):
    painting.fill(1, ramp(painting.y + 14 * painting.noise(1, 700, 40), stops))


def sun(painting, x, y, radius, color="#ffe9a8"):
    painting.glow(x, y, radius * 8, color, 0.6)
    angle = np.arctan2(painting.y - y, painting.x - x)
    rays = ease(0, 1.2, np.sin(angle * 11) + 0.6 * np.sin(angle * 19 + 1))
    painting.light(rays * painting.halo(x, y, radius * 16) * 0.2, color)
    painting.glow(x, y, radius * 2.4, "#fffbe0", 0.8)
    painting.fill(painting.mask(ellipse(x, y, radius, points=64)), "#fffbe6")


def specks(painting, seed, count, area, color, size=4, blur=0):
    """Stars, sparks or snowflakes within `area` (left, top, right, bottom); with `blur` they glow."""
    vary = random.Random(seed).uniform
    left, top, right, bottom = area
    dots = [ellipse(vary(left, right), vary(top, bottom), size * vary(0.35, 1)) for _ in range(count)]
    mask = painting.mask(*dots)
    if blur:
        painting.light((painting.blurred(mask, blur) * 4).clip(0, 1), color)
    painting.fill(mask * 0.9, blend(color, "#ffffff", 0.5))


def cloud(painting, seed, x, y, width, light="#fffdf4", shade="#c9d3f2", height=0.3):
    """A heap of billows in three banks, its flat base centred on (x, y)."""
    vary = random.Random(seed).uniform
    base = ease(
        y + width * 0.05, y - width * 0.03, painting.y + width * 0.012 * painting.noise(seed, width / 6)
    )
    for rise, reach, shift in ((1, 0.3, -0.04), (0.62, 0.3, 0.13), (0.42, 0.36, -0.08)):
        lobes = []
        for place in np.linspace(-1, 1, 11):
            top = width * height * rise * (1.16 - abs(place) ** 1.7) * vary(0.66, 1)
            radius = top * 0.24 + width * 0.022
            u = x + width * (shift + place * reach)
            lobes += [ellipse(u, y - top * t + radius, radius * 1.3, radius, 32) for t in (1, 0.7, 0.4, 0.2)]
        bank = painting.mask(*lobes)
        inner = painting.blurred(painting.lowered(bank, width * 0.05), width * 0.02)
        low = ease(y - width * height * rise, y, painting.y)
        painting.fill(bank * base, ramp(0.45 * inner + 0.55 * low, {0.25: light, 1: shade}))


def hill(painting, crest, light, dark, fall=260, seed=1):
    """Ground below a line through `crest`, lit along its top. Returns the line."""
    line = curve(crest)
    below = painting.y - np.interp(painting.x[0], *line.T).astype("f4")
    dapple = ease(0.1, 0.3, painting.noise(seed, 130, 20) + 0.4 * painting.noise(seed + 1, 26, 8))
    stops = {0: tone(light, 0.45), 0.05: light, 1: dark}
    painting.fill(ease(-1, 1, below), ramp(below / fall + 0.13 * dapple * ease(8, 40, below), stops))
    return line


def along(line, seed, names, count, size, drop=(4, 30), span=None):
    """Props strewn along a hill's crest."""
    rng = random.Random(seed)
    props = []
    for _ in range(count):
        x = rng.uniform(*(span or (line[0, 0], line[-1, 0])))
        y = np.interp(x, *line.T) + rng.uniform(*drop)
        props.append((rng.choice(names), x, y, size * rng.uniform(0.75, 1.2)))
    return props


def ribbon(course, widths):
    """The outline of a road or river that widens as it comes nearer."""
    line = curve(course) * [1, 2.4]  # Widened on the ground, then foreshortened.
    return np.array(tube(line, widths)) / [1, 2.4]


def road(painting, mask, color="#e9c27c"):
    inside = painting.depth(mask) + 2 * painting.noise(5, 16)
    painting.shade(ease(-8, -1, inside) * 0.6, tone(color, -0.45))
    wear = inside + 3 * painting.noise(6, 22, 9)
    painting.fill(ease(-1, 1, inside), ramp(wear, {0: tone(color, -0.3), 6: color, 20: tone(color, 0.35)}))
    scuffs = (
        ease(0.35, 0.5, painting.noise(9, 70, 14)) * 0.3 + ease(1.05, 1.15, painting.noise(10, 11, 6)) * 0.7
    )
    painting.shade(scuffs * ease(18, 30, inside) * 0.5, color)


def waterfall(painting, x, top, bottom, width, deep="#4cc0ec", foam="#ffffff"):
    half = width / 2
    sheet = painting.mask(
        [(x - half * 0.8, top), (x + half * 0.8, top), (x + half, bottom), (x - half, bottom)]
    )
    painting.fill(sheet, ramp(painting.noise(70, width / 14, width), {-0.8: deep, 0.7: foam}))
    spray = [
        ellipse(x + u * half, bottom + u * 37 % 7, half * 0.36, half * 0.25, 20)
        for u in np.linspace(-1, 1, 6)
    ]
    painting.fill(painting.mask(*spray), foam)
    painting.glow(x, bottom, width, foam, 0.5, 0.5)


def water(painting, mask, shallow="#7fe6e4", deep="#1f9fd8", bank="#e9d49a"):
    inside = painting.depth(mask) + 2 * painting.noise(7, 30)
    painting.fill(ease(-8, -6, inside), bank)
    painting.fill(ease(-1, 1, inside), ramp(inside, {0: "#ffffff", 4: shallow, 30: deep}))
    painting.light(ease(0.75, 0.9, painting.noise(8, 30, 5)) * ease(4, 9, inside) * 0.6, "#ffffff")


def _jagged(rng, corners, roughness):
    """The line with two rounds of random kinks."""
    points = np.array(corners, float)
    for _ in range(2):
        lengths = np.hypot(*np.diff(points, axis=0).T)[:, None]
        kinks = np.array([[rng.uniform(-1, 1), rng.uniform(-0.5, 0.5)] for _ in lengths])
        middles = (points[1:] + points[:-1]) / 2 + kinks * lengths * roughness
        points = np.insert(points, range(1, len(points)), middles, axis=0)
    return [tuple(point) for point in points]


def _foot(width):
    return [(width * u, width * 0.3 * (0.25 - u * u)) for u in np.linspace(0.45, -0.45, 7)]


def mountain(seed, color="#8f9fd0", snow=True):
    """A peak 500 wide and 330 tall, standing on the origin."""
    canvas = Canvas(seed)
    rng = canvas.rng
    peak = (rng.uniform(-30, 30), -330)
    west = _jagged(rng, [(-250, 0), (-150, -rng.uniform(130, 190)), (-100, -185), peak], 0.11)
    east = _jagged(rng, [peak, (90, -rng.uniform(190, 230)), (140, -rng.uniform(150, 190)), (250, 0)], 0.11)
    detail = ""
    if snow:
        hem = [
            (x, -185 + rng.uniform(0, 35) + i % 2 * rng.uniform(20, 85))
            for i, x in enumerate(range(-200, 201, 36))
        ]
        hem = _jagged(rng, hem, 0.13)
        detail += patch([(-200, -350), *hem, (200, -350)], "#f8fcff", radius=4)
    spine = _jagged(rng, [peak, (peak[0] - 22, -230), (36, -130), (0, 50)], 0.17)
    detail += patch([*spine, (280, 50), (280, -340)], "#34409a", 0.33, 1)
    for x, y in (west[4], west[7], (-50, -120), east[4], east[8], (90, -100)):
        gully = _jagged(rng, [(x, y), (x * 1.1, y * 0.35 + 20)], 0.15)
        facet = [*gully, (x + (34 if x < 0 else -30), y * 0.62)]
        detail += patch(facet, "#3c3a9a" if x < 0 else "#ffffff", 0.2 if x < 0 else 0.13, 1)
    canvas.part(west + east[1:] + _foot(500), color, 5, line=1, detail=detail, shade=0.2)
    return canvas


def volcano(from_above=False):
    """The mountain of the Mother Fire, 960 wide and 400 tall."""
    canvas, color = Canvas(4), "#7a5670"
    rng = canvas.rng
    west = _jagged(rng, [(-480, 0), (-300, -110), (-170, -250), (-92, -400)], 0.07)
    east = _jagged(rng, [(92, -400), (165, -255), (290, -120), (480, 0)], 0.07)
    detail = ""
    for u in (-0.85, -0.55, -0.25, 0.05, 0.35, 0.62, 0.88):
        rib = _jagged(rng, [(u * 90, -395), (u * 175, -220), (u * 430, 50)], 0.1)
        detail += patch([*rib, (520, 90), (520, -420)], "#1e1238", 0.13, 1)
        detail += patch([*rib, (u * 430 - 60, 20), (u * 190 - 26, -190)], "#f0a08a", 0.17, 1)
    for flow in (
        [(-44, -388), (-62, -320), (-110, -262), (-128, -190), (-205, -120), (-230, -60)],
        [(50, -388), (84, -325), (105, -262), (175, -205), (232, -125), (330, -60)],
        [(4, -384), (-2, -350), (10, -318)],
        [(-110, -262), (-150, -232), (-176, -190)],
    ):
        detail += stroke(flow, "#ff4a1c", 40, 0.16) + stroke(flow, "#ff4a1c", 26, 0.25)
        detail += patch(tube(curve(flow, steps=3), [22, 11, 15, 4]), "#ff6a1c")
        detail += patch(tube(curve(flow, steps=3), [11, 4, 6, 1]), "#ffd84a")
    canvas.part(
        [(-84, -380), (-70, -402), (-30, -410), (24, -406), (68, -404), (84, -380)], "#ff7420", 6, line=0
    )
    rim = [(-70, -404), (-44, -382), (-22, -398), (4, -380), (28, -399), (50, -383), (72, -406)]
    canvas.part(west + rim + east + _foot(960), color, 6, line=1, detail=detail, shade=0.2)
    if from_above:
        lava = patch(ellipse(0, -396, 80, 19), "#ff6a1c") + patch(ellipse(0, -393, 58, 12), "#ffe070")
        canvas.part(ellipse(0, -400, 96, 26, 16, jitter=0.05, rng=rng), "#3e2238", detail=lava)
    canvas.glow(0, -410, 190, "#ff8a30", 0.55)
    return canvas


def plume(painting, x, y, size, light="#f3c4b4", shade="#8a6c9c"):
    """Smoke that rises from (x, y) and leans east, lit from below by the crater."""
    vary = random.Random(2).uniform
    for age in np.linspace(1, 0, 8):
        u, v = x + size * (250 * age**2.4 + 14 * sin(age * 8)), y - size * (270 * age - 50 * age**3)
        radius = size * (34 + 44 * age)
        lobes = [ellipse(u, v, radius, radius * 0.7, 32)]
        for angle in np.arange(0, 6.2, 0.7):
            centre = (u + radius * np.cos(angle), v + radius * 0.6 * sin(angle))
            lobes.append(ellipse(*centre, radius * vary(0.28, 0.5), points=24))
        puff = painting.mask(*lobes)
        inner = painting.blurred(painting.lowered(puff, -radius * 0.3), radius * 0.08)
        painting.fill(puff, ramp(0.45 * inner + 0.6 * age, {0: light, 1: shade}))


def streaks(painting, seed, top, bottom, light, shade):
    """Long evening clouds between two heights, lit from below."""
    band = ease(top, top + 120, painting.y) * ease(bottom, bottom - 120, painting.y)
    density = painting.noise(seed, 620, 50) + 0.3 * painting.noise(seed + 1, 150, 13) - 2 * (1 - band)
    underside = density - painting.lowered(density, -9)
    painting.fill(ease(0.1, 0.75, density) * 0.7, ramp(underside, {-0.05: shade, 0.25: light}))


def stalactites(painting, seed, y, length, color, width=90):
    """A cave's roof: a fringe of stone teeth that hang from `y`."""
    vary = random.Random(seed).uniform
    teeth, sides = [], []
    for x in np.arange(-painting.size[0] / 2, painting.size[0] / 2 + width, width * 0.7):
        half, tip = width * vary(0.45, 0.8), y + length * vary(0.5, 1) ** 2.5
        flank = curve([(-half * 1.3, y - 200), (-half, y - 20), (-half * 0.4, (y + tip) / 2), (-3, tip)])
        teeth.append(np.vstack([flank, flank[::-1] * [-1, 1]]) + [x, 0])
        sides.append(np.vstack([flank, flank[::-1] * [0.25, 1]]) + [x, 0])
    painting.fill(painting.mask(*teeth), color)
    painting.light(painting.mask(*sides) * ease(y - 30, y + length, painting.y) * 0.4, "#8a70f0")


def birds(painting, places, color):
    wings = [
        curve([(x, y), (x + side * size * 0.5, y - size * 0.4), (x + side * size, y - size * 0.25)])
        for x, y, size in places
        for side in (-1, 1)
    ]
    painting.fill(painting.mask(*wings, width=4), color)
