"""Strongholds and what is brought against them: gatehouse, gate, beasts' fort, catapult and cage."""

from functools import partial
from math import cos, pi, sin

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, RED, TEAL, WOOD, tone
from kit.materials import pole, rock, thatch
from kit.render import TAPPABLE_RING
from kit.shapes import corner, ellipse, moved, patch, stroke, tube
from sprites.obstacles.props import (
    HOLLOW,
    PLANK,
    SANDSTONE,
    block,
    grounded,
    horned_skull,
    lashing,
    pebbles,
    pennant,
    plank,
    rope,
    stake,
    tusk,
    with_snow,
    zigzag,
)

TARRED = "#74483a"
HIDE = "#8a4aa8"


def _tower(canvas, x, courses):
    for row in range(courses):
        widths = (32, 20) if row % 2 else (20, 32)
        for centre, width in ((x - 26 + widths[0] / 2, widths[0]), (x + 26 - widths[1] / 2, widths[1])):
            block(
                canvas, centre, -36 - row * 23, width - 1, 22, tone(SANDSTONE, canvas.rng.uniform(-0.2, 0.1))
            )


def gatehouse(stage):
    """The gatehouse behind the road: a ruin (1), in scaffolding (2) and whole (3)."""
    canvas = Canvas(1)
    for x, courses in zip((-72, 66), ((3, 2), (5, 4), (6, 6))[stage - 1]):
        canvas.shadow(x + 8, -36, 46, 20)
        _tower(canvas, x, courses)
    if stage == 3:
        _finish_gatehouse(canvas)
        return canvas
    canvas.shadow(4, 10, 76, 28)
    if stage == 1:
        plank(canvas, (-40, -34), (22, -76), 17, WOOD, splintered=True)
        pebbles(canvas, [(-72, -106, 26), (0, -16, 52), (62, 12, 28), (-60, 16, 24)], SANDSTONE)
        for x, y, turn in ((-30, 6, -0.3), (26, 8, 0.35), (-4, 28, 0.05)):
            fallen = Canvas()
            block(fallen, 0, 0, 38, 24)
            canvas.place(fallen, x, y, 1, turn)
        return canvas
    for x in (-38, 38):
        pole(canvas, (x, -28), (x, -172), 8)
    pole(canvas, (-38, -44), (38, -126), 7)
    plank(canvas, (-58, -140), (64, -140), 14)
    for x in (-38, 38):
        lashing(canvas, x, -158, 10)
    for x, y in ((-24, 20), (16, 20), (-4, -4)):
        block(canvas, x, y, 38, 23)
    return canvas


def _finish_gatehouse(canvas):
    for x in (-24, 20):
        block(canvas, x, -176, 20, 16)
    wall = [(-50, -178), (50, -178), (50, -128), (0, -150), (-50, -128)]
    canvas.part(wall, tone(SANDSTONE, -0.15), 2)
    for x in (-70, 72):
        banner = [(x - 17, -150), (x + 9, -150), (x + 9, -84), (x - 4, -72), (x - 17, -84)]
        canvas.part(banner, TEAL, 2, cast=3, detail=patch(ellipse(x - 4, -106, 7), GOLD))
    for i in (0, 6, 1, 5, 2, 4, 3):
        a, b = pi + i * pi / 7, pi + (i + 1) * pi / 7
        wedge = [(r * cos(t), -108 + r * sin(t)) for r, t in ((36, a), (56, a), (56, b), (36, b))]
        canvas.part(wedge, GOLD if i == 3 else ("#e0703f", BONE)[i % 2], 3, cast=3)
    for x in (-70, 70):
        pennant(canvas, x, -204, 42, GOLD)
        thatch(canvas, x, -170, 34, 46, 2, "#ea5a34")


def _gate_post(canvas, x, height, snapped=False):
    for offset, drop in ((20, 22), (0, 0)):
        stake(
            canvas,
            x + np.sign(x) * offset,
            8 - drop * 0.3,
            max(14, height - drop),
            26,
            DARK_WOOD,
            snapped=snapped,
        )
    if not snapped:
        lashing(canvas, x + np.sign(x) * 9, -height * 0.55, 42)


