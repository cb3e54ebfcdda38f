"""Fields, wells and beehives."""

from functools import partial
from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import (
    BLUE,
    BONE,
    DARK_WOOD,
    DEEP_LEAF,
    GOLD,
    LEAF,
    LIME,
    ORANGE,
    RED,
    STONE,
    STRAW,
    TEAL,
    WATER,
    WHITE,
    WOOD,
    blend,
    tone,
)
from kit.materials import pole, round_wall
from kit.render import TAPPABLE_RING
from kit.shapes import box, corner, ellipse, leaf, moved, patch, star, stroke, tube
from sprites.buildings.frames import DARKNESS, arch, block, cone_roof, crown, plank, rope
from sprites.buildings.props import WEATHERED, bucket, crack, flower, fruit, rubble, wheel
from sprites.buildings.site import DRIFT, Site

SOIL = "#7d4a2e"
HIVE_COLORS = ("#ffc01e", "#f2566a", "#4aa8ff")

_PLANTS = [(-54, -14), (-11, -14), (32, -14), (-46, 26), (2, 28), (50, 26)]


def _scarecrow(wrecked):
    canvas = Canvas()
    pole(canvas, (0, 0), (0, -56), 7, DARK_WOOD)
    for side in (-1, 1):
        canvas.part(star(side * 28, -42, 9, 0.5, 6), STRAW, 1, line=1)
    shirt = [
        (-25, -48),
        (25, -48),
        (25, -36),
        (12, -35),
        (14, -16),
        (5, -21),
        (0, -14),
        (-6, -21),
        (-14, -16),
        (-12, -35),
        (-25, -36),
    ]
    canvas.part(shirt, "#a87868" if wrecked else RED, 2)
    eyes = "".join(patch(ellipse(x, -57, 2), DARKNESS) for x in (-5, 5))
    canvas.part(ellipse(0, -58, 12), BONE, detail=eyes, shade=0.5)
    if not wrecked:
        canvas.part(
            [corner(-22, -63), (-8, -72), corner(0, -84), (8, -72), corner(22, -63), (0, -63)], STRAW, cast=2
        )
    return canvas


def _field(winter, wrecked=False):
    site = Site(80, 100, winter)
    soil = "#b08c62" if wrecked else SOIL
    wood = WEATHERED if wrecked else tone(WOOD, 0.3)
    site.part(
        ellipse(0, 4, 98, 50, 16, jitter=0.04, rng=site.rng),
        DRIFT if winter else tone(soil, -0.15),
        line=1,
        shade=0.5,
    )
    fence = [(-88, -14), (-64, -32), (-32, -41), (0, -44), (32, -41), (64, -32), (88, -14)]
    rail = [(x, y - 17) for x, y in fence]
    site.part(tube(rail[:3] + [(-8, -42)] if wrecked else rail, [6]), tone(wood, -0.15), line=1.2)
    for x, y in fence:
        lean = site.rng.uniform(-14, 14) if wrecked else 0
        pole(site, (x, y), (x + lean, y - 27 + abs(lean) / 2), 8, wood)
    site.place(_scarecrow(wrecked), 62 - 22 * wrecked, -28, 1, 0.6 * wrecked)
    for y, half in ((-14, 62), (25, 64)):
        clods = "".join(
            patch(ellipse(x, y + site.rng.uniform(-6, 8), 4, 2), DARKNESS, 0.25) for x in range(-70, 71, 14)
        )
        cracks = "".join(crack(x, y - 14, 28) for x in (-30, 24, 58)) if wrecked else ""
        site.part(
            tube([(-half, y - 2), (0, y + 2), (half, y - 2)], [27, 32, 27]),
            tone(soil, 0.12),
            line=0.8,
            cast=4,
            detail=clods + cracks,
        )
    return site


