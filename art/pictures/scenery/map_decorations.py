"""The hearths on the maps. Each is a cold sprite, and a clip of fire to lay over it."""

from functools import partial

from kit.canvas import Canvas
from kit.shapes import ellipse, patch
from pictures.scenery.hearths import GREAT_HEARTH_BED, fire, great_hearth, hearth
from pipeline.atlas import Atlas


def _placed(drawing, y, scale):
    canvas = Canvas()
    canvas.place(drawing, 0, y, scale)
    return canvas


def _crater():
    canvas = Canvas()
    canvas.glow(0, 0, 70, "#ffd060", 0.6)
    for x, y, radius in ((-28, 4, 8), (6, 1, 11), (32, 6, 6)):
        canvas.air(patch(ellipse(x, y, radius, radius * 0.6), "#fff6b8"))
    return canvas


def _burning(height, bed, smoking, phase):
    return _placed(fire(height, phase, smoking), bed, 1)


def _atlas():
    atlas = Atlas("map_decorations")
    for name, draw, blaze in (
        ("map_hearth", lambda: _placed(hearth(), 0, 0.66), (54, -4, True)),
        ("map_great_hearth", lambda: _placed(great_hearth(), 0, 0.52), (92, GREAT_HEARTH_BED * 0.48, False)),
        ("map_crater", _crater, (130, 8, False)),
    ):
        atlas.add(name, draw)
        atlas.animation(f"{name}_lit", partial(_burning, *blaze), 10, 12)
    return atlas


TARGETS = [_atlas()]