def gate(strength):
    """A palisade gate that can take `strength` more hits."""
    canvas = grounded(2, 180, 4)
    heights = ((38, 66, 30, 52, 84), (104, 112, 70, 58, 104), (104, 112, 118, 112, 104))[strength - 1]
    for i, height in enumerate(heights):
        lean = canvas.rng.uniform(-5, 5) * (3 - strength)
        stake(canvas, i * 21 - 42, 8, height, 21, "#c4823f", lean, snapped=height < 100)
    plank(
        canvas, (-54, -16), (54 if strength > 1 else 14, -16 if strength > 1 else -2), 15, RED, strength == 1
    )
    if strength > 1:
        plank(canvas, (-54, -76), (54, -76) if strength == 3 else (0, -64), 15, RED, strength == 2)
    _gate_post(canvas, -64, 140 if strength > 1 else 84, strength == 1)
    _gate_post(canvas, 64, 140)
    if strength == 3:
        pole(canvas, (-80, -128), (80, -128), 15, DARK_WOOD)
        horned_skull(canvas, 0, -134, 1.1)
        canvas.part(
            ellipse(0, -44, 17), GOLD, cast=3, detail=patch([(0, -54), (6, -35), (-6, -35)], HOLLOW, 1, 2)
        )
    elif strength == 2:
        pole(canvas, (-80, -128), (-2, -112), 15, DARK_WOOD)
        horned_skull(canvas, -44, -124, 0.95)
        pebbles(canvas, [(22, 28, 34)])
    else:
        pebbles(canvas, [(26, 30, 34), (-6, 30, 26)])
        horned_skull(canvas, -52, 12, 0.8)
    return canvas


def fallen_gate():
    canvas = Canvas(3)
    for x in (-64, 64):
        canvas.shadow(x * 1.15, -40, 34, 14)
        post = Canvas(x + 64)
        _gate_post(post, x, 44, snapped=True)
        canvas.place(post, 0, -50)
    for start, end in (
        ((-56, -20), (4, -26)),
        ((58, -10), (-4, -2)),
        ((-62, 12), (-8, 4)),
        ((-14, 24), (50, 18)),
    ):
        plank(canvas, start, end, 12, "#c4823f", splintered=True)
    plank(canvas, (78, -34), (40, -26), 10, RED, splintered=True)
    return canvas


def _den(canvas, strength):
    """A tent of hides with eyes in its doorway; it sags and tears as it is hit."""
    peak = (4, -170) if strength == 3 else (16, -150) if strength == 2 else (30, -108)
    for lean in (-20, 18):
        tusk(canvas, moved([(0, 14), (lean * 0.6, -4), (lean, -20), (lean * 0.8, -40)], *peak), 12)
    hide = zigzag(-70, 70, -74, BONE, 6, 11, 4) + stroke([peak, (34, -70), (44, -10)], tone(HIDE, -0.6), 2)
    for x, y in ((30, -100), (-24, -60))[: 3 - strength]:
        hide += patch(
            moved([(-12, -6), (-2, -4), (4, -18), (7, -3), (16, 4), (3, 6), (-6, 16)], x, y), HOLLOW, 1, 0
        )
    canvas.part(
        [
            corner(-72, -14),
            (-44, peak[1] * 0.58),
            corner(*peak),
            (54, peak[1] * 0.55),
            corner(72, -14),
            (0, 4),
        ],
        HIDE,
        detail=hide,
    )
    eyes = "".join(
        patch(moved([(3, 0), (15, -7), (13, 3)], 0, -30, flip=flip), GOLD, 1, 1) for flip in (False, True)
    )
    canvas.part(
        [corner(-25, 3), (-21, -38), (0, -62), (21, -38), corner(25, 3)], HOLLOW, detail=eyes, light=0
    )
    if strength > 1:
        horned_skull(canvas, peak[0] * 0.3, -96 if strength == 3 else -88, 0.95)


