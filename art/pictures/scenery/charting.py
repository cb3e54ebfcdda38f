"""What the two level maps share: plateaus, the trail, the woods around it, and the file of spots."""

import json
import random

import numpy as np

from kit.color import tone
from kit.shapes import ellipse
from pictures.scenery.landforms import road
from pictures.scenery.painting import curve, ease, ramp
from pipeline import ASSETS
from pipeline.target import Target


def region(painting, outline, seed, ragged=14):
    """The depth inside a rough-edged area."""
    inside = painting.depth(painting.mask(curve(outline, closed=True)))
    return inside + ragged * (painting.noise(seed, 80, 55) + 0.3 * painting.noise(seed + 1, 24))


def ground(painting, seed, dark, middle, light):
    """A field of mottled colour."""
    mottle = painting.noise(seed, 110, 50) + 0.35 * painting.noise(seed + 1, 26, 13)
    value = 0.6 * painting.noise(seed + 2, 330, 200) + 0.4 * ease(0, 0.12, mottle) - 0.2
    return ramp(value + 0.07 * painting.noise(seed + 3, 7, 4), {-0.9: dark, 0: middle, 0.9: light})


def plateau(painting, inside, colors, rock, height):
    """Raised ground with a cliff below its southern edges. Returns the mask of the cliff."""
    top = ease(-1, 1, inside)
    drops = np.arange(2, height, 2)
    rise = sum(painting.lowered(top, drop) for drop in drops) / len(drops)
    wall = (rise * len(drops)).clip(0, 1)
    painting.shade(painting.blurred(painting.lowered(wall, 14), 10) * 0.6, "#5a5c94")
    painting.fill(ease(0.05, 0.3, painting.blurred(wall, 2)), tone(rock, -0.75))
    columns = painting.noise(11, 17, 130) + 0.2 * painting.noise(12, 30, 12)
    facets = 0.25 * ease(-0.05, 0.05, columns) + 0.2 * ease(0.45, 0.55, columns)
    facets -= 0.3 * ease(0.1, 0, abs(columns + 0.05))
    stops = {-0.2: tone(rock, -0.7), 0.55: rock, 1.1: tone(rock, 0.4)}
    painting.fill(wall, ramp(0.55 * rise + facets, stops))
    painting.fill(painting.lowered(top, 7), colors * np.float32([0.62, 0.7, 0.8]))
    painting.fill(top, colors)
    painting.light(top * ease(9, 2, inside) * 0.3, "#fff6d0")
    return wall * (1 - top)


def trail(painting, places, color="#dfae6a"):
    """The path through the places, with a line of dots down its middle. Returns its mask."""
    line = curve(places, steps=32)
    mask = painting.mask(line, width=44)
    road(painting, mask, color)
    walked = np.concatenate([[0], np.hypot(*np.diff(line, axis=0).T).cumsum()])
    dots = np.column_stack([np.interp(np.arange(0, walked[-1], 19), walked, axis) for axis in line.T])
    painting.fill(painting.mask(*([dot, dot] for dot in dots), width=7) * 0.7, tone(color, -0.55))
    return mask


def sight_lines(painting, props):
    """A mask of what the props cover, which the woods must leave in view."""
    return painting.mask(*(ellipse(x, y - 80 * size, 70 * size, points=16) for _, x, y, size in props))


def woods(painting, seed, allowed, clearance, names, size, gap, taken):
    """Props strewn over the `allowed` mask, apart from what is `taken`, and where `clearance` has room."""
    rng = random.Random(seed)
    width, height = painting.size
    places = np.array([prop[1:3] for prop in taken], float)
    reach = np.array([prop[3] * 105 for prop in taken])
    props = []
    for _ in range(int(3 * width * height / gap**2)):
        x, y = rng.uniform(-width / 2, width / 2), rng.uniform(-height / 2, height / 2 + 60)
        if not allowed[painting.pixel(x, y)]:
            continue
        scale = size * rng.uniform(0.8, 1.15)
        if min(clearance[painting.pixel(x, y - up * scale)] for up in (0, 110, 210)) < 14 + 70 * scale:
            continue
        if (np.hypot(places[:, 0] - x, (places[:, 1] - y) * 1.2) > np.maximum(gap, reach)).all():
            props.append((rng.choice(names), x, y, scale))
            places, reach = np.vstack([places, (x, y)]), np.append(reach, 0)
    return props


def layout(number, first_level, spots, decorations):
    """The target for Maps/map_<number>.json. A decoration is (level, name, x, y); the file's y points up."""
    path = f"Maps/map_{number}.json"
    tables = {
        "spots": [{"level": level, "x": x, "y": -y} for level, (x, y) in enumerate(spots, first_level)],
        "decorations": [
            {"level": level, "x": x, "y": -y, "sprite": name, "clip": f"{name}_lit"}
            for level, name, x, y in decorations
        ],
    }

    def make():
        lists = (f'"{key}": [\n' + ",\n".join(map(json.dumps, rows)) + "\n]" for key, rows in tables.items())
        (ASSETS / path).parent.mkdir(exist_ok=True)
        (ASSETS / path).write_text("{" + ",\n".join(lists) + "}\n")

    return Target(f"Maps/map_{number}", [path], make)
