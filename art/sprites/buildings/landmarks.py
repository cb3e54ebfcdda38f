"""The big works: signal tower, wharf, fishing net, castle and cableway."""

from functools import partial

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, ORANGE, RED, STONE, TEAL, WOOD, tone
from kit.materials import pole, round_wall
from kit.render import TAPPABLE_RING
from kit.shapes import corner, ellipse, patch, stroke
from sprites.buildings.frames import (
    DARKNESS,
    arch,
    block,
    cone_roof,
    courses,
    deck,
    door,
    plank,
    rope,
    window,
    zigzag,
)
from sprites.buildings.motion import flag, flame, smoke
from sprites.buildings.props import (
    WEATHERED,
    basket,
    fish,
    fruit,
    ivy,
    pot,
    rubble,
    sack,
    shield,
    spiral,
    wheel,
)
from sprites.buildings.site import Site

CASTLE_STONE = "#e6d0ac"
RUIN_STONE = "#b0a498"


def signal_tower(winter=False):
    site = Site(130, 70, winter)
    round_wall(site, 0, 0, 48, 128, STONE, top_radius=33, stone_rows=8)
    site.part(
        [corner(-50, -146), corner(50, -146), (38, -118), (0, -108), (-38, -118)],
        "#d9692f",
        cast=5,
        detail=stroke(zigzag((i * 9, -119 - abs(i) * 2 - 7 * (i % 2)) for i in range(-5, 6)), BONE, 2.6),
    )
    site.part(ellipse(0, -146, 51, 17), "#e98443", detail=patch(ellipse(0, -146, 42, 12), DARKNESS))
    for x in (-30, 30, -12, 12):
        pole(site, (x, -142), (-x * 0.2, -178), 10, tone(WOOD, 0.15))
    for x in (8, 32):
        pole(site, (x + 8, 28), (x - 2, -108), 6, tone(WOOD, 0.3))
    for step in range(6):
        pole(
            site, (15 - step * 1.5, 14 - step * 22), (39 - step * 1.5, 14 - step * 22), 5, tone(WOOD, 0.3), 2
        )
    site.verge((-44, 20))
    return site


def _beacon(phase):
    canvas = Canvas()
    smoke(canvas, 4, -208, phase, 44)
    flame(canvas, 0, -144, 86, phase)
    return canvas


def _mesh(site, left, right, hem):
    """Netting that hangs from a line between two points; `hem` is how far each strand reaches."""
    tops = np.linspace(left, right, len(hem))
    for i, ((x, y), rows) in enumerate(zip(tops, hem)):
        sag = 8 * np.sin(np.pi * i / (len(hem) - 1))
        for side in (-1, 1):
            strand = zigzag((x + side * 9 * (row % 2), y + sag + 11 * row) for row in range(rows + 1))
            site.mark(stroke(strand, "#a8824e", 4) + stroke(strand, "#fff0c8", 2.2), strand)
    rope(site, [left, np.mean([left, right], 0) + [0, 8], right], 4)


def fish_net(restored=True, winter=False):
    site = Site(132, 90, winter)
    if restored:
        _mesh(site, (-63, -104), (63, -104), [8] * 8)
        for side in (-1, 1):
            pole(site, (side * 74, 8), (side * 72, -118), 12)
        for x in (-48, -16, 16, 48):
            fruit(site, x, -96 - abs(x) / 9, 8, RED if x in (-48, 16) else BONE)
        for x, y, turn, color in (
            (-34, -56, 1.1, "#6cc6ea"),
            (4, -42, -0.5, ORANGE),
            (38, -58, 1.9, "#6cc6ea"),
        ):
            fish(site, x, y, 1.1, turn, color)
        for x, turn in ((34, 1.9), (52, 1.2)):
            fish(site, x, -4, 0.9, turn + 3.1)
        basket(site, 42, 30, 1.1, ())
    else:
        _mesh(site, (-63, -98), (56, -52), [8, 7, 3, 1, 1, 2, 5])
        pole(site, (-74, 8), (-70, -112), 12, WEATHERED)
        pole(site, (78, 8), (56, -62), 12, WEATHERED)
        pole(site, (4, 26), (62, 18), 11, WEATHERED)
        fruit(site, -24, 16, 8, "#b8685a")
        fish(site, -10, -2, 0.9, 0.2, "#b4b4b0")
    site.verge((-74, 14), (82, 14))
    return site


def _boat(site, x, y):
    pole(site, (x, y - 10), (x, y - 142), 7)
    sail = [
        corner(x - 34, y - 130),
        corner(x + 36, y - 136),
        (x + 50, y - 88),
        corner(x + 42, y - 44),
        (x + 4, y - 50),
        corner(x - 36, y - 40),
        (x - 28, y - 86),
    ]
    site.part(sail, BONE, cast=4, detail=spiral(x + 9, y - 90, 24, RED, 6), shade=0.5)
    pole(site, (x - 38, y - 130), (x + 40, y - 137), 6)
    hull = [
        corner(x - 72, y - 46),
        (x - 44, y - 26),
        (x + 44, y - 26),
        corner(x + 72, y - 50),
        (x + 52, y - 2),
        (x, y + 6),
        (x - 52, y - 2),
    ]
    site.part(
        hull,
        "#d9803a",
        cast=4,
        detail=stroke([(x - 66, y - 26), (x - 36, y - 13), (x + 36, y - 13), (x + 68, y - 28)], TEAL, 8),
    )