def seedling(canvas, x, y, size=1, color=LIME):
    for angle in (-2.6, -0.55, -1.6):
        canvas.part(
            leaf(x, y, angle, 21 * size, 13 * size),
            tone(color, -0.15 * cos(angle)),
            line=1,
            cast=2,
            shade=0.4,
        )


def _strawberry(site, x, y, ripe):
    seedling(site, x, y, 1.5 if ripe else 0.9, LEAF)
    if not ripe:
        flower(site, x + 4, y - 10, 6, WHITE)
        return
    for u, v in ((x - 11, y - 14), (x + 10, y - 4)):
        seeds = "".join(
            patch(ellipse(u + a, v + b, 1.2, 1.7), "#ffe98a") for a, b in ((-5, -1), (4, -1), (0, 6))
        )
        site.part(
            moved([(0, -9), (11, -7), (9, 6), (0, 15), (-9, 6), (-11, -7)], u, v),
            "#f5283c",
            cast=2,
            detail=seeds,
            shade=0.6,
        )
        seedling(site, u, v - 7, 0.42)


def _corn(site, x, y, ripe):
    height = 58 if ripe else 20
    site.part(tube([(x, y), (x, y - height / 2), (x, y - height)], [7, 4]), LEAF, line=1)
    for side in (-1, 1):
        for up in (0.1, 0.5):
            site.part(
                leaf(x, y - height * up, -pi / 2 + side * 0.6, 16 + height * 0.3, 10, side * 0.35),
                LIME,
                line=1,
                shade=0.5,
            )
    if ripe:
        kernels = "".join(stroke([(x - 10, y - v), (x + 12, y - v)], ORANGE, 1.2) for v in range(30, 68, 6))
        site.part(ellipse(x + 1, y - 46, 10, 21), GOLD, cast=2, detail=kernels, shade=0.5)
        for side in (-1, 1):
            site.part(leaf(x, y - 20, -pi / 2 + side * 0.55, 26, 10), LEAF, line=1)


def _grapes(site, x, y, ripe):
    pole(site, (x, y), (x, y - 46), 6, tone(WOOD, 0.3))
    seedling(site, x, y - (40 if ripe else 6), 1.15 if ripe else 0.8, LEAF)
    if ripe:
        for u, v in ((0, 22), (-5, 14), (5, 14), (-10, 5), (10, 5), (0, 5), (-5, -3), (6, -3)):
            fruit(site, x + u, y - 34 + v, 6.4, "#9a48e0")


def _pumpkin(site, x, y, ripe):
    seedling(site, x, y - 2, 1.4 if ripe else 0.9, LEAF)
    size, color = (1, "#ff8a14") if ripe else (0.36, LIME)
    for half in (22, 14, 6):
        site.part(ellipse(x, y - 7 * size, half * size, 17 * size), color, line=1, shade=0.6)
    site.part(tube(moved([(0, -21), (1, -27), (5, -31)], x, y, size), [6 * size]), DEEP_LEAF, line=1)


CROPS = {"strawberry": _strawberry, "corn": _corn, "grapes": _grapes, "pumpkin": _pumpkin}


def farm(crop, ripe=True, winter=False):
    site = _field(winter)
    for x, y in _PLANTS:
        CROPS[crop](site, x, y, ripe)
    return site


def wrecked_farm(winter=False):
    site = _field(winter, wrecked=True)
    for x, y in _PLANTS[::2] + _PLANTS[3::2]:
        site.part(
            tube([(x, y), (x + 1, y - 20), (x + 11, y - 27), (x + 18, y - 15)], [6, 3]),
            "#c9a04e",
            line=1,
            cast=2,
        )
        site.part(leaf(x, y - 12, 2.6, 18, 9), "#b08040", line=1)
    plank(site, (20, 48), (80, 30), 11, WEATHERED)
    rubble(site, [(-22, 10, 28), (26, 0, 18), (72, 8, 20)])
    return site