def beast_fort(strength):
    """The beasts' stockade, which can take `strength` more hits."""
    canvas = grounded(4, 200, 0)
    if strength > 1:
        pennant(canvas, -70, -40, 120 if strength == 3 else 84, RED)
    for i, angle in enumerate(sorted(np.linspace(0, 2 * pi, 22, endpoint=False) + pi / 22, key=sin)):
        x, y = 90 * cos(angle), -10 + 42 * sin(angle)
        if i == 11:
            _den(canvas, strength)
        if y > 0 and abs(x) < 30:
            continue
        snapped = i * 7 % 5 < 2 * (3 - strength)
        height = (58 - 14 * sin(angle)) * (0.45 if snapped else 1)
        stake(canvas, x, y, height, 21, TARRED, x * 0.14, snapped)
    for side in (-1, 1)[: strength - 1]:
        tusk(canvas, [(side * 32, 34), (side * 42, 10), (side * 40, -14), (side * 26, -36)], 15, RED)
    pebbles(canvas, [(44, 44, 32), (-30, 44, 28)][: 3 - strength])
    return canvas


def ruined_fort(overgrown=False):
    """What is left of the stockade behind the road; in time, only stumps."""
    canvas = Canvas(5)
    for x, y, height in (
        (-58, -58, 26),
        (60, -58, 34),
        (-78, -50, 40),
        (80, -48, 20),
        (-94, -38, 16),
        (96, -38, 26),
    ):
        canvas.shadow(x + 4, y + 2, 22, 10)
        stake(canvas, x, y, height * (0.5 if overgrown else 1), 20, TARRED, x * 0.06, snapped=True)
    if not overgrown:
        rag = [
            (-52, -18),
            (-20, -34),
            (0, -24),
            (36, -34),
            (56, -8),
            (34, 0),
            (40, 20),
            (4, 14),
            (-18, 24),
            (-30, 6),
            (-56, 8),
        ]
        canvas.part(rag, tone(HIDE, -0.15), 4, detail=zigzag(-56, 56, -6, BONE, 4, 11, 3), shade=0.5)
        horned_skull(canvas, -68, -40, 0.7)
    return canvas


def _wheel(canvas, x, y, color="#b4aeb0"):
    canvas.part(ellipse(x + 4, y - 2, 20, 21), tone(color, -0.45), light=0, cast=2)
    canvas.part(ellipse(x, y, 20, 21), color)
    canvas.part(ellipse(x, y, 7), RED, line=1.1)


def _throwing_arm(canvas, angle, loaded):
    arm = Canvas(7)
    pole(arm, (-10, 0), (84, 0), 12, PLANK)
    lashing(arm, 44, 0, 12)
    if loaded:
        rock(arm, 92, -6, 32, 28)
    arm.part(
        [corner(70, -10), corner(114, -10), (107, 8), (92, 14), (77, 8)],
        TEAL,
        detail=zigzag(70, 114, 0, BONE, 2.5, 6, 2),
    )
    canvas.place(arm, -10, -66, 1, -angle)


def catapult(angle=0.3, loaded=True):
    """The catapult on the far verge, aiming left, with its arm raised by `angle`."""
    canvas = grounded(6, 140, -42)
    for x in (-38, 54):
        _wheel(canvas, x, -62, "#8a8490")
    pole(canvas, (-58, -66), (70, -66), 13, DARK_WOOD)
    for foot in (-52, 30):
        plank(canvas, (foot, -66), (-16, -136), 12, DARK_WOOD)
    _throwing_arm(canvas, angle, loaded)
    for foot in (-66, 16):
        plank(canvas, (foot, -54), (-30, -126), 13, WOOD)
    block(canvas, -31, -114, 30, 17, RED, 12, zigzag(-44, -16, -122, BONE, 3, 5.5, 2))
    plank(canvas, (-76, -54), (66, -54), 17, WOOD)
    for x in (-48, 42):
        _wheel(canvas, x, -44)
    return canvas


def catapult_shot(phase):
    """The arm winds back, whips up, shudders, and the stone flies off to the left."""
    angle = np.interp(phase, (0, 0.27, 0.36, 0.45, 0.55, 0.64, 1), (0.3, 0.05, 1, 1.8, 1.55, 1.75, 0.3))
    canvas = catapult(angle, loaded=phase < 0.5)
    if 0.5 < phase < 0.8:
        x, y = -54 - (phase - 0.54) * 430, -166 - (phase - 0.54) * 90
        rock(canvas, x, y, 32, 28)
        for drop in (-20, -8):
            canvas.air(stroke([(x + 22, y + drop), (x + 50, y + drop + 8)], BONE, 3, 0.8))
    return canvas


