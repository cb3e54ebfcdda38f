"""Where the crew lives: blue huts for workers, red lodges for wardens, striped tents for jesters."""

from functools import partial
from math import cos, pi, sin

import numpy as np

from kit.canvas import Canvas
from kit.color import BLUE, BONE, GOLD, RED, VIOLET, WOOD, tone
from kit.materials import pole, rock, round_wall
from kit.shapes import ellipse, tube
from sprites.buildings.frames import cone_roof, cone_snow, crown, door, lodge, plank, tusks, window
from sprites.buildings.motion import flag, limp_flag, smoke
from sprites.buildings.props import bucket, bunting, drum, fruit, log_pile, pot, shield
from sprites.buildings.site import Site

BLUE_THATCH = "#3a9be8"
JESTER_GREEN = "#38b83c"

# For each level: the top of the flagpole, and where the smoke comes out.
_HUT_SIGNALS = [((84, -128), (0, -168)), ((98, -150), (14, -190)), ((104, -168), (4, -224))]
_LODGE_SIGNALS = [((76, -150), (30, -150)), ((92, -168), (48, -160)), ((84, -226), (20, -176))]
_TENT_SIGNALS = [((0, -190), None), ((12, -212), None), ((0, -240), None)]


def _flagpole(site, top, foot_y):
    pole(site, (top[0], foot_y), top, 7)
    site.part(ellipse(top[0], top[1] - 3, 6), GOLD)


def hut(level, winter=False):
    site = Site(level, 92 + 10 * level, winter)
    _flagpole(site, _HUT_SIGNALS[level - 1][0], -10)
    (_small_hut, _wide_hut, _great_hut)[level - 1](site)
    return site


def _small_hut(site):
    round_wall(site, 0, 0, 70, 76, band=BLUE, stone_rows=1)
    door(site, -10, 32, 18, 46, BLUE)
    window(site, 40, -12, 7)
    cone_roof(site, 0, -72, 86, 76, rows=3)
    crown(site, 0, -146, BLUE)
    pot(site, 64, 34, 0.9, BLUE)
    rock(site, -10, 44, 36, 11)
    site.verge((-62, 24), (32, 40))


def _wide_hut(site):
    round_wall(site, -70, 0, 36, 52, stone_rows=1)
    cone_roof(site, -70, -50, 46, 50, BLUE_THATCH)
    crown(site, -70, -98, GOLD, 0.7)
    round_wall(site, 14, 0, 76, 88, band=BLUE, stone_rows=2)
    door(site, 6, 35, 19, 52, BLUE)
    window(site, 58, -22, 8)
    cone_roof(site, 14, -84, 92, 46, top=0.5)
    cone_roof(site, 14, -122, 56, 50, BLUE_THATCH)
    crown(site, 14, -170, GOLD)
    log_pile(site, -62, 40, 2, 9)
    pot(site, 78, 38, 0.9, BLUE)
    rock(site, 6, 47, 40, 11)
    site.verge((-100, 16), (48, 42))


def _great_hut(site):
    for side in (-1, 1):
        round_wall(site, side * 84, 2, 32, 54, stone_rows=2)
        cone_roof(site, side * 84, -50, 41, 50, BLUE_THATCH)
        crown(site, side * 84, -98, GOLD, 0.6)
    round_wall(site, 2, 4, 76, 92, stone_rows=4)
    door(site, 0, 39, 20, 54, BLUE, GOLD)
    cone_roof(site, 2, -82, 90, 44, BLUE_THATCH, top=0.5)
    round_wall(site, 3, -122, 44, 52, band=BLUE)
    for x, y in ((-24, -126), (3, -121), (30, -126)):
        window(site, x, y, 6)
    cone_roof(site, 4, -168, 58, 46, BLUE_THATCH)
    crown(site, 4, -211, GOLD, 0.9)
    tusks(site, 0, 44, 33, 74, BLUE)
    pot(site, 76, 44, 0.9, BLUE)
    rock(site, 0, 52, 44, 11)
    site.verge((-108, 20), (-62, 42), (108, 24))


def _lookout(site, x, y, height):
    """A platform on stilts under a little red roof."""
    for side in (-1, 1):
        pole(site, (x + side * 21, y - 14), (x - side * 17, y - height + 10), 6)
        pole(site, (x + side * 24, y), (x + side * 18, y - height - 44), 9)
    for i in range(-2, 3):
        plank(
            site,
            (x + i * 11, y - height + 14 - abs(i) * 2),
            (x + i * 12, y - height - 12 - abs(i) * 2),
            12,
            tone(WOOD, 0.25),
        )
    cone_roof(site, x, y - height - 48, 35, 32, RED)
    site.part(ellipse(x, y - height - 82, 6), GOLD)


