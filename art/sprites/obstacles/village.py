"""The villages' belongings: what must be carried off, and what is restored beside the road."""

from functools import partial
from math import pi, sin

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, LEAF, ORANGE, RED, STRAW, TEAL, WATER, WHITE, WOOD, blend, tone
from kit.materials import pole
from kit.shapes import box, corner, ellipse, leaf, moved, patch, stroke, tube
from sprites.obstacles import piles
from sprites.obstacles.props import (
    HOLLOW,
    PLANK,
    SANDSTONE,
    TERRACOTTA,
    ball,
    block,
    drum_shape,
    drumstick,
    flower,
    grounded,
    jagged,
    pebbles,
    pot,
    stone_ring,
    stump,
    tusk,
    veined_leaf,
    with_snow,
    zigzag,
)
from sprites.obstacles.wilds import boulder

OCHRE = "#b5371f"
SOOT = "#46262a"
FOAM = "#d9f7ff"


def egg():
    canvas = grounded(1, 120, 4)
    vary = canvas.rng.uniform
    canvas.part(ellipse(0, -2, 58, 27), tone(STRAW, -0.5))
    spots = (
        (-16, -72, 9),
        (14, -84, 6),
        (20, -52, 11),
        (-28, -38, 8),
        (-4, -40, 6),
        (32, -26, 7),
        (-8, -96, 5),
    )
    shell = "".join(patch(ellipse(x, y, radius, radius * 0.85), TEAL) for x, y, radius in spots)
    shell += stroke([(-26, -60), (-23, -78), (-14, -91)], WHITE, 4, 0.8)
    canvas.part(
        [(0, -106), (27, -84), (41, -38), (28, 0), (0, 10), (-28, 0), (-41, -38), (-27, -84)],
        BONE,
        cast=4,
        detail=shell,
    )
    canvas.part(
        tube([(-52, -4), (-32, 12), (0, 18), (32, 12), (52, -4)], [17, 24, 17]), tone(STRAW, -0.3), cast=3
    )
    for i in range(20):
        x = vary(-50, 50)
        y = 18 - x * x / 125 + vary(-9, 9)
        twig = [(x - 17, y + x * 0.17 + vary(-5, 5)), (x, y + 2), (x + 17, y - x * 0.17 + vary(-5, 5))]
        canvas.part(tube(twig, [4.5, 3]), (STRAW, WOOD, STRAW)[i % 3], line=0.8)
    return canvas


def spring():
    """A spring stopped by a boulder, spurting round it and flooding the road."""
    canvas = Canvas(2)
    ripples = stroke([(-52, 24), (-28, 35), (0, 38)], WHITE, 2.5, 0.8)
    ripples += stroke([(26, 35), (54, 24)], WHITE, 2.5, 0.8)
    canvas.part(ellipse(0, 8, 76, 40, jitter=0.08, rng=canvas.rng), WATER, detail=ripples, shade=0.5)
    far, near = stone_ring(0, -2, 42, 10, 27)
    pebbles(canvas, far, "#d9a06a")
    for tilt, length in ((1.05, 76), (0.62, 92), (0.2, 104)):
        for side in (-1, 1):
            jet = tube(
                [(0, 0), (0, -length * 0.4), (side * 4, -length * 0.75), (side * 14, -length)], [14, 14, 25]
            )
            jet = moved(jet, 0, -6, turn=side * tilt * 0.85)
            streak = moved(
                [(0, -length * 0.5), (side * 2, -length * 0.78), (side * 10, -length)],
                0,
                -6,
                turn=side * tilt * 0.85,
            )
            canvas.part(jet, "#58d2f0", line=0.9, shade=0.4, detail=stroke(streak, WHITE, 4, 0.9))
    boulder(canvas, 0, -8, 0.6)
    for x in (-30, 30, -15, 15, 0):
        canvas.part(ellipse(x, 5 - abs(x) * 0.35, 11, 9), FOAM, line=0.7, shade=0.4)
    pebbles(canvas, [(x * 1.1, y + 6, size) for x, y, size in near], "#d9a06a")
    return canvas


def spring_drops(phase):
    canvas = Canvas()
    for i in range(10):
        age, side = (phase + i / 10) % 1, (-1) ** i
        drop = ellipse(side * (30 + (36 + i % 3 * 10) * age), -104 - 110 * age + 215 * age * age, 4.5, 5.5)
        canvas.air(patch(drop, FOAM, 0.95), drop)
    return canvas


