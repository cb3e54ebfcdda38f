"""Soft things that are painted pixel by pixel: smoke, fog, darkness and the glints on water."""

import random

import numpy as np
from PIL import Image
from scipy import ndimage

from kit.canvas import Canvas
from kit.color import WHITE, rgb
from kit.render import Rendered
from kit.shapes import corner, patch, star

RIPPLE_PERIOD = 256
RIPPLE_TILE = 320


def smoothstep(low, high, value):
    t = ((value - low) / (high - low)).clip(0, 1)
    return t * t * (3 - 2 * t)


def noise(seed, shape, blur):
    """Smooth noise with a mean of 0 and a deviation of 1."""
    field = ndimage.gaussian_filter(np.random.default_rng(seed).normal(size=shape), blur, mode="wrap")
    return (field - field.mean()) / field.std()


def to_image(color, alpha):
    color = np.broadcast_to(color, (*alpha.shape, 3))
    return Image.fromarray((np.dstack([color, alpha]).clip(0, 1) * 255 + 0.5).astype("u1"))


def _grid(width, height, scale):
    """x and y from -1 to 1 over a picture of this many units."""
    return np.meshgrid(np.linspace(-1, 1, round(width * scale)), np.linspace(-1, 1, round(height * scale)))


def _centred(color, alpha):
    return Rendered(to_image(color, alpha), (alpha.shape[1] / 2, alpha.shape[0] / 2))


def smoke(scale):
    x, y = _grid(96, 96, scale)
    radius = np.hypot(x, y)
    billow = noise(1, x.shape, 7 * scale)
    alpha = smoothstep(0.9, 0.35, radius + 0.07 * billow) * smoothstep(1, 0.85, radius)
    return _centred((0.94 + 0.02 * billow - 0.06 * (x + y))[..., None], alpha * 0.92)


def darkness_cloud(scale):
    """Lit from no side and dark at its rim, so that many merge into one bank however they are turned."""
    x, y = _grid(340, 340, scale)
    radius = np.hypot(x, y)
    billow = noise(2, x.shape, 20 * scale) + 0.35 * noise(3, x.shape, 8 * scale)
    alpha = smoothstep(0.98, 0.52, radius + 0.05 * billow) * smoothstep(1, 0.9, radius)
    swirl = smoothstep(-1, 2.2, billow) * smoothstep(0.95, 0.4, radius)
    color = rgb("#17123a") + (rgb("#30245e") - rgb("#17123a")) * swirl[..., None]
    return _centred(color, alpha * 0.97)


def fog(scale):
    x, y = _grid(400, 180, scale)
    wisps = noise(4, x.shape, (7 * scale, 38 * scale))
    body = smoothstep(1, 0.1, np.hypot(x, y * 1.15 + 0.14 * np.sin(x * 4)))
    return _centred(rgb("#f0f4ff"), body * (0.55 + 0.13 * wisps))


def water_ripples():
    """A tile that repeats every RIPPLE_PERIOD units, with enough overlap to be scrolled."""
    half = RIPPLE_TILE // 2
    canvas = Canvas(frame=(-half, -half, RIPPLE_TILE, RIPPLE_TILE))
    vary = random.Random(5).uniform
    marks = ""
    for row in range(7):
        for place in range(3):
            x, y = (place + row % 2 / 2 + vary(-0.28, 0.28)) * RIPPLE_PERIOD / 3, (
                row + vary(-0.3, 0.3)
            ) * RIPPLE_PERIOD / 7
            reach = vary(12, 28)
            marks += _wavelet(x, y, reach, vary(0.45, 0.85)) + _wavelet(
                x + vary(-14, 14), y + 9, reach * 0.45, 0.35
            )
            if (row + place) % 3 == 0:
                marks += patch(star(x + 38, y + 16, vary(4, 7), 0.3, 4), WHITE, 0.9, 0.5)
    shifts = [step * RIPPLE_PERIOD for step in (-2, -1, 0, 1)]
    for dx in shifts:
        for dy in shifts:
            canvas.air(f'<g transform="translate({dx} {dy})">{marks}</g>')
    return canvas


def _wavelet(x, y, reach, opacity):
    crest = [corner(-1, -1), (-0.45, 1), (0.4, -2), corner(1, -1), (0.45, 0.6), (-0.4, 4.5)]
    return patch(
        [(x + u * reach, y + v * (0.5 + reach / 45), *sharp) for u, v, *sharp in crest], WHITE, opacity
    )