def _well_ring(site, variant, wrecked):
    round_wall(
        site,
        0,
        4,
        48,
        34,
        STONE if variant < 2 else "#e0925a",
        stone_rows=2 * (variant < 2),
        band=TEAL if variant == 2 else None,
    )
    site.part(ellipse(0, -30, 50, 23), "#cfc6bc" if variant < 2 else "#f0b880", shade=0.4)
    ripples = stroke([(-18, -28), (-4, -25), (12, -28)], WHITE, 2.5, 0.9)
    water = "" if wrecked else patch(ellipse(0, -25, 37, 14), WATER) + ripples
    site.part(
        ellipse(0, -30, 36, 15), DARKNESS if wrecked else "#1a6f9c", line=1, detail=water, light=0, shade=0.3
    )


def well(variant, winter=False):
    """A well under thatch, a well with a winch under shingles, or a desert well with a sweep."""
    site = Site(82 + variant, 72, winter)
    if variant == 2:
        pole(site, (-52, 0), (-46, -112), 12)
        pole(site, (-78, -84), (12, -142), 9, DARK_WOOD)
        block(site, -78, -62, 24, 22, 10)
    _well_ring(site, variant, wrecked=False)
    rope(site, [(2, -136 if variant == 2 else -90), (2, -70)])
    bucket(site, 2, -38, 0.85)
    if variant < 2:
        for side in (-1, 1):
            pole(site, (side * 45, -22), (side * 45, -114), 10)
        pole(site, (-52, -86), (52, -86), 9, DARK_WOOD)
        _well_roof(site, variant, STRAW if variant == 0 else BLUE)
    if variant == 1:
        wheel(site, 54, -82, 16)
    site.verge((-46, 22))
    return site


def _well_roof(site, variant, color, holes=()):
    """Thatch, or shingles less the `holes` (row, place)."""
    if variant == 0:
        cone_roof(site, 0, -122, 58, 40, color=color)
        crown(site, 0, -160, TEAL, 0.65)
        return
    for row, (y, count) in enumerate(((-122, 6), (-138, 5), (-154, 4))):
        for i in range(count):
            if (row, i) not in holes:
                shingle = box((i - count / 2) * 21, y, 21, 22)
                site.part(shingle, tone(color, 0.3 - 0.09 * i), 7, 1, cast=3, shade=0.4)
    pole(site, (-46, -154), (46, -154), 10)


def wrecked_well(variant, winter=False):
    """Dry and boarded over. What stood above it has slumped, but still says that this is a well."""
    site = Site(82 + variant, 78, winter)
    pole(site, (-45, -10), (-50, -112), 11, WEATHERED)
    _well_ring(site, variant, wrecked=True)
    site.part([(6, -18), (32, -22), (26, -4), (20, 0), (16, 12), (10, -2)], DARKNESS, 1, line=0, light=0)
    plank(site, (-40, -22), (30, -42), 12, tone(WEATHERED, 0.2))
    if variant == 2:
        pole(site, (-72, -118), (22, -92), 9, WEATHERED)
        pole(site, (22, -92), (50, -44), 8, WEATHERED)
        rope(site, [(-4, -98), (-8, -76), (-2, -58)])
    else:
        pole(site, (45, -22), (52, -78), 10, WEATHERED)
        rope(site, [(-8, -96), (-12, -72), (-6, -54)])
        roof = Site(82, 0, winter)
        faded = blend(STRAW if variant == 0 else BLUE, WEATHERED, 0.6)
        _well_roof(roof, variant, faded, holes=((0, 1), (0, 4), (1, 3)))
        site.place(roof, -38, 4, 0.95, 0.38)
    rubble(site, [(56, 22, 28), (30, 34, 22)], STONE if variant < 2 else "#e0925a")
    site.place(well_bucket(), -56, 20, 1.1, 1.1)
    return site


def well_bucket():
    canvas = Canvas()
    bucket(canvas, 0, 0)
    return canvas