def _wrecked_boat(canvas):
    pole(canvas, (0, -20), (0, -134), 8, WEATHERED)
    tatters = [(40, -84), (26, -96), (20, -62), (4, -84), (-10, -56), (-20, -78), (-42, -58)]
    sail = [(-38, -124), (38, -124), *tatters]
    canvas.part(sail, "#e0d6bc", 2, cast=3, detail=spiral(-4, -100, 17, "#b8705c", 4))
    pole(canvas, (-44, -124), (44, -124), 7, WEATHERED)
    hull = [corner(-80, -58), (-46, -34), (46, -34), corner(80, -58), (58, -8), (0, 4), (-58, -8)]
    stripe = stroke([(-76, -46), (-44, -26), (44, -26), (76, -46)], "#5c9c98", 7)
    hole = patch([(-34, -38), (-2, -38), (-10, -24), (-4, -14), (-20, -8), (-24, -22)], DARKNESS, 1, 1)
    canvas.part(hull, tone(WEATHERED, 0.15), cast=4, detail=stripe + hole)


def wharf(restored=True, winter=False):
    site = Site(134, 112, winter)
    wood = WOOD if restored else WEATHERED
    if restored:
        _boat(site, 22, -42)
    else:
        wreck = Canvas()
        _wrecked_boat(wreck)
        site.place(wreck, 10, -36, 0.9, 0.24)
    for x, lean in ((-88, -8), (88, 10)):
        pole(site, (x, -20), (x, -62) if restored else (x + lean, -50), 14, tone(wood, -0.2))
    for x in (-32, 32):
        pole(site, (x, 20), (x, 42), 13, tone(wood, -0.3))
    deck(site, 0, 20, 190, 58, wood, () if restored else (2, 5, 6, 8))
    for x, lean in ((-96, 9), (96, 14)):
        pole(site, (x, 42), (x, -6) if restored else (x + lean, 4), 15, tone(wood, -0.2))
    if restored:
        for side in (-1, 1):
            rope(site, [(side * 96, 0), (side * 96, -20), (side * 88, -54)])
        sack(site, -62, -14)
        pot(site, -40, 0, 0.9, TEAL)
        fish(site, 50, -4, 0.9, 0.3)
    else:
        plank(site, (4, 36), (62, -8), 15, wood)
    return site


def _rampart(site, x, y, width, height, color, ragged=()):
    """A wall with battlements, or with `ragged` heights (as shares of the whole) a broken one."""
    count = len(ragged) or 2 * round(width / 30) + 1
    top = []
    for i in range(count):
        up = height * ragged[i] if ragged else height - 13 * (i % 2)
        top += [(x + width * ((i + edge) / count - 0.5), y - up) for edge in (0, 1)]
    masonry = courses(site.rng, x - width / 2, y - height, width, height + 8, color, 15)
    site.part([(x - width / 2, y), *top, (x + width / 2, y), (x, y + 6)], color, 3, cast=6, detail=masonry)


def castle(winter=False):
    site = Site(136, 126, winter)
    pole(site, (0, -190), (0, -238), 5)
    _rampart(site, 0, -30, 84, 126, CASTLE_STONE)
    cone_roof(site, 0, -160, 52, 46, RED)
    window(site, 0, -110, 9)
    _rampart(site, 0, 26, 140, 104, CASTLE_STONE)
    door(site, 0, 32, 22, 60, RED, GOLD)
    for side in (-1, 1):
        _rampart(site, side * 86, 32, 54, 134, CASTLE_STONE)
        cone_roof(site, side * 86, -104, 37, 46, RED)
        site.part(ellipse(side * 86, -153, 7), GOLD)
        window(site, side * 86, -58, 7)
        shield(site, side * 86, -8, 0.8)
        banner = [
            (side * 43 - 9, -56),
            (side * 43 + 9, -56),
            (side * 43 + 9, -14),
            (side * 43, -4),
            (side * 43 - 9, -14),
        ]
        site.part(banner, TEAL, 2, cast=3, detail=patch(ellipse(side * 43, -26, 5), GOLD))
    site.verge((-108, 36), (52, 36))
    return site


def _castle_flag(phase):
    canvas = Canvas()
    flag(canvas, 3, -238, GOLD, phase)
    return canvas