def warden_lodge(level, winter=False):
    site = Site(10 + level, 90 + 10 * level, winter)
    x, half, height, rise = ((-22, 52, 62, 52), (-2, 54, 72, 56), (-24, 58, 84, 60))[level - 1]
    _flagpole(site, _LODGE_SIGNALS[level - 1][0], -20)
    if level == 2:
        _lookout(site, -80, 10, 118)
    if level == 3:
        _lookout(site, -88, 6, 144)
        round_wall(site, 84, -4, 34, 150, top_radius=29, stone_rows=9)
        window(site, 84, -112, 7)
        cone_roof(site, 84, -150, 41, 40, RED)
    lodge(site, x, 30, half, height, rise, 62, RED, stone=level == 3)
    door(site, x, 31, 18, 46, RED, BONE if level == 3 else "#e9b873")
    shield(site, x - 2, 22 - height - rise * 0.14, 0.8 + 0.08 * level)
    if level > 1:
        tusks(site, x - 3, 26 - height - rise, 13, 32, GOLD)
    if level == 3:
        for side in (-1, 1):
            shield(site, x + side * 43, 0, 0.72)
    for i in range(level):
        bucket(site, x + 70 + i * 22, 42 - i * 7, 0.9, RED)
    site.verge((x - half - 6, 36), (x + 34, 40))
    return site


def _striped_tent(site, x, y, radius, wall, height):
    """A round tent with a swooping top and a scalloped valance."""

    def at(angle, ring, up):
        return (x + ring * cos(angle), y - up + ring * 0.44 * sin(angle))

    def seam(angle):
        return [
            at(angle, (radius + 8) * (1 - t) ** 1.45 + 2, wall + height * t) for t in (0, 0.25, 0.5, 0.75, 1)
        ]

    edges = np.linspace(0, pi, 8 if radius > 50 else 6)
    panels = sorted(enumerate(zip(edges, edges[1:])), key=lambda panel: sin(sum(panel[1]) / 2))
    for i, (a, b) in panels:
        cloth = tone(BONE if i % 2 else JESTER_GREEN, -0.28 * cos(a + 0.5) - 0.1)
        site.part(
            [at(a, radius, 0), at(b, radius, 0), at(b, radius - 4, wall), at(a, radius - 4, wall)],
            cloth,
            2,
            0.8,
            shade=0.4,
        )
    for i, (a, b) in panels:
        hem = [
            at(a + (b - a) * t, radius + 9, wall - drop) for t, drop in ((0.08, 10), (0.5, 17), (0.92, 10))
        ]
        cloth = tone(GOLD if i % 2 else JESTER_GREEN, -0.3 * cos(a + 0.5))
        site.part([*seam(a)[::-1], *hem, *seam(b)], cloth, line=0.9, cast=2, shade=0.35)
        fruit(site, hem[1][0], hem[1][1] + 2, 4, RED)
    cone_snow(site, x, y - wall - height * 0.22, radius * 0.6, height * 0.62)


def _jester_cap(site, x, y, size):
    """The two belled horns on top of a tent."""
    for side, color in ((-1, RED), (1, VIOLET)):
        spine = [(x + side * u * size, y - v * size) for u, v in ((3, 0), (12, 16), (27, 20), (37, 8))]
        site.part(tube(spine, [17 * size, 15 * size, 9 * size, 3]), color, cast=2)
        fruit(site, x + side * 38 * size, y - 2 * size, 6 * size, GOLD)


def jester_tent(level, winter=False):
    site = Site(20 + level, 88 + 11 * level, winter)
    (x, top), _ = _TENT_SIGNALS[level - 1]
    radius, wall, height = ((72, 66, 78), (76, 76, 88), (76, 88, 104))[level - 1]
    _flagpole(site, (x, top), -100)
    for side_x in ((), (-74,), (-82, 82))[level - 1]:
        pole(site, (side_x, -80), (side_x * 1.1, -124), 5)
        bunting(site, (side_x * 1.1, -124), (x, top + 36), (RED, GOLD, VIOLET), 8)
        _striped_tent(site, side_x, 2, 34, 48, 54)
    _striped_tent(site, x, 2, radius, wall, height)
    door(site, x, 36, 18, wall - 28, RED, GOLD)
    _jester_cap(site, x, 24 - wall - height, 0.9 + 0.1 * level)
    drum(site, x + 60, 42, 1.05)
    if level > 1:
        drum(site, x - 54, 44, 0.8, VIOLET)
    site.verge((x - 76, 30))
    return site


def _crew_at_home(signals, color, phase):
    (x, y), chimney = signals
    canvas = Canvas()
    flag(canvas, x + 4, y + 4, color, phase, 38)
    if chimney:
        smoke(canvas, *chimney, phase, 46)
    return canvas


def _crew_away(signals, color):
    (x, y), _ = signals
    canvas = Canvas()
    limp_flag(canvas, x + 4, y + 4, color)
    return canvas


def register(atlas):
    for kind, draw, all_signals, color in (
        ("house", hut, _HUT_SIGNALS, BLUE),
        ("fireman_house", warden_lodge, _LODGE_SIGNALS, RED),
        ("humorist_house", jester_tent, _TENT_SIGNALS, GOLD),
    ):
        for level, signals in enumerate(all_signals, 1):
            name = f"{kind}0{level}"
            atlas.add_seasons(name, partial(draw, level))
            atlas.animation(f"{name}_work", partial(_crew_at_home, signals, color), 6, 8)
            atlas.add(f"{name}_rest", partial(_crew_away, signals, color))