def _skep(color):
    """A hive of coiled straw."""
    canvas = Canvas()
    for i, half in enumerate((36, 39, 36, 28, 15)):
        y = -10 - 15 * i
        coil = tube([(-half + 9, y - 2), (0, y + 3), (half - 9, y - 2)], [20, 22, 20])
        canvas.part(coil, color if i in (1, 3) else STRAW, cast=2, shade=0.7)
    canvas.part(arch(0, 1, 10, 20), DARKNESS, light=0)
    return canvas


def _toppled_skep(color):
    """A hive knocked off its stand: it lies on its side, its open end toward us and honey running out."""
    canvas = Canvas()
    straw = blend(STRAW, WEATHERED, 0.6)
    middle = -34
    for i, half in reversed(list(enumerate((36, 39, 36, 28, 15)))):
        x = 22 - 15 * i
        coil = tube([(x + 2, middle - half + 9), (x - 3, middle), (x + 2, middle + half - 9)], [20, 22, 20])
        split = crack(x - 4, middle - half + 4, 26) if i == 2 else ""
        canvas.part(coil, color if i in (1, 3) else straw, cast=2, detail=split, shade=0.7)
    canvas.part(ellipse(34, middle, 11, 30), tone(straw, -0.3), line=1, shade=0.3)
    canvas.part(ellipse(36, middle + 2, 7, 24), DARKNESS, line=0.6, light=0)
    canvas.part(tube([(38, middle + 16), (44, -8), (52, 2)], [7, 8, 10]), "#ffb81e", line=1)
    return canvas


def beehive(number, wrecked=False, winter=False):
    site = Site(90, 66, winter)
    color = HIVE_COLORS[number - 1]
    wood = WEATHERED if wrecked else WOOD
    if wrecked:
        # The stand is down, one leg still upright, and the hive has rolled off it.
        pole(site, (-44, -2), (-50, -58), 11, wood)
        site.part(ellipse(-58, -2, 30, 12), tone(WEATHERED, 0.3), cast=3)
        pole(site, (-68, 14), (-22, 20), 10, wood)
        site.part(ellipse(30, 22, 40, 11, jitter=0.15, rng=site.rng), "#f5a81e", line=1)
        site.place(_toppled_skep(color), -4, 8)
        pole(site, (-30, 36), (12, 28), 10, wood)
        for x, y, turn in ((-50, 34, 0.3), (44, -6, -0.4), (60, 30, 0.8)):
            site.mark(stroke(moved([(-8, 0), (8, 0)], x, y, turn=turn), tone(STRAW, -0.2), 2.4))
        return site
    for x, y in ((0, -6), (-30, 12), (30, 12)):
        pole(site, (x, y), (x * 0.7, -36), 11)
    site.part(ellipse(0, -38, 48, 16), tone(WOOD, 0.3), cast=4)
    site.place(_skep(color), 0, -36)
    site.part(tube([(20, -30), (21, -22), (21, -14)], [6, 5, 9]), "#ffb81e", line=1)
    site.verge((-42, 16), (42, 18))
    if not winter:
        for x, y in ((-48, 2), (-32, 12), (46, 6)):
            flower(site, x, y, 9, color)
    return site


def bee(canvas, x, y, size, color, flip, wings_up, angry=False):
    drawing = Canvas()
    for angle in (-2.3, -1.6) if wings_up else (-2.8, -2.3):
        drawing.part(
            ellipse(13 * cos(angle), 13 * sin(angle) - 2, 10, 5.5, turn=angle), "#eaf8ff", line=0.8, shade=0.2
        )
    drawing.part([(-12, -3), (-22, 2), (-12, 5)], DARKNESS, 0.5, line=0.6)
    stripes = "".join(stroke([(u + 1, -12), (u - 1, 0), (u + 1, 12)], DARKNESS, 4) for u in (-8, 0))
    eye = patch(ellipse(8, -2, 4.2), WHITE) + patch(ellipse(9, -1.5, 2.3), DARKNESS)
    brow = stroke([(4, -7), (13, -3.5)], DARKNESS, 2.2) if angry else ""
    drawing.part(ellipse(0, 0, 15, 11), color, line=1.1, detail=stripes + eye + brow, shade=0.4)
    canvas.place(drawing, x, y, size, flip=flip)