def castle_ruin(winter=False):
    site = Site(136, 126, winter)
    _rampart(site, 0, -30, 84, 126, tone(RUIN_STONE, -0.15), (0.7, 0.94, 0.82, 0.58, 0.46))
    site.part(arch(-12, -92, 7, 24), DARKNESS, light=0)
    _rampart(site, 0, 26, 140, 104, RUIN_STONE, (0.9, 0.76, 0.86, 0.76, 0.72, 0.44, 0.3))
    site.part(arch(-2, 31, 22, 58), DARKNESS, light=0)
    plank(site, (-28, 22), (22, -14), 11, WEATHERED)
    _rampart(site, -86, 32, 54, 134, RUIN_STONE, (0.88, 1, 0.78, 0.68))
    site.part(arch(-88, -40, 7, 24), DARKNESS, light=0)
    _rampart(site, 86, 32, 54, 134, RUIN_STONE, (0.3, 0.42, 0.6, 0.5))
    pole(site, (40, -10), (66, -84), 8, WEATHERED)
    site.part([(66, -82), (94, -66), (80, -64), (82, -50), (60, -60)], "#a85a50", 2)
    if not winter:
        ivy(site, [(-104, 22), (-98, 2), (-106, -18), (-102, -40)])
    rubble(site, [(50, 42, 38), (82, 46, 24), (-48, 42, 26)], RUIN_STONE)
    site.verge((-108, 36), (112, 38))
    return site


def station(number, restored=True, winter=False):
    """One end of a cableway. The first has its boom to the right, the second to the left."""
    site = Site(140 + number, 96, winter)
    way = 1 if number == 1 else -1
    wood = WOOD if restored else WEATHERED
    block(site, -8, 30, 140, 20, 20, STONE, courses(site.rng, -78, 10, 140, 20, STONE, 20))
    deck(site, 0, 6, 152, 40, wood, () if restored else (2, 5))
    site.points.update(rope=(way * 44, -150), cabin=(way * 44, -150))
    if restored:
        for x in (-56, 0):
            pole(site, (way * x, -14), (way * (x * 0.5 - 14), -164), 13)
        for start, end in (((-52, -36), (-8, -88)), ((-4, -36), (-46, -88)), ((-14, -104), (26, -148))):
            pole(site, (way * start[0], start[1]), (way * end[0], end[1]), 7, DARK_WOOD)
        pole(site, (way * -56, -150), (way * 48, -150), 12)
        cone_roof(site, way * -28, -172, 44, 34, TEAL)
        rope(site, zigzag([(way * 44, -134), (way * -8, -48)]))
        wheel(site, way * 44, -150, 19)
        wheel(site, way * -30, -44, 26)
    else:
        pole(site, (way * -56, -14), (way * -36, -128), 13, wood)
        pole(site, (0, -14), (way * -8, -112), 13, wood)
        pole(site, (way * -52, -36), (way * -8, -84), 7, wood)
        pole(site, (way * -48, -122), (way * 50, -84), 11, wood)
        roof = Site(140, 0, winter)
        cone_roof(roof, 0, 0, 42, 30, "#6a9c98")
        site.place(roof, way * -26, -128, 1, way * -0.35)
        rope(site, [(way * 62, -80), (way * 70, -56), (way * 62, -38), (way * 74, -22)])
        wheel(site, way * 48, -84, 18, 0.3, 4)
        wheel(site, way * 40, 10, 25, 0.4, 4)
    site.verge((-80, 32), (82, 28))
    return site


def cabin():
    """The basket that rides the rope. Its origin is its hook."""
    canvas = Canvas()
    canvas.part(ellipse(0, 76, 38, 13), DARK_WOOD)
    for x in (-34, 34):
        rope(canvas, [(x * 0.8, 34), (x, 76)])
    pole(canvas, (0, 0), (0, 22), 6)
    canvas.part([corner(0, 14), (22, 26), corner(44, 42), (0, 48), corner(-44, 42), (-22, 26)], RED)
    weave = stroke([(-40, 92), (0, 101), (40, 92)], TEAL, 11) + stroke(
        zigzag((i * 8, 98 - i * i / 3 + 5 * (i % 2)) for i in range(-5, 6)), BONE, 2
    )
    canvas.part(
        [corner(-39, 76), (0, 86), corner(39, 76), (32, 108), (0, 117), (-32, 108)], "#e3ac58", detail=weave
    )
    wheel(canvas, 0, 0, 10)
    return canvas


def register(atlas):
    atlas.add_seasons("tower", signal_tower)
    atlas.animation("tower_signal", _beacon, 8, 12)
    atlas.add_seasons("fish_net", fish_net, capped=False)
    atlas.add_seasons("fish_net_broken", partial(fish_net, False), capped=False)
    atlas.add_seasons("port", wharf)
    atlas.add_seasons("port_broken", partial(wharf, False))
    atlas.add_seasons("castle", castle)
    atlas.animation("castle_idle", _castle_flag, 6, 8)
    atlas.add_seasons("castle_ruin", castle_ruin)
    for number in (1, 2):
        atlas.add_seasons(f"station_{number}", partial(station, number))
        atlas.add_seasons(f"station_destroy_{number}", partial(station, number, False))
    atlas.add("cable_railway", cabin, ring=TAPPABLE_RING)
