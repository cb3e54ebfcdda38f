"""The market, the empty plot, and the signs that say what may be built or upgraded."""

from functools import partial
from math import pi

from kit.canvas import Canvas
from kit.color import (
    BLUE,
    BONE,
    CUT_WOOD,
    DARK_WOOD,
    GOLD,
    HAIR,
    ORANGE,
    RED,
    SKIN,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    tone,
)
from kit.materials import log, pole, rock
from kit.render import TAPPABLE_RING
from kit.shapes import box, corner, ellipse, moved, patch, star, stroke, tube
from sprites.buildings.frames import DARKNESS, block, plank, rope
from sprites.buildings.motion import twinkles
from sprites.buildings.props import basket, crystals, drum, log_pile, pot, sack, shield
from sprites.buildings.site import Site

EARTH = "#b98352"


def market(winter=False):
    site = Site(70, 116, winter)
    site.part(box(-78, -110, 156, 104), "#7a4038", 4, light=0)
    for side in (-1, 1):
        pole(site, (side * 88, 28), (side * 88, -112), 11)
    basket(site, -48, -14, 1.15)
    block(site, -4, -16, 30, 24, 12, "#c4c6d2")
    crystals(site, 50, -16, 40)
    for y in (22, 6):
        plank(site, (-84, y), (84, y), 18)
    plank(site, (-92, -9), (92, -9), 15, "#e9b873")
    site.part([(-30, -16), (30, -16), (30, 20), (0, 32), (-30, 20)], TEAL, 3, cast=3, detail=_beads(0, 6))
    _awning(site)
    _trade_sign(site, 0, -168)
    for number, (x, y) in enumerate(((-101, -66), (0, -68), (101, -66)), 1):
        rope(site, [(x, y - 22), (x, y - 10)], 1.6)
        site.part(ellipse(x, y, 9, 11), "#ffc850", detail=stroke([(x, y - 11), (x, y + 11)], ORANGE, 2))
        site.part(box(x - 6, y - 14, 12, 5), DARK_WOOD, 2, line=1)
        site.points[f"light{number}"] = (x, y)
    site.verge((-104, 26), (106, 26))
    log_pile(site, -72, 46, 2, 11)
    sack(site, 84, 40)
    pot(site, 58, 46)
    return site


def _beads(x, y):
    """A row of beads sewn to a cloth, as detail."""
    return "".join(patch(ellipse(x + u, y + 6 - abs(u) / 3, 5), GOLD) for u in (-16, 0, 16))


def _awning(site):
    for i in (0, 6, 1, 5, 2, 4, 3):
        left, right = i / 3.5 - 1, (i + 1) / 3.5 - 1
        panel = [
            corner(left * 78, -160),
            corner(right * 78, -160),
            (right * 92, -128),
            corner(right * 108, -102),
        ]
        panel += [(right * 108 - 4, -90), ((left + right) * 54, -84), (left * 108 + 4, -90)]
        panel += [corner(left * 108, -102), (left * 92, -128)]
        fold = patch(box(-120, -102, 240, 30), DARKNESS, 0.14, 0)
        site.part(panel, BONE if i % 2 else VIOLET, line=1, cast=5, detail=fold, shade=0.4)
    site.snow(
        [
            (-84, -162),
            (0, -165),
            (84, -162),
            (92, -132),
            (58, -134),
            (30, -124),
            (-10, -134),
            (-48, -124),
            (-92, -132),
        ]
    )
    pole(site, (-86, -161), (86, -161), 9)


def _trade_sign(site, x, y):
    """Two arrows that chase each other."""
    site.part(ellipse(x, y, 32), WOOD, cast=4)
    site.part(ellipse(x, y, 26), BONE, line=1, shade=0.4)
    arrow = [(-17, -13), (4, -13), (4, -20), (20, -9), (4, 2), (4, -5), (-17, -5)]
    for turn, color in ((0, "#38b83c"), (pi, RED)):
        site.part(moved(arrow, x, y, 1, turn), color, 1.5, line=1, shade=0.3)


def lantern_light():
    canvas = Canvas()
    canvas.glow(0, 0, 36, "#ffd75a", 0.9)
    canvas.air(patch(ellipse(0, 0, 6.5, 8.5), "#fffbd8"))
    return canvas