def _circling_bees(color, count, centre, reach, size, phase):
    """Bees on one ring. Each flies to the next one's place in a loop of the clip."""
    canvas = Canvas()
    for i in range(count):
        angle = 2 * pi * (i + phase) / count
        x, y = reach * cos(angle), centre + reach * 0.4 * sin(angle) + 12 * sin(2 * angle)
        bee(canvas, x, y, size * (1 + 0.15 * sin(angle)), color, sin(angle) > 0, round(phase * 8) % 2)
    return canvas


def _specks(rng, x, y, count, reach):
    """Far bees inside the cloud, as detail: it is their number that makes it a swarm."""
    specks = ""
    for i in range(count):
        angle = 2 * pi * (i + rng.uniform(-0.3, 0.3)) / count
        u, v = x + reach * cos(angle), y + reach * 0.75 * sin(angle)
        specks += patch(ellipse(u - 1, v - 4.5, 3.4, 2.4), WHITE, 0.95)
        specks += patch(ellipse(u, v, 5.5, 3.8), DARKNESS, 1) + stroke(
            [(u, v - 3.4), (u, v + 3.4)], GOLD, 2.2
        )
    return specks


def swarm(number):
    """The angry heart of a swarm; its clip adds the bees that circle it."""
    site = Site(95, 58)
    color = HIVE_COLORS[number - 1]
    whirl = "".join(
        stroke(ellipse(0, -62, r, r * 0.85)[k : k + 5], WHITE, 3, 0.8)
        for r, k in ((46, 0), (46, 6), (28, 3), (28, 9))
    )
    cloud = tone(color, -0.25)
    for i, (x, y) in enumerate(ellipse(0, -64, 44, 33, 8)):
        site.part(
            ellipse(x, y, 19 + 5 * (i % 2)), cloud, line=0.6, shade=0.5, detail=_specks(site.rng, x, y, 2, 8)
        )
    site.part(
        ellipse(0, -64, 50, 41),
        cloud,
        line=0,
        detail=whirl + _specks(site.rng, 0, -64, 10, 38),
        shade=0,
        light=0,
    )
    for x, y, size in ((-30, -84, 1.1), (32, -80, 1.1), (0, -42, 1.55)):
        bee(site, x, y, size, GOLD, x < -10, True, angry=True)
    return site


def register(atlas):
    for crop in CROPS:
        atlas.add_seasons(f"farm_{crop}", partial(farm, crop))
        atlas.add_seasons(f"farm_{crop}_norn", partial(farm, crop, False))
    atlas.add_seasons("farm_destroyed", wrecked_farm)
    for variant in range(3):
        atlas.add_seasons(f"water_column_{variant}", partial(well, variant))
        atlas.add_seasons(f"water_column_{variant}_destroyed", partial(wrecked_well, variant))
    atlas.add("well_bucket", well_bucket, ring=TAPPABLE_RING)
    for number, color in enumerate(HIVE_COLORS, 1):
        atlas.add_seasons(f"beehive_{number}", partial(beehive, number))
        atlas.add_seasons(f"beehive_{number}_broken", partial(beehive, number, True))
        atlas.animation(f"beehive_{number}_idle", partial(_circling_bees, color, 3, -104, 46, 0.6), 8, 10)
        atlas.add(f"bees_{number}", partial(swarm, number), tappable=True)
        atlas.animation(f"bees_{number}_swarm", partial(_circling_bees, color, 4, -56, 70, 0.75), 8, 16)
