"""The boost buttons."""

from functools import partial
from math import pi

from kit.color import BLUE, CLAY, GOLD, LIME, RED, STRAW, TEAL, VIOLET, WHITE, tone
from kit.render import render
from kit.shapes import box, corner, ellipse, patch, stroke
from pipeline.atlas import Atlas
from sprites.interface import icons
from sprites.interface.common import BAR_FILL_GOLD, BAR_TRACK
from sprites.interface.paint import blurred, dome, framed, polar, stone_rim, twinkle
from sprites.interface.panels import divider
from sprites.interface.treatments import dulled
from sprites.obstacles import piles


def snowflake(canvas, x, y, radius):
    arms = []
    for i in range(6):
        angle = i * pi / 3 + pi / 6
        fork = polar(radius * 0.55, angle, x, y)
        arms.append([(x, y), polar(radius, angle, x, y)])
        arms += [[fork, polar(radius * 0.36, angle + side, *fork)] for side in (-0.9, 0.9)]
    for color, width in (("#17508c", 0.4), (WHITE, 0.19)):
        canvas.mark("".join(stroke(arm, color, radius * width) for arm in arms), ellipse(x, y, radius * 1.2))


def _freeze(canvas):
    canvas.place(icons.hourglass(), -7, -2, 0.86, -0.15)
    snowflake(canvas, 27, 22, 22)


def _speed(canvas):
    for x, y in ((-42, -20), (-48, -4), (-40, 24)):
        canvas.mark(stroke([(x, y), (x + 16, y)], WHITE, 5, 0.75))
    bolt = [(4, -48), (28, -48), (12, -12), (34, -12), (-14, 52), (-3, 8), (-25, 8)]
    canvas.part(bolt, "#ffdc3a", 3, line=3, cast=5)


def _work(canvas):
    canvas.place(icons.hammer(), 0, 2, 0.92, 0.55)
    twinkle(canvas, 34, 24, 13)


def _resources(canvas):
    canvas.place(icons.fitted(piles.food(), 92), -3, -3)
    plus = [corner(28, 10), corner(28, 38), corner(28, 24), corner(14, 24), (42, 24)]
    canvas.mark(stroke(plus, "#1d5a24", 16) + stroke(plus, "#d2ff7a", 9))


def _upgrade(canvas):
    door = patch([corner(-20, 42), (-19, 20), (-10, 14), (-1, 20), corner(0, 42)], "#6a2a1a")
    canvas.part(box(-36, 0, 52, 38), CLAY, 6, line=2.5, cast=4, detail=door)
    straws = "".join(stroke([(-10, -44), (x, 12)], tone(STRAW, -0.4), 2) for x in range(-40, 25, 12))
    roof = [corner(-10, -42), corner(27, 3), (-10, 10), corner(-47, 3)]
    canvas.part(roof, STRAW, line=2.5, cast=4, detail=straws)
    arrow = [(27, -34), (52, -2), (37, -2), (37, 32), (17, 32), (17, -2), (2, -2)]
    canvas.part(arrow, LIME, 3, line=3, cast=4)


BOOSTS = {
    "freeze": (BLUE, _freeze),
    "speed": (tone(TEAL, -0.1), _speed),
    "work": (VIOLET, _work),
    "resources": ("#4fae32", _resources),
    "upgrade": (RED, _upgrade),
}


def boost(kind):
    color, emblem = BOOSTS[kind]
    canvas = framed(160, 160)
    stone_rim(canvas, 76, 62, 10)
    dome(canvas, 61, color)
    emblem(canvas)
    return canvas


def _dim_boost(kind):
    return dulled(render(boost(kind), ring=None), (58, 46, 56), (176, 164, 160))


def glow_ring(radius):
    """A ring of golden light with a clear middle."""
    canvas = framed(2 * radius + 56, 2 * radius + 56)

    def ring(color, width):
        return f'<circle r="{radius}" fill="none" stroke="{color}" stroke-width="{width}"/>'

    canvas.mark(blurred(canvas, ring(GOLD, 22), 6) + ring("#ffe25a", 9) + ring("#fffbe0", 4))
    for i in range(6):
        twinkle(canvas, *polar(radius + 1, i * pi / 3 + 0.3), 11 if i % 2 else 17)
    return canvas


def _atlas():
    atlas = Atlas("hud", scale=1, quality=95)
    for kind in BOOSTS:
        atlas.add(f"boost_{kind}", partial(boost, kind), ring=None)
        atlas.add(f"boost_{kind}_dim", partial(_dim_boost, kind))
    atlas.add("boost_active", partial(glow_ring, 78), ring=None)
    atlas.add("boost_line", divider, ring=None)
    for name, (draw, rim) in (("boost_bar_track", BAR_TRACK), ("boost_bar_fill", BAR_FILL_GOLD)):
        atlas.add(name, draw, ring=None, border=rim * 2)
    return atlas


TARGETS = [_atlas()]
