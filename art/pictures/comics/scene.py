"""A picture built from back to front, whose layers share one set of lights."""

import random
from functools import partial
from math import hypot

import numpy as np
from PIL import Image, ImageChops, ImageFilter
from scipy import ndimage

from kit.canvas import Canvas
from kit.color import rgb
from kit.render import rasterize
from kit.shapes import ellipse, moved, patch
from sprites.decorations.catalog import DRAWINGS

WIDTH, HEIGHT = 1600, 900
FIRELIGHT = "#ffbc68"
_RIM_WIDTH = 3
_ROWS, _COLUMNS = np.mgrid[:HEIGHT, :WIDTH].astype("f4")


def _color(name):
    return rgb(name).astype("f4")


def _falloff(x, y, radius):
    return np.exp(-((_COLUMNS - x) ** 2 + (_ROWS - y) ** 2) / radius**2)[..., None]


class Scene:
    """`ambient` tints whatever is lit, and distant things fade into `haze`. Coordinates are pixels."""

    def __init__(self, seed, ambient="#ffffff", haze="#cfe8f0"):
        self.rng = random.Random(seed)
        self._haze = _color(haze)
        self._light = np.full((HEIGHT, WIDTH, 3), _color(ambient))
        self._rim_lights = []
        self._pixels = np.zeros((HEIGHT, WIDTH, 3), "f4")
        self._layers = []  # Painted last of all, because a near lamp also lights what lies behind it.

    def light(self, x, y, radius, color=FIRELIGHT, strength=1.0):
        """A lamp that lights every layer."""
        self._light += _falloff(x, y, radius) * _color(color) * strength
        self.rim(x, y, color, min(0.7, strength * 0.7), radius * 1.6)

    def rim(self, x, y, color, strength=0.5, reach=1e5):
        """Brightens the edges that face (x, y)."""
        self._rim_lights.append((x, y, _color(color) * strength, reach))

    def glow(self, x, y, radius, color=FIRELIGHT, strength=0.5):
        """Shining air, over what has been drawn so far."""

        def shine():
            self._pixels += (1 - self._pixels.clip(0, 1)) * _falloff(x, y, radius) * _color(color) * strength

        self._layers.append(shine)

    def paint(self, svg, lit=False, blur=0):
        """Flat SVG; unless it is `lit` it keeps its own colours."""
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">'
        self._layers.append(partial(self._lay, f"{head}{svg}</svg>", (0, 0, WIDTH, HEIGHT), lit, blur))

    def put(self, drawing, x, y, scale=1, flip=False, turn=0, haze=0, dark=0, blur=0, shadow=True, lit=True):
        """A canvas, or a decoration by its name, standing at (x, y). A point named "flame" sheds light."""
        if isinstance(drawing, str):
            drawing = DRAWINGS[drawing]()
        placed = Canvas()
        placed.place(drawing, x, y, scale, turn, flip)
        left, top, width, height = placed.bounds(margin=8 + 3 * blur)
        right, bottom = min(WIDTH, left + width), min(HEIGHT, top + height)
        left, top = max(0, left), max(0, top)
        if right <= left or bottom <= top:
            return
        placed.frame = frame = (left, top, right - left, bottom - top)
        if shadow and placed.ground_shadows:
            blots = (patch(ellipse(*blot), "#1c1238", 0.3 * (1 - haze)) for blot in placed.ground_shadows)
            self._layers.append(partial(self._lay_shadows, "".join(blots), placed.ground_shadows))
        painted, solid, airy = placed.documents()
        if painted:
            self._layers.append(partial(self._lay, painted, frame, lit, blur, haze, dark, solid))
        if airy:
            self._layers.append(partial(self._lay, airy, frame, False, blur))
        if "flame" in drawing.points:
            self.light(
                *moved([drawing.points["flame"]], x, y, scale, turn, flip)[0], 210 * scale + 50, strength=0.75
            )

    def row(self, places, **options):
        """Several (drawing, x, y, scale) at the same depth; a negative scale mirrors."""
        for drawing, x, y, scale in places:
            self.put(drawing, x, y, abs(scale), scale < 0, **options)

    def finish(self, vignette=0.3):
        for layer in self._layers:
            layer()
        edge = (((_COLUMNS / WIDTH - 0.5) ** 2 + (_ROWS / HEIGHT - 0.5) ** 2) * 2)[..., None] ** 1.5
        edge = edge * (1 - self._pixels.mean(2, keepdims=True).clip(0, 1) ** 3)  # Whites stay clean.
        pixels = self._pixels * (1 - vignette * edge * np.array([1.1, 1.15, 0.8], "f4"))
        return Image.fromarray((pixels.clip(0, 1) * 255 + 0.5).astype("u1"))

    def _lay_shadows(self, svg, blots):
        left = max(0, int(min(x - rx for x, _, rx, _ in blots)) - 20)
        top = max(0, int(min(y - ry for _, y, _, ry in blots)) - 20)
        width = min(WIDTH, int(max(x + rx for x, _, rx, _ in blots)) + 20) - left
        height = min(HEIGHT, int(max(y + ry for _, y, _, ry in blots)) + 20) - top
        if width > 0 and height > 0:
            head = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} {top} {width} {height}">'
            self._lay(f"{head}{svg}</svg>", (left, top, width, height), False, 5)

    def _lay(self, document, frame, lit, blur, haze=0, dark=0, silhouette=None):
        image = rasterize(document, frame[2:])
        if silhouette:  # Keeps the parts' cast shadows off the sky.
            inside = rasterize(silhouette, frame[2:]).getchannel("A")
            image.putalpha(ImageChops.darker(image.getchannel("A"), inside))
        if blur:
            image = _blurred(image, blur)
        used = image.getchannel("A").getbbox()
        if not used:
            return
        window = np.s_[frame[1] + used[1] : frame[1] + used[3], frame[0] + used[0] : frame[0] + used[2]]
        layer = np.asarray(image.crop(used), "f4") / 255
        color, alpha = layer[..., :3], layer[..., 3:]
        if lit:
            light = self._light[window]
            color = color * light / np.maximum(1, light.max(2, keepdims=True) / 1.1)
        color = color * (1 - dark * np.array([1, 0.95, 0.8], "f4"))
        if silhouette and lit and not blur:
            color = color + (1 - color).clip(0) * self._rims(alpha[..., 0], window)
        color = color + (self._haze - color) * haze
        self._pixels[window] += (color - self._pixels[window]) * alpha

    def _rims(self, alpha, window):
        """The light that each lamp throws on the near edge of a silhouette."""
        x, y = ((span.start + span.stop) / 2 for span in window[::-1])
        total = np.zeros((*alpha.shape, 3), "f4")
        if not self._rim_lights:
            return total
        down, across = np.gradient(ndimage.gaussian_filter(alpha, _RIM_WIDTH, mode="nearest"))
        for lamp_x, lamp_y, color, reach in self._rim_lights:
            distance = hypot(lamp_x - x, lamp_y - y) + 1
            facing = (across * (x - lamp_x) + down * (y - lamp_y)) / distance
            total += (
                (facing * _RIM_WIDTH * 4).clip(0, 1)[..., None] * color * np.exp(-((distance / reach) ** 2))
            )
        return total.clip(0, 0.85)


def _blurred(image, radius):
    return image.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")