def drums():
    canvas = grounded(3, 130, 4)
    for x, y, radius, height, color in (
        (-4, -10, 32, 72, RED),
        (42, 12, 25, 46, ORANGE),
        (-36, 18, 28, 40, TEAL),
    ):
        cords = zigzag(x - radius, x + radius, y - height * 0.4 + 6, BONE, height * 0.27, radius / 3, 3)
        cords += stroke([(x - radius, y - 3), (x, y + radius * 0.45 - 3), (x + radius, y - 3)], DARK_WOOD, 8)
        drum_shape(canvas, x, y, radius, height, color, DARK_WOOD, cords)
        canvas.part(
            ellipse(x, y - height - 4, radius + 1, radius * 0.46),
            BONE,
            detail=patch(ellipse(x, y - height - 4, 9, 4), color),
        )
    for start, end in (((6, 34), (20, -16)), ((56, 36), (4, 12))):
        pole(canvas, start, end, 6)
        ball(canvas, *end, 8, GOLD)
    return canvas


def table(laid=False):
    canvas = Canvas(4)
    canvas.shadow(4, -42, 84, 22)
    for x in (-46, 46):
        stump(canvas, x, -40, 16, 30)
    if not laid:
        canvas.shadow(0, 10, 70, 26)
    canvas.part(
        [(-78, -66), (-68, -100), (68, -100), (78, -66), (78, -56), (-78, -56)], tone(PLANK, -0.35), 5, cast=5
    )
    seams = "".join(stroke([(-78, y), (78, y)], tone(PLANK, -0.5), 1.6) for y in (-77, -89))
    canvas.part([(-78, -66), (-68, -100), (68, -100), (78, -66)], PLANK, 5, detail=seams, shade=0.4)
    if laid:
        cloth = zigzag(-54, 54, -57, RED, 3) + stroke([(-54, -94), (54, -94)], RED, 4)
        canvas.part(
            [(-48, -101), (48, -101), (55, -66), (55, -47), (-55, -47), (-55, -66)],
            BONE,
            3,
            cast=3,
            detail=cloth,
            shade=0.4,
        )
        pot(canvas, 58, -80, 0.9, TEAL)
        canvas.place(piles.food(), -36, -84, 0.6)
        canvas.part(ellipse(18, -76, 27, 11), TERRACOTTA)
        drumstick(canvas, 12, -88, 0.75)
        ball(canvas, -66, -72, 7, ORANGE)
    else:
        canvas.part(ellipse(-28, -84, 22, 9), BONE, detail=patch(ellipse(-28, -84, 13, 5), SANDSTONE))
        stump(canvas, -44, 14, 19, 24)
        for y in (16, 9, 2):
            canvas.part(ellipse(2, y + 6, 24, 10), BONE, detail=patch(ellipse(2, y + 5, 14, 5), RED, 0.7))
        pot(canvas, 46, 20, 1.3, TEAL)
    return canvas


def _totem_head(color, awake, beak=False):
    """A carved face 56 wide and 48 tall, standing on the origin."""
    canvas = Canvas()
    paint = color if awake else blend(color, "#9a8468", 0.6)
    canvas.part(
        [(-28, 0), (-29, -48), (29, -48), (28, 0), (0, 6)],
        paint,
        8,
        cast=4,
        detail=zigzag(-30, 30, -43, BONE, 2, 6, 2),
    )
    for x in (-13, 13):
        eye = (
            patch(ellipse(x, -28, 4.4), HOLLOW)
            if awake
            else stroke([(x - 6, -29), (x, -25), (x + 6, -29)], HOLLOW, 2.4)
        )
        canvas.part(ellipse(x, -29, 9.5, 8.5), BONE, line=1.2, detail=eye, shade=0.3)
    if beak:
        canvas.part([(0, -28), (11, -17), (0, 5), (-11, -17)], GOLD if awake else SANDSTONE, 3, cast=3)
    else:
        teeth = "".join(stroke([(x, -16), (x, 0)], HOLLOW, 1.5) for x in (-8, 0, 8))
        canvas.part(box(-17, -14, 34, 11), BONE, 5, detail=teeth, shade=0.3)
    return canvas


def _wing(canvas, x, y, side, colors):
    for tilt, length, color in zip((0.3, -0.1, -0.5), (38, 48, 56), colors):
        canvas.part(leaf(x, y, tilt if side > 0 else pi - tilt, length, 20), color)


def totem(restored=False):
    canvas = grounded(5, 90, -46)
    drum_shape(canvas, 0, -44, 38, 10, "#9c97a2", "#c4bdb8")
    canvas.place(_totem_head(TEAL, restored), 0, -52)
    if restored:
        canvas.place(_totem_head(ORANGE, True), 0, -101, 0.95)
        for side in (-1, 1):
            _wing(canvas, side * 20, -166, side, (TEAL, BONE, GOLD))
        for tilt, color in ((-0.5, TEAL), (0.5, TEAL), (0, GOLD)):
            canvas.part(leaf(0, -188, tilt - pi / 2, 38, 15), color)
        canvas.place(_totem_head(RED, True, beak=True), 0, -148)
    else:
        canvas.shadow(2, 14, 76, 28)
        canvas.part(
            [(-22, -98), (-18, -116), (-8, -104), (2, -122), (10, -106), (20, -112), (22, -98)], "#e8c48a", 1
        )
        _wing(canvas, 42, -12, 1, ("#7fa89a", BONE, "#d8b860"))
        canvas.place(_totem_head(ORANGE, False), -22, 12, 0.95, -1.1)
        canvas.place(_totem_head(RED, False, beak=True), 18, 24, 1, 0.35)
    return canvas