def plot(winter=False):
    site = Site(71, 0, winter)
    corners = [(0, -36), (86, 4), (0, 46), (-86, 4)]
    rng = site.rng
    ground = "".join(
        patch(ellipse(rng.uniform(-70, 70), rng.uniform(-28, 30), 5, 2.5), DARKNESS, 0.18) for _ in range(16)
    )
    ring = ellipse(0, 2, 52, 23, 28)
    ground += "".join(stroke(ring[i : i + 2], BONE, 4, 0.9) for i in range(0, 28, 2))
    cleared = ellipse(0, 4, 98, 47, 18, jitter=0.06, rng=rng)
    site.part(cleared, "#c4b4b0" if winter else EARTH, line=0.6, detail=ground, shade=0.4)
    for (x, y), (u, v) in zip(corners, corners[1:] + corners[:1]):
        rope(site, [(x, y - 17), ((x + u) / 2, (y + v) / 2 - 10), (u, v - 17)], 2.6)
    for x, y in corners:
        pole(site, (x, y), (x, y - 25), 10, tone(WOOD, 0.25))
        site.part([(x, y - 22), (x + 17, y - 20), (x + 9, y - 8)], RED, 2, line=1)
    for y in (36, 27):
        plank(site, (38, y + 4), (88, y - 10), 11, CUT_WOOD)
    block(site, -62, 40, 26, 18, 14, "#c4c6d2")
    rock(site, 0, 6, 30, 14)
    pole(site, (0, -2), (0, -60), 12)
    site.part(ellipse(0, -66, 36), WOOD)
    site.points["sign"] = (0, -66)
    return site


def _worker_face(canvas):
    canvas.part(star(0, -7, 21, 0.72, 8), HAIR, 2)
    face = "".join(patch(ellipse(x, 4, 2.4, 3.2), DARKNESS) for x in (-6, 6))
    face += stroke([(-5, 11), (0, 13), (5, 11)], DARKNESS, 2)
    canvas.part(ellipse(0, 4, 17, 16), SKIN, detail=face, shade=0.4)
    canvas.part(tube([(-15, -5), (0, -9), (15, -5)], [7]), RED, line=1)


def _logs(canvas):
    for x, y in ((2, 13), (-15, 11), (-7, -3)):
        log(canvas, (x, y), (x + 15, y - 10), 9)


_SYMBOLS = {
    "stone": ("#6d7890", lambda canvas: block(canvas, -5, 16, 29, 24, 14, "#a9abba")),
    "eat": (ORANGE, lambda canvas: basket(canvas, 0, 17, 0.92)),
    "builder": (BLUE, _worker_face),
    "cristall": (VIOLET, lambda canvas: crystals(canvas, 0, 18, 40)),
    "humorist": (GOLD, lambda canvas: drum(canvas, 0, 16, 0.92, "#38b83c")),
    "firefighter": (RED, lambda canvas: shield(canvas, 0, 0, 0.95)),
    "wood": ("#3fa850", _logs),
}


def symbol(subject):
    """The round sign on a plot."""
    color, draw = _SYMBOLS[subject]
    canvas = Canvas()
    canvas.part(ellipse(0, 0, 33), color)
    canvas.part(ellipse(0, 0, 27), BONE, line=1, shade=0.3)
    draw(canvas)
    return canvas


def upgrade_sign(affordable, free):
    canvas = Canvas()
    if free:
        canvas.part(star(0, 0, 34, 0.74, 10), GOLD, 2)
    canvas.part(ellipse(0, 0, 23 if free else 26), "#38b83c" if affordable else "#8f8a94")
    arrow = [(0, -20), (17, 0), (7, 0), (7, 16), (-7, 16), (-7, 0), (-17, 0)]
    canvas.part(
        moved(arrow, scale=0.9 if free else 1),
        WHITE if affordable else "#c9c4cc",
        2.5,
        line=1.2,
        cast=2,
        shade=0.3,
    )
    if free:
        twinkles(canvas, [(20, -20)], 0.5)
    return canvas


def register(atlas):
    atlas.add_seasons("market", market)
    atlas.add("market_light", lantern_light)
    atlas.add_seasons("building_place01", plot, capped=False)
    for subject in _SYMBOLS:
        atlas.add(f"symbol_{subject}_1", partial(symbol, subject), ring=TAPPABLE_RING)
    for affordable, enough in ((True, "enough"), (False, "not_enough")):
        for free, suffix in ((False, ""), (True, "_bonuce")):
            name = f"building_{enough}_resources_to_upgrade{suffix}"
            atlas.add(name, partial(upgrade_sign, affordable, free), ring=TAPPABLE_RING)
