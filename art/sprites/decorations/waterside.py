"""What several lands share: willows, lilies, stones in the stream and trodden ground."""

from functools import partial
from math import cos, pi, sin

import numpy as np

from kit.canvas import Canvas
from kit.color import tone
from kit.shapes import corner, ellipse, leaf, patch, stroke, tube
from sprites.decorations.family import land_atlas, with_snow
from sprites.decorations.foliage import UP, drift, limb, snow_cap, standing, trunk
from sprites.decorations.stonework import pebble


def _curtain(canvas, x, y, half, drop, color):
    """A dome of willow twigs that hangs from (x, y) and ends in a ragged hem."""
    vary = canvas.rng.uniform
    dome = [
        (x - half * cos(a) * vary(0.9, 1.02), y + half * 0.8 * (1 - sin(a)) + i % 2 * vary(2, 8))
        for i, a in enumerate(np.linspace(0, pi, 13))
    ]
    strands = int(half / 7)
    hem, streaks = [], ""
    for i in range(strands):
        u = 1 - (2 * i + 1) / strands
        tip = y + drop * vary(0.82, 1.08)
        hem += [
            (x + half * (u + 0.9 / strands), tip - 22),
            corner(x + half * u, tip),
            (x + half * (u - 0.8 / strands), tip - 22),
        ]
        hem.append(corner(x + half * (u - 1 / strands), y + drop * vary(0.55, 0.7)))
        for t in np.arange(0.06, 0.95, 14 / drop):
            fleck = leaf(
                x + half * u * min(1, 0.3 + t * 2) + vary(-3, 3),
                y + drop * t + vary(-5, 5),
                pi / 2 - u * 0.5 * (1 - t),
                19,
                7,
            )
            streaks += patch(fleck, tone(color, 0.36 - 0.75 * t - 0.15 * u + vary(-0.26, 0.22)), 0.85)
    canvas.part(dome + hem[:-1], color, line=1, cast=6, detail=streaks, shade=0.6, light=0.6)


def willow(seed, color, lean, snow=False):
    canvas = standing(seed, 260)
    _curtain(canvas, lean, -220, 92, 165, tone(color, -0.55))
    limb(canvas, [(0, -60), (lean + 26, -105), (lean + 44, -170)], [18, 11], "#7a5a40")
    trunk(canvas, [(0, 0), (-lean * 0.4, -60), (lean - 10, -170)], 34, "#7a5a40")
    curtains = [
        (92, -196, 42, 160, -0.28),
        (-92, -200, 42, 165, -0.05),
        (0, -274, 62, 130, 0.12),
        (54, -236, 46, 150, -0.12),
        (-52, -238, 46, 140, 0.1),
        (0, -212, 40, 105, 0.04),
    ]
    for x, y, half, drop, light in curtains:
        _curtain(canvas, x + lean, y, half, drop, tone(color, light))
        if snow:
            snow_cap(canvas, x + lean, y + half * 0.45, half * 0.92, half * 0.55)
    if snow:
        drift(canvas, 0, 10, 100)
    return canvas


def _ripple(canvas, x, y, radius):
    arc = [(x + radius * cos(a), y + radius * 0.48 * sin(a)) for a in np.linspace(-0.25, pi + 0.25, 9)]
    canvas.air(stroke(arc, "#ffffff", 2.4, 0.55), arc)