def broken_catapult():
    canvas = grounded(8, 150, -16)
    _wheel(canvas, 54, -62, "#8a8490")
    pole(canvas, (-58, -44), (70, -66), 13, DARK_WOOD)
    plank(canvas, (30, -60), (12, -104), 12, DARK_WOOD, splintered=True)
    for foot in ((-66, -28), (10, -42)):
        plank(canvas, foot, (-44, -104), 13, WOOD)
    block(canvas, -45, -92, 30, 17, RED, 12, zigzag(-58, -30, -100, BONE, 3, 5.5, 2))
    plank(canvas, (-76, -24), (66, -54), 17, WOOD)
    _wheel(canvas, 42, -44)
    fallen = Canvas()
    _throwing_arm(fallen, -0.3, loaded=False)
    canvas.place(fallen, -24, 50)
    rope(canvas, [(-56, -92), (-72, -68), (-68, -50), (-84, -36)])
    canvas.part(ellipse(-42, 18, 24, 13), "#77728a")
    canvas.part(ellipse(-42, 11, 24, 13), "#b4aeb0", detail=patch(ellipse(-42, 11, 8, 4.5), RED))
    return canvas


def cage():
    """Ribs lashed into a dome. It is drawn over the warden, so the bars leave his face clear."""
    canvas = Canvas(9)
    for x, y in ((-60, 0), (60, 0), (-27, 22), (27, 22)):
        spine = [(x, y), (x * 1.06, y - 50), (x, y * 0.6 - 108), (x * 0.62, y * 0.3 - 144), (x * 0.1, -160)]
        canvas.part(tube(spine, [10, 8, 7]), BONE, shade=0.6)
    for y, width in ((0, 13), (-128, 8)):
        radius = 62 if y == 0 else 50
        hoop = [
            (radius * cos(a), y + radius * (0.42 if y == 0 else 0.1) * sin(a)) for a in np.linspace(0, pi, 7)
        ]
        canvas.part(tube(hoop, [width]), DARK_WOOD)
    horned_skull(canvas, 0, -166, 0.66)
    rope(canvas, [(-28, -4), (0, 4), (28, -4)], 5, RED)
    canvas.part(ellipse(0, 12, 12), GOLD, cast=2, detail=patch([(0, 4), (4.5, 19), (-4.5, 19)], HOLLOW, 1, 2))
    return canvas


def add_sprites(atlas):
    atlas.add("obst_castle", partial(gatehouse, 1), tappable=True)
    atlas.add("obst_castle_2", partial(gatehouse, 2), tappable=True)
    atlas.add("obst_castle_3", partial(gatehouse, 3))
    for strength in (3, 2, 1):
        with_snow(atlas, f"obst_gate_{strength}", partial(gate, strength), tappable=True)
        atlas.add(f"obst_enemybase0{strength}", partial(beast_fort, strength), tappable=True)
    with_snow(atlas, "obst_gate", fallen_gate)
    atlas.alias("obst_gate_0", "obst_gate")
    atlas.alias("obst_gate_0_snow", "obst_gate_snow")
    atlas.add("obst_enemybase_destr", ruined_fort)
    atlas.add("obst_enemybase", partial(ruined_fort, overgrown=True))

    atlas.add("obst_catapult", broken_catapult, tappable=True)
    atlas.add("catapult_ready", catapult, tappable=True)
    atlas.clip("catapult/Destroyed", ["obst_catapult"], 1)
    atlas.clip("catapult/Idle", ["catapult_ready"], 1)
    atlas.animation("catapult/Work", catapult_shot, 12, 12, False, {11: "OnWorkEnd"}, ring=TAPPABLE_RING)
    atlas.add("fireman_cage", cage, tappable=True)
    atlas.alias("obst_humanwarrior", "fireman_cage")
