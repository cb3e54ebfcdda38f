"""Paints each level's backdrop, and the mask of whatever flows in it."""

import numpy as np
from PIL import Image

from kit.color import rgb
from levels.paint.easel import Easel
from levels.paint.ground import paint_ground, paint_growth, paint_roads, paint_thicket
from levels.paint.heights import paint_heights
from levels.paint.landmarks import paint_landmarks
from levels.paint.looks import LIGHTS
from levels.paint.waters import paint_fords, paint_waters
from levels.source import Scenery, campaign_sources, read_level
from levels.terrain import smoothstep
from pipeline import ASSETS
from pipeline.target import Target, save_image

_MASK_SIZE = (171, 96)
_QUALITY = 85


def paint(level):
    """The backdrop, and its mask or None."""
    easel = Easel(level)
    paint_ground(easel)
    paint_roads(easel)
    paint_growth(easel)
    paint_waters(easel)
    paint_fords(easel)
    paint_heights(easel)
    paint_landmarks(easel)
    paint_thicket(easel)
    _paint_light(easel)
    mask = Image.fromarray((easel.flow * 255).astype("u1")).resize(_MASK_SIZE, Image.BOX)
    return easel.image(), mask if mask.getbbox() else None


def _paint_light(easel):
    """Sinks the rim into shade, and lays the hour's colour and a few slanting beams over the field."""
    easel.begin("light")
    tint, haze, strength = LIGHTS[easel.level.light]
    shade = smoothstep(0.1, 1.15, easel.wild + easel.medium * 0.06) * (1 - 0.6 * easel.flow)
    gloom = rgb(easel.look.gloom)
    for plane, dark, factor in zip(easel.pixels, (gloom / gloom.max() * 0.55).tolist(), tint):
        plane *= (1 + (dark - 1) * shade * 0.62) * factor
    slant = easel.x - easel.y * 0.62 + easel.rng.uniform(0, 2000)
    beams = smoothstep(0.3, 1, np.sin(slant / 95) * np.sin(slant / 230)) * smoothstep(1200, 0, easel.y)
    easel.wash(haze, (smoothstep(-1.5, 1.5, easel.noise(420, 3)) * (1 - shade) + beams) * strength)


def backdrop_name(source):
    return f"Backdrops/{source.stem}"


def _target(source):
    name = backdrop_name(source)

    def make():
        backdrop, mask = paint(read_level(source))
        save_image(backdrop, f"{name}.webp", _QUALITY)
        if mask:
            save_image(mask, f"{name}_mask.png")
        else:
            (ASSETS / f"{name}_mask.png").unlink(missing_ok=True)

    return Target(name, [f"{name}.webp"], make, [Scenery(source)])


TARGETS = [_target(source) for source in campaign_sources()]