def lilies(seed, pads, petals=None):
    """Lily pads from rows of (x, y, radius); the last one bears the flower."""
    canvas = Canvas(seed)
    for x, y, radius in pads:
        notch = canvas.rng.uniform(0, pi)
        rim = [
            (x + radius * cos(a), y + radius * 0.55 * sin(a))
            for a in notch + np.linspace(0.28, 2 * pi - 0.28, 11)
        ]
        green = tone("#52a850", canvas.rng.uniform(-0.1, 0.2))
        veins = "".join(stroke([(x, y), point], tone(green, 0.4), 1.2, 0.6) for point in rim[1::2])
        canvas.shadow(x + 2, y + 3, radius * 1.1, radius * 0.6)
        canvas.part(
            [corner(x, y), corner(*rim[0]), *rim[1:-1], corner(*rim[-1])],
            green,
            line=0.8,
            shade=0.4,
            detail=veins,
        )
    if petals:
        x, y, _ = pads[-1]
        for spread in (-1.35, 1.35, -0.8, 0.8, -0.3, 0.3):
            canvas.part(
                leaf(x, y, UP + spread, 19, 10), tone(petals, 0.2 - abs(spread) * 0.2), line=0.5, shade=0.2
            )
        canvas.part(ellipse(x, y - 4, 4.5, 3.5), "#ffd84e", line=0.4)
    return canvas


def stream_stones(seed, color, moss=None, reeds=False, snow=False):
    canvas = Canvas(seed)
    vary = canvas.rng.uniform
    for x in (-22, 8, -8) if reeds else ():
        top = -vary(44, 62)
        canvas.part(
            leaf(x, -6, UP + vary(-0.5, 0.5), 44, 7, 0.15), "#b0a060" if snow else "#5aa040", line=0.6
        )
        canvas.mark(stroke([(x, -6), (x * 1.2, top - 8)], "#62803a", 2.2), [(x, top - 8)])
        canvas.part(tube([(x * 1.15, top + 14), (x * 1.2, top)], [7]), "#8a5634", line=0.6)
    side = canvas.rng.choice([-1, 1])
    for x, y, radius in ((-8 * side, -2, vary(20, 24)), (22 * side, 8, vary(10, 14))):
        pebble(canvas, x, y, radius, color, None if snow else moss)
        if snow:
            snow_cap(canvas, x, y - radius * 0.5, radius * 0.85, radius * 0.45)
        _ripple(canvas, x, y, radius + 5)
    return canvas


def trodden_ground(seed, radius):
    """Bare earth that is half clear, so that it takes the colour of any land."""
    canvas = Canvas(seed)
    vary = canvas.rng.uniform
    for size in (1, 0.9, 0.74):
        outline = ellipse(0, 0, radius * size, radius * size / 2, 22, jitter=0.07, rng=canvas.rng)
        canvas.air(patch(outline, "#c9a06a", 0.22), outline)
    for _ in range(int(radius / 6)):
        angle, out, size = vary(0, 2 * pi), vary(0.2, 0.9) * radius, vary(2.5, 5.5)
        x, y = out * cos(angle), out * sin(angle) / 2
        canvas.air(patch(ellipse(x + 1, y + 1.5, size, size * 0.55), "#5a3c2c", 0.3))
        canvas.air(patch(ellipse(x, y, size, size * 0.55), "#f0dab0", 0.6))
    return canvas


DRAWINGS = {
    "iva_1": partial(willow, 1, "#5ea648", 10),
    "water_lily_1": partial(lilies, 2, [(22, -7, 15), (-8, 2, 25)], "#f79ab8"),
    "water_lily_2": partial(lilies, 3, [(-26, -5, 13), (24, 10, 11), (0, 0, 22)], "#fff6ea"),
    "water_lily_3": partial(lilies, 4, [(4, -11, 14), (-20, 2, 19), (20, 8, 15)]),
    "water_lily_4": partial(lilies, 5, [(-20, 9, 11), (6, 0, 21)], "#ffdc6a"),
    "place_big": partial(trodden_ground, 6, 150),
    "place_small": partial(trodden_ground, 7, 95),
} | with_snow(
    {
        "iva_2": partial(willow, 8, "#b0a444", -14),
        "water_stone_1": partial(stream_stones, 9, "#7c948c", "#68ac48"),
        "water_stone_2": partial(stream_stones, 10, "#86927c", reeds=True),
        "water_stone_3": partial(stream_stones, 11, "#c49a6c"),
        "water_stone_4": partial(stream_stones, 12, "#5e6c94"),
    }
)

TARGETS = [land_atlas("waterside", DRAWINGS)]
