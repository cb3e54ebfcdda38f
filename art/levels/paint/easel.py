"""A backdrop in the making, with the washes and the pen that every layer paints with."""

import zlib
from contextlib import contextmanager
from math import tau

import cairo
import numpy as np
from PIL import Image

from kit.color import rgb
from levels.paint.looks import LOOKS
from levels.terrain import WORLD, Terrain

SIZE = (2048, 1152)
UNIT = SIZE[0] / WORLD[0]  # Pixels to a unit.


class Easel:
    """Fields are arrays with a value to each pixel. Lengths are in units, and y points down for the pen."""

    def __init__(self, level):
        self.level = level
        self.look = LOOKS[level.land]
        self.terrain = Terrain(level, SIZE[0] // 2)
        self.pixels = np.zeros((3, SIZE[1], SIZE[0]), "f4")
        self.y, self.x = np.mgrid[: SIZE[1], : SIZE[0]].astype("f4") / np.float32(UNIT)
        self.begin("noise")
        self.broad, self.medium, self.fine, self.grain = (self.noise(size) for size in (330, 110, 36, 12))
        self.road = self.enlarged(self.terrain.road) + self.medium * 2.2 + self.fine * 1.6
        self.wet = self.shoreline(self.terrain.wet)
        self.wild = self.enlarged(self.terrain.wild)
        self.flow = np.zeros_like(self.road)  # 1 where water or lava moves.

    def begin(self, layer):
        """Gives each layer chance of its own, so that a change to one leaves the others as they were."""
        self.rng = np.random.default_rng([self.level.seed, zlib.crc32(layer.encode())])

    def enlarged(self, field):
        return np.array(Image.fromarray(field.astype("f4")).resize(SIZE, Image.BILINEAR))

    def shoreline(self, field):
        return self.enlarged(field) + self.medium * 4 + self.fine * 1.2

    def noise(self, size, flatness=1.6):
        """Smooth noise of deviation 1, in blots about `size` wide."""
        shape = (int(WORLD[1] / size * flatness) + 3, int(WORLD[0] / size) + 3)
        coarse = Image.fromarray(self.rng.standard_normal(shape).astype("f4"))
        return np.array(coarse.resize(SIZE, Image.BICUBIC)) * 1.2

    def wash(self, color, amount):
        amount = amount.astype("f4", copy=False)
        for plane, value in zip(self.pixels, rgb(color).tolist()):
            plane += (value - plane) * amount

    def shine(self, color, amount):
        for plane, value in zip(self.pixels, rgb(color).tolist()):
            plane += value * amount

    def spots(self, where, count):
        """Up to `count` random places (x, y) of a mask, from back to front."""
        choices = np.flatnonzero(where)
        picks = np.sort(self.rng.choice(choices, min(int(count), len(choices)), replace=False))
        return [(pick % SIZE[0] / UNIT, pick // SIZE[0] / UNIT) for pick in picks]

    def spaced_spots(self, where, gap):
        """Places that fill a mask, at least `gap` apart, from back to front."""
        pool = self.rng.permutation(np.array(self.spots(where, 6000)))
        taken = []
        while len(pool):
            taken.append(tuple(pool[0]))
            pool = pool[np.hypot(*(pool - pool[0]).T) > gap]
        return sorted(taken, key=lambda spot: spot[1])

    def at(self, field, x, y):
        return field[..., min(max(int(y * UNIT), 0), SIZE[1] - 1), min(max(int(x * UNIT), 0), SIZE[0] - 1)]

    def pick(self, choices):
        return choices[self.rng.integers(len(choices))]

    @contextmanager
    def pen(self, within=None):
        """A pen whose marks are laid over the picture at the end, through the mask `within`."""
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *SIZE)
        yield Pen(surface)
        surface.flush()
        layer = np.ndarray((SIZE[1], SIZE[0], 4), "u1", surface.get_data())
        strength = np.float32(1 / 255) * (1 if within is None else within)
        clear = 1 - layer[..., 3] * strength
        for index, plane in enumerate(self.pixels):
            plane *= clear
            plane += layer[..., 2 - index] * strength

    def image(self):
        return Image.fromarray((self.pixels.clip(0, 1) * 255 + 0.5).astype("u1").transpose(1, 2, 0))


def shifted(field, right, down):
    """The field moved by so many units."""
    rows = (np.arange(SIZE[1]) - round(down * UNIT)).clip(0, SIZE[1] - 1)
    columns = (np.arange(SIZE[0]) - round(right * UNIT)).clip(0, SIZE[0] - 1)
    return field[rows][:, columns]


def on_easel(x, y):
    """A place on the map in the pen's coordinates."""
    return (x + WORLD[0] / 2, WORLD[1] / 2 - y)


class Pen:
    """Crisp marks. A colour is '#rrggbb' or three numbers."""

    def __init__(self, surface):
        self._context = cairo.Context(surface)
        self._context.scale(UNIT, UNIT)
        self._context.set_line_join(cairo.LINE_JOIN_ROUND)
        self._context.set_line_cap(cairo.LINE_CAP_ROUND)

    def dot(self, x, y, rx, ry, color, opacity=1):
        self._context.save()
        self._context.translate(x, y)
        self._context.scale(rx, ry)
        self._context.arc(0, 0, 1, 0, tau)
        self._context.restore()
        self._ink(color, opacity)
        self._context.fill()

    def line(self, points, color, width, opacity=1):
        for point in points:
            self._context.line_to(*point)
        self._ink(color, opacity)
        self._context.set_line_width(width)
        self._context.stroke()

    def shape(self, points, color, opacity=1, rounding=0.2, outline=None):
        """A polygon whose corners are rounded over the share `rounding` of each side."""
        points = np.array(points, float)
        starts = points + (np.roll(points, 1, 0) - points) * rounding
        ends = points + (np.roll(points, -1, 0) - points) * rounding
        for start, corner, end in zip(starts.tolist(), points.tolist(), ends.tolist()):
            self._context.line_to(*start)
            self._context.curve_to(*corner, *corner, *end)
        self._context.close_path()
        if outline is not None:
            self._ink(outline, opacity)
            self._context.set_line_width(4)
            self._context.stroke_preserve()
        self._ink(color, opacity)
        self._context.fill()

    def leaf(self, x, y, dx, dy, width, color, opacity=1):
        """A pointed leaf from (x, y) to (x + dx, y + dy)."""
        scale = width / (dx * dx + dy * dy) ** 0.5
        u, v = -dy * scale, dx * scale
        self._context.move_to(x, y)
        self._context.curve_to(x + u, y + v, x + dx * 0.6 + u, y + dy * 0.6 + v, x + dx, y + dy)
        self._context.curve_to(x + dx * 0.6 - u, y + dy * 0.6 - v, x - u, y - v, x, y)
        self._ink(color, opacity)
        self._context.fill()

    def _ink(self, color, opacity):
        self._context.set_source_rgba(*(rgb(color) if isinstance(color, str) else color), opacity)
