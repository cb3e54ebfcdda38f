"""The air of each land: a veil of light and shade over the backdrop, clear in the middle."""

from functools import partial

import numpy as np

from kit.color import rgb
from pipeline.target import picture
from sprites.effects.vapour import noise, smoothstep, to_image

WIDTH, HEIGHT = 683, 384

_X, _Y = np.meshgrid(np.linspace(-1, 1, WIDTH), np.linspace(-1, 1, HEIGHT))
_OUT = (abs(_X) ** 3 + abs(_Y) ** 3) ** (1 / 3)  # 0 in the middle, 1 at the middle of each side.


def _noise(seed, blur):
    return noise(seed, _X.shape, blur)


def _vignette(seed):
    return smoothstep(0.6, 1.25, _OUT + 0.025 * _noise(seed, 18))


def _halo(x, y, radius):
    return smoothstep(radius, 0, np.hypot((_X - x) * WIDTH / HEIGHT, _Y - y))


def _shafts(seed, x, y, reach):
    """Rays that fan out from a light at (x, y), beyond the picture."""
    angle = np.arctan2(_Y - y, (_X - x) * WIDTH / HEIGHT)
    rays = np.interp(angle, np.linspace(0, np.pi, 600), noise(seed, 600, 3.5))
    return smoothstep(-0.3, 1.4, rays) * _halo(x, y, reach)


def _veil(layers):
    """Lays (colour, opacity) pairs over one another, and clears the middle."""
    color, alpha = np.zeros((HEIGHT, WIDTH, 3)), np.zeros((HEIGHT, WIDTH))
    for tint, opacity in layers:
        opacity = opacity.clip(1e-4, 1)
        color += (rgb(tint) - color) * opacity[..., None]
        alpha += (1 - alpha) * opacity
    return to_image(color / alpha[..., None], alpha * smoothstep(0.3, 0.75, _OUT))


def _jungle():
    return [("#06382e", 0.42 * _vignette(1)), ("#fff4a8", 0.6 * _shafts(2, -0.95, -1.9, 3.3))]


def _sands():
    haze = smoothstep(0, 2, _noise(3, (4, 60))) * smoothstep(0.55, 1.1, _OUT)
    return [
        ("#8c3414", 0.34 * _vignette(4) * smoothstep(-1.8, 0.6, _X + _Y)),
        ("#ffe0a0", 0.16 * haze),
        ("#fff0b8", 0.4 * _halo(-0.95, -1.1, 1.5) + 0.3 * _shafts(5, -1.05, -1.4, 2.6)),
    ]


def _snow():
    frost = smoothstep(0.88, 1.3, _OUT + 0.035 * _noise(6, 7) + 0.012 * _noise(7, 2))
    ribbon = np.exp(-(((_Y + 0.8 - 0.1 * np.sin(_X * 5)) / 0.16) ** 2)) * (0.8 + 0.2 * _noise(8, (40, 3)))
    return [
        ("#2c549c", 0.32 * _vignette(9)),
        ("#78f0d4", 0.2 * ribbon * smoothstep(0.7, -0.4, _X)),
        ("#c0a0ff", 0.2 * ribbon * smoothstep(-0.3, 0.7, _X)),
        ("#f0faff", 0.4 * frost),
    ]


def _ashlands():
    smoke = smoothstep(-0.5, -1.15, _Y + 0.07 * _noise(10, (10, 26)))
    fire = smoothstep(0.55, 1.2, _Y + 0.06 * _noise(11, (30, 18)))
    return [("#260c16", 0.48 * _vignette(12)), ("#2c2028", 0.3 * smoke), ("#ff5a18", 0.32 * fire)]


def _deep():
    return [
        ("#0e0830", 0.6 * _vignette(13)),
        ("#84ecf0", 0.34 * _shafts(14, 0.45, -2, 2.4)),
        ("#e060d8", 0.2 * _halo(-0.95, 0.8, 0.9)),
        ("#40d8d0", 0.18 * _halo(1, 0.55, 0.8)),
    ]


def _draw(layers):
    return _veil(layers())


_WORLDS = {"1": _jungle, "2": _sands, "snow": _snow, "4": _ashlands, "5": _deep}

TARGETS = [
    picture(f"Pictures/bg_world_{name}.webp", partial(_draw, layers)) for name, layers in _WORLDS.items()
]