def _mammoth(x, y, stage):
    body = [
        (-30, 20),
        (-33, -6),
        (-18, -20),
        (4, -23),
        (16, -29),
        (29, -20),
        (33, 0),
        (38, 14),
        (31, 15),
        (24, -1),
        (17, 4),
    ]
    body += [corner(17, 21), corner(7, 21), (4, 8), (-16, 8), corner(-19, 21)]
    body = moved(body, x, y)
    if stage < 2:
        return stroke(body + body[:1], SOOT, 3, 1 if stage else 0.2)
    svg = patch(body, OCHRE) + patch(ellipse(x + 22, y - 15, 2.2), BONE)
    return svg + stroke(moved([(23, -6), (34, 2), (45, -3), (47, -13)], x, y), WHITE, 4)


def _dancer(x, y, color):
    limbs = ([(-9, -22), (0, -14), (10, -24)], [(0, -20), (0, -6)], [(-8, 5), (0, -7), (8, 5)])
    return patch(ellipse(x, y - 26, 4.6), color) + "".join(
        stroke(moved(limb, x, y), color, 3.6) for limb in limbs
    )


def cave_painting(stage):
    """A rock face: bare (0), sketched (1) and painted (2)."""
    canvas = Canvas(6)
    canvas.shadow(8, -38, 104, 24)
    picture = stroke(jagged([(34, -158), (40, -140), (32, -132), (42, -116)]), "#a8806a", 2) * (stage < 2)
    picture += _mammoth(-22, -96, stage)
    if stage:
        picture += _dancer(46, -68, SOOT)
    if stage == 2:
        picture += _dancer(64, -86, "#14808a") + zigzag(-64, 64, -55, "#14808a", 4, 9, 3.4)
        picture += patch(ellipse(30, -132, 9), ORANGE)
        picture += "".join(
            stroke([a, b], ORANGE, 3)
            for a, b in zip(ellipse(30, -132, 13, points=8), ellipse(30, -132, 18, points=8))
        )
    canvas.part(
        [(-84, -38), (-92, -104), (-62, -156), (14, -172), (70, -148), (94, -92), (86, -38), (0, -32)],
        "#a8806a",
        14,
    )
    face = [(-74, -46), (-80, -102), (-56, -144), (12, -158), (62, -138), (80, -92), (74, -46), (0, -41)]
    canvas.part(face, "#f0d2a0" if stage else "#cdb494", 14, line=0.6, detail=picture, shade=0.4)
    pebbles(canvas, [(-84, -48, 40), (86, -50, 34), (-58, -34, 22), (60, -34, 18)], "#b08a70")
    for x, y, angle in ((-56, -150, 2.3), (-56, -150, -2.6), (-52, -152, -1.4), (-50, -150, -0.2)):
        veined_leaf(canvas, x, y, angle, 27, 15, LEAF)
    if stage == 2:
        pot(canvas, -82, -34, 0.75, content=RED)
        pot(canvas, 84, -34, 0.75, content=TEAL)
        return canvas
    canvas.shadow(2, 14, 66, 24)
    for x, y, size, color in ((-40, 14, 1.15, RED), (40, 14, 1.05, TEAL), (0, 26, 1.2, GOLD))[: 3 - stage]:
        canvas.part(ellipse(x + 8, y, 26, 10, jitter=0.2, rng=canvas.rng), color, line=0.6)
        pot(canvas, x, y, size, content=color)
    pole(canvas, (-38, -20), (-20, -52), 6)
    canvas.part(leaf(-22, -48, -1.05, 22, 12), RED, line=1)
    return canvas


_POOL_Y = -72


