"""A picture painted in washes, with drawings stamped into it. Units, y down, the origin in the middle."""

from functools import cache
from math import ceil, log2

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage
from scipy.interpolate import CubicSpline

from kit.color import rgb
from kit.render import render
from sprites.decorations.catalog import DRAWINGS

SCREEN = (2732, 1536)
SCREEN_SCALE = 2048 / 2732


def curve(points, closed=False, steps=16):
    """A smooth line through the points, with `steps` points to each span."""
    points = np.array([*points, points[0]] if closed else points, float)
    spline = CubicSpline(range(len(points)), points, bc_type="periodic" if closed else "natural")
    return spline(np.linspace(0, len(points) - 1, (len(points) - 1) * steps + 1))


def ease(low, high, value):
    """Runs smoothly from 0 to 1 as the value runs from `low` to `high`."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def ramp(value, stops):
    """Colours for a field of values, from a table of value: colour."""
    colors = np.array([rgb(color) for color in stops.values()])
    return np.stack([np.interp(value, list(stops), colors[:, i]).astype("f4") for i in range(3)], -1)


@cache
def _decoration(name):
    return DRAWINGS[name]()


@cache
def _rendered(drawing, scale):
    return render(drawing, scale, ring=0.9)


class Painting:
    """Masks and fields are arrays of the picture's size; `x` and `y` are the places of its pixels."""

    def __init__(self, size=SCREEN, scale=SCREEN_SCALE):
        self.size, self.scale = size, scale
        self.shape = (ceil(size[1] * scale), ceil(size[0] * scale))
        rows, columns = np.indices(self.shape, "f4")
        self.x, self.y = columns / scale - size[0] / 2, rows / scale - size[1] / 2
        self._pixels = np.zeros((*self.shape, 4), "f4")  # Premultiplied.

    def pixel(self, x, y):
        """The row and column of a place, kept inside the picture."""
        place = (np.array([y, x]) + np.array(self.size[::-1]) / 2) * self.scale
        return tuple(np.clip(place, 0, np.array(self.shape) - 1).astype(int))

    def mask(self, *outlines, width=None):
        """The inside of the polygons or, with a `width`, lines along them."""
        surface = cairo.ImageSurface(cairo.FORMAT_A8, *self.shape[::-1])
        pen = cairo.Context(surface)
        pen.scale(self.scale, self.scale)
        pen.translate(self.size[0] / 2, self.size[1] / 2)
        pen.set_line_cap(cairo.LINE_CAP_ROUND)
        pen.set_line_join(cairo.LINE_JOIN_ROUND)
        for outline in outlines:
            for point in outline:
                pen.line_to(*point[:2])
            if width:
                pen.set_line_width(width)
                pen.stroke()
            else:
                pen.fill()
        rows = np.frombuffer(surface.get_data(), "u1").reshape(self.shape[0], -1)
        return rows[:, : self.shape[1]].astype("f4") / 255

    def depth(self, mask):
        """How far each place lies inside the mask; negative outside."""
        inside = mask > 0.5
        pixels = ndimage.distance_transform_edt(inside) - ndimage.distance_transform_edt(~inside)
        return ndimage.gaussian_filter(pixels.astype("f4"), 1.2) / self.scale

    def noise(self, seed, width, height=None):
        """Smooth noise, mostly within -1 to 1, whose blobs have about this size."""
        cells = (int(self.size[1] / (height or width)) + 2, int(self.size[0] / width) + 2)
        grid = np.random.default_rng(seed).normal(0, 0.6, cells).astype("f4")
        return np.asarray(Image.fromarray(grid).resize(self.shape[::-1], Image.BICUBIC))

    def lowered(self, field, drop):
        """The field moved down by `drop` units."""
        rows = np.clip(np.arange(self.shape[0]) - round(drop * self.scale), 0, self.shape[0] - 1)
        return field[rows]

    def blurred(self, field, radius):
        for _ in range(2):
            field = ndimage.uniform_filter(field, 2 * round(radius * self.scale) + 1)
        return field.clip(0, 1)

    def fill(self, mask, color):
        """Paints a colour, or a field of colours, through a mask."""
        mask = np.broadcast_to(mask, self.shape)
        rows = np.flatnonzero(mask.any(1))
        if len(rows):
            band = slice(rows[0], rows[-1] + 1)
            color = rgb(color).astype("f4") if isinstance(color, str) else color[band]
            pixels, cover = self._pixels[band], mask[band, :, None].astype("f4")
            pixels *= 1 - cover
            pixels[..., :3] += color * cover
            pixels[..., 3:] += cover

    def shade(self, mask, color):
        """Multiplies what is painted by a colour."""
        self._pixels[..., :3] *= 1 - mask[..., None] * (1 - rgb(color)).astype("f4")

    def light(self, mask, color):
        """Brightens what is painted toward a colour."""
        room = self._pixels[..., 3:] - self._pixels[..., :3]
        self._pixels[..., :3] += room * mask[..., None] * rgb(color).astype("f4")

    def crop(self, mask):
        """Clears everything outside the mask."""
        self._pixels *= mask[..., None]

    def halo(self, x, y, radius, flatten=1):
        """A mask that fades from a place."""
        return np.exp(-2.5 * ((self.x - x) ** 2 + ((self.y - y) / flatten) ** 2) / radius**2)

    def glow(self, x, y, radius, color, strength=0.6, flatten=1):
        self.light(self.halo(x, y, radius, flatten) * strength, color)

    def vignette(self, color, strength=1):
        reach = np.hypot(self.x / self.size[0], self.y / self.size[1])
        self.shade(ease(0.34, 0.74, reach) * strength, color)

    def stamp(self, drawing, x, y, size=1, flip=False, haze=None, tint=None):
        """A canvas, or a decoration by name. `haze` is (colour, amount); `tint` multiplies its colours."""
        drawing = _decoration(drawing) if isinstance(drawing, str) else drawing
        # Drawn at the next power of two and shrunk, so that a whole forest needs only a few drawings.
        drawn_scale = 2.0 ** ceil(log2(size * self.scale))
        drawn, shrink = _rendered(drawing, drawn_scale), size * self.scale / drawn_scale
        image = drawn.image.resize([ceil(side * shrink) for side in drawn.image.size], Image.LANCZOS)
        pixels, (u, v) = np.asarray(image, "f4") / 255, np.array(drawn.origin) * shrink
        if flip:
            pixels, u = pixels[:, ::-1], image.width - u
        if tint:
            pixels[..., :3] *= rgb(tint)
        if haze:
            pixels[..., :3] += (rgb(haze[0]) - pixels[..., :3]) * haze[1]
        pixels[..., :3] *= pixels[..., 3:]
        left = round((x + self.size[0] / 2) * self.scale - u)
        top = round((y + self.size[1] / 2) * self.scale - v)
        pixels = pixels[max(0, -top) :, max(0, -left) :]
        under = self._pixels[max(0, top) :, max(0, left) :][: pixels.shape[0], : pixels.shape[1]]
        pixels = pixels[: under.shape[0], : under.shape[1]]
        under += pixels - under * pixels[..., 3:]

    def stamp_all(self, props, **options):
        """Stamps (drawing, x, y, size[, flip]) from the farthest to the nearest."""
        for prop in sorted(props, key=lambda prop: prop[2]):
            self.stamp(*prop, **options)

    def image(self):
        alpha = self._pixels[..., 3:]
        color = self._pixels[..., :3] / np.maximum(alpha, 1e-4)
        clear = alpha[..., 0] < 0.01
        if clear.any():  # Filtering would drag black in from the clear pixels.
            nearest = ndimage.distance_transform_edt(clear, return_distances=False, return_indices=True)
            color = color[tuple(nearest)]
        return Image.fromarray((np.dstack([color, alpha]).clip(0, 1) * 255 + 0.5).astype("u1"))
