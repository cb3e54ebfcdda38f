"""The stepping stones that stand for levels on the maps."""

from functools import partial

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, RED
from kit.materials import pole
from kit.shapes import corner, ellipse, patch
from pipeline.atlas import Atlas
from sprites.interface.buttons import COLORS
from sprites.interface.ember import flame
from sprites.interface.hud import glow_ring
from sprites.interface.paint import ICON_RING, blurred, dome, faceted_star, framed, fruit, stone_rim

_STAR_PLACES = {0: (), 1: ((0, 40),), 2: ((-18, 39), (18, 39)), 3: ((-32, 32), (32, 32), (0, 41))}


def spot(color, rim, stars=0):
    """A medallion whose middle is left free for the level's number."""
    canvas = framed(112, 128)
    canvas.mark(blurred(canvas, patch(ellipse(1, 6, 46), "#1a1020", 0.5), 2))
    stone_rim(canvas, 44, 35, 8, rim)
    dome(canvas, 35, color)
    for x, y in _STAR_PLACES[stars]:
        faceted_star(canvas, x, y, 21)
    return canvas


def flag():
    """The travellers' banner. The point "foot" is where its pole ends."""
    canvas = Canvas()
    cloth = [corner(-30, -46), (-6, -50), (18, -42), corner(42, -44), corner(30, -23), corner(42, -2)]
    cloth += [(18, 0), (-6, -7), corner(-30, -3)]
    canvas.part(cloth, RED)
    flame(canvas, -2, -12, 0.3, (GOLD, BONE, BONE))
    pole(canvas, (-31, 52), (-31, -50), 8, DARK_WOOD)
    fruit(canvas, -31, -54, 7, GOLD)
    canvas.points["foot"] = (-31, 54)
    return canvas


def _atlas():
    atlas = Atlas("map_spots", scale=1, quality=95)
    looks = [
        ("#857d84", "#aaa39f", 0),
        (COLORS["orange"], "#eee3cc", 0),
        (COLORS["green"], "#eee3cc", 1),
        (COLORS["green"], "#eee3cc", 2),
        ("#1fa6c4", "#ffd84a", 3),
    ]
    for number, look in enumerate(looks, 1):
        atlas.add(f"spot_{number}", partial(spot, *look), ring=None)
    atlas.add("spot_flag", flag, ring=ICON_RING)
    atlas.add("spot_select", partial(glow_ring, 52), ring=None)
    return atlas


TARGETS = [_atlas()]