def pool(stage):
    """A bathing pool with a mammoth for a spout: ruined (0), rebuilt but dry (1) and full (2)."""
    canvas = grounded(7, 170, _POOL_Y + 10)
    far, near = stone_ring(0, _POOL_Y, 74, 16, 30)
    if stage == 2:
        color, floor = WATER, patch(ellipse(0, _POOL_Y + 4, 48, 20), "#7fe4f4", 0.7)
    else:
        color = "#7fa8a4" if stage == 0 else "#9fc4c4"
        floor = "".join(
            stroke(jagged([(x, -96), (x + 9, -78), (x - 4, -66), (x + 8, -44)]), tone(color, -0.5), 2)
            for x in (-42, -12, 18, 44)
        )
    if stage == 0:
        floor += patch(ellipse(14, _POOL_Y + 12, 36, 13, jitter=0.2, rng=canvas.rng), "#4a8a5c")
    canvas.part(ellipse(0, _POOL_Y, 74, 37), color, detail=floor)
    pebbles(canvas, far if stage else far[:5] + far[6:], SANDSTONE)
    block(canvas, -4, _POOL_Y - 28, 40, 34 if stage else 26, SANDSTONE, 10)
    spout = Canvas()
    _mammoth_spout(spout, 0, 0, "#4fb8b8" if stage else "#8aa8a0")
    canvas.place(spout, *((0, _POOL_Y - 82) if stage else (-14, _POOL_Y - 68, 1, -0.45)))
    pebbles(canvas, near if stage else near[:3] + near[5:], SANDSTONE)
    if stage == 0:
        canvas.shadow(0, 10, 70, 26)
        pebbles(canvas, [(4, -10, 34), (-38, 8, 36), (42, 14, 34), (-4, 26, 30)], SANDSTONE)
    elif stage == 1:
        canvas.shadow(0, 12, 56, 20)
        for x, y in ((24, 12), (-20, 18)):
            pot(canvas, x, y, 1.3, content=WATER)
    else:
        flower(canvas, -68, _POOL_Y + 14, 11, "#ff7fb0")
        flower(canvas, 64, _POOL_Y + 20, 10, WHITE)
    return canvas


def _mammoth_spout(canvas, x, y, glaze):
    """A carved mammoth's head; the water comes from its trunk."""
    for side in (-1, 1):
        lining = patch(ellipse(x + side * 31, y - 6, 9, 14), ORANGE)
        canvas.part(ellipse(x + side * 28, y - 6, 17, 22, turn=side * 0.3), tone(glaze, -0.15), detail=lining)
    crown = zigzag(x - 24, x + 24, y - 24, GOLD, 3, 6, 3)
    canvas.part(ellipse(x, y - 8, 23, 26), glaze, cast=3, detail=crown)
    for side in (-1, 1):
        pupil = patch(ellipse(x + side * 10, y - 9, 3), HOLLOW)
        canvas.part(ellipse(x + side * 11, y - 10, 5.5), BONE, line=1, detail=pupil)
        tusk(canvas, moved([(13, 8), (22, 24), (37, 27), (47, 14)], x, y, flip=side < 0), 10)
    folds = "".join(stroke([(x - 8, y + v), (x + 8, y + v)], tone(glaze, -0.5), 1.4) for v in (6, 13, 20))
    canvas.part(
        tube([(x, y + 3), (x - 1, y + 16), (x, y + 28)], [18, 14, 15]), glaze, line=1, cast=2, detail=folds
    )
    canvas.part(ellipse(x, y + 31, 8, 5), HOLLOW, line=0, light=0)


def pool_water(phase):
    canvas = Canvas()
    for i in range(2):
        age = (phase + i / 2) % 1
        ring = ellipse(0, _POOL_Y, 14 + 38 * age, 6 + 15 * age)
        canvas.air(stroke(ring + ring[:1], WHITE, 2.6, 0.9 * (1 - age)), ring)
    jet = tube([(0, _POOL_Y - 46), (0, _POOL_Y - 26), (0, _POOL_Y - 4)], [11, 13, 16])
    canvas.air(patch(jet, "#6fdcf2"), jet)
    for i in range(4):
        age = (phase + i / 4) % 1
        x, y = 3 * (-1) ** i, _POOL_Y - 48 + 36 * age
        canvas.air(stroke([(x, y), (x, y + 9)], WHITE, 2.6))
        canvas.air(patch(ellipse(i * 8 - 12, _POOL_Y - 1, 6.5 + 2 * sin(2 * pi * age)), FOAM))
    return canvas


def add_sprites(atlas):
    waiting = {
        "obst_totem": totem,
        "obst_paint": partial(cave_painting, 0),
        "obst_paint_remove": partial(cave_painting, 1),
        "obst_pool": partial(pool, 0),
        "pool_restore": partial(pool, 1),
        "obst_egg": egg,
    }
    for name, draw in waiting.items():
        with_snow(atlas, name, draw, tappable=True)
    atlas.add("obst_drums", drums, tappable=True)
    atlas.add("obst_table", table, tappable=True)
    atlas.add("obst_spring", spring, tappable=True)
    atlas.animation("obst_spring_idle", spring_drops, 8, 10)
    atlas.add("obst_table_final", partial(table, laid=True))
    with_snow(atlas, "obst_totem_remove", partial(totem, restored=True))
    with_snow(atlas, "obst_paint_all", partial(cave_painting, 2))
    with_snow(atlas, "pool", partial(pool, 2))
    atlas.animation("pool_work", pool_water, 8, 10)
