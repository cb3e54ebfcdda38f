"""Turns a canvas into pixels: the ring around its silhouette, its ground shadows, and snow."""

import hashlib
import io
import os
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

TAPPABLE_RING = 1.8
SCENERY_RING = 0.5

_CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "hearthward-art"
_SHADOW_COLOR = np.array([0.08, 0.13, 0.2])


@dataclass
class Rendered:
    """A picture with its origin in pixels. `body` is the opacity of the thing itself, without shadow or air."""

    image: Image.Image
    origin: tuple
    body: np.ndarray = None
    points: dict = field(default_factory=dict)


def rasterize(svg, size):
    """An SVG document as an RGBA image of `size` pixels. Results are kept, so a remake draws only what changed."""
    cached = _CACHE / (hashlib.sha256(f"{size}{svg}".encode()).hexdigest() + ".png")
    if cached.exists():
        return Image.open(cached).convert("RGBA")
    command = ["rsvg-convert", "--unlimited", "-w", str(size[0]), "-h", str(size[1])]
    png = subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    _CACHE.mkdir(parents=True, exist_ok=True)
    partial = cached.with_suffix(f".{os.getpid()}")
    partial.write_bytes(png)
    partial.replace(cached)
    return Image.open(io.BytesIO(png)).convert("RGBA")


def render(canvas, scale=1.0, ring=SCENERY_RING, snow=False):
    """The canvas at `scale` pixels to a unit. With `ring` None it is left exactly as it was drawn."""
    left, top, width, height = canvas.bounds()
    size = (max(1, round(width * scale)), max(1, round(height * scale)))
    origin = (-left * size[0] / width, -top * size[1] / height)
    painted, solid, airy = canvas.documents()

    image = rasterize(painted, size) if painted else Image.new("RGBA", size)
    body = np.asarray(image, "f4")[..., 3] / 255
    if painted and ring is not None:
        color = np.asarray(image, "f4")[..., :3] / 255
        body = np.asarray(rasterize(solid, size), "f4")[..., 3] / 255
        if snow:
            color = _snow_capped(color, body, scale, origin)
        color, body = _ringed(color, body, ring * scale)
        image = _to_image(color, body)
    if canvas.ground_shadows:
        image = Image.alpha_composite(_ground_shadows(canvas, size, scale, origin), image)
    if airy:
        image = Image.alpha_composite(image, rasterize(airy, size))
    return Rendered(image, origin, body, canvas.points)


def _to_image(color, alpha):
    return Image.fromarray((np.dstack([color, alpha]).clip(0, 1) * 255 + 0.5).astype("u1"))


def _ringed(color, body, width):
    """Rings the silhouette in a dark tone of whatever colour lies nearest."""
    if body.max() < 0.6:
        return color, body
    distance, (rows, columns) = ndimage.distance_transform_edt(body < 0.6, return_indices=True)
    alpha = np.maximum(body, (width + 0.9 - ndimage.gaussian_filter(distance, 0.6)).clip(0, 1))
    dark = ndimage.gaussian_filter(color[rows, columns], (1.5, 1.5, 0)) * 0.45 + [0.07, 0.02, 0.02]
    return color * body[..., None] + dark * (1 - body[..., None]), alpha


def _snow_capped(color, body, scale, origin):
    """Lays snow with a scalloped lower edge on whatever faces the sky, and cools the rest."""
    depth = np.zeros_like(body)
    for row in range(1, len(body)):
        depth[row] = (depth[row - 1] + 1) * (body[row] > 0.5)
    outside = ndimage.distance_transform_edt(body > 0.5)
    facing_up = ndimage.gaussian_filter((outside + 1) / (depth + 1), 2 * scale).clip(0, 1)
    x = (np.arange(body.shape[1]) - origin[0]) / scale
    thickness = (
        (13 + 7 * abs(np.sin(x / 9)) + 3 * np.sin(x / 23 + 1)) * scale * ((facing_up - 0.25) * 2.5).clip(0, 1)
    )

    def cap(extra):
        return ((thickness + extra - depth).clip(0, 1) * (thickness > 1) * (depth > 0))[..., None]

    color = color * [0.94, 0.97, 1.0] + [0.02, 0.03, 0.06]
    color += (np.array([0.36, 0.47, 0.7]) - color) * cap(2 * scale) * 0.7
    sunk = (depth / (thickness + 1e-3)).clip(0, 1)[..., None] ** 3
    return color + (1 - sunk * np.array([0.22, 0.12, 0.0]) - color) * cap(0)


def _ground_shadows(canvas, size, scale, origin):
    rows, columns = np.mgrid[: size[1], : size[0]]
    x, y = (columns - origin[0]) / scale, (rows - origin[1]) / scale
    alpha = np.zeros(x.shape)
    for cx, cy, rx, ry in canvas.ground_shadows:
        alpha = np.maximum(alpha, ((1.12 - np.hypot((x - cx) / rx, (y - cy) / ry)) / 0.5).clip(0, 1) * 0.42)
    return _to_image(np.broadcast_to(_SHADOW_COLOR, (*alpha.shape, 3)), alpha)
