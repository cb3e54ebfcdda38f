"""The two big loafers whom only the shaman can move: the troll and the sleepyhead."""

from functools import partial
from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, LEAF, LIME, RED, STRAW, WHITE, WOOD, tone
from kit.shapes import corner, ellipse, leaf, patch, star, stroke, tube
from pipeline.atlas import Atlas
from sprites.characters.faces import INK, MOUTH, TONGUE, eye
from sprites.characters.rig import YAWS, keyed, solid

_HIDE = "#6fa3b8"
_FLEECE = "#c98ad8"
_MUZZLE = "#ffe9d2"


def _toadstool(canvas, x, y, size):
    solid(canvas, tube([(x, y), (x, y - size)], [size * 0.6]), BONE, line=0.9)
    spots = "".join(
        patch(ellipse(x + u * size, y - v * size, size * 0.17, points=6), WHITE)
        for u, v in ((-0.45, 1.2), (0.1, 1.5), (0.5, 1.15))
    )
    solid(
        canvas,
        [
            corner(x - size, y - size * 0.85),
            (x - size * 0.6, y - size * 1.6),
            (x + size * 0.6, y - size * 1.6),
            corner(x + size, y - size * 0.85),
        ],
        RED,
        detail=spots,
    )


def _troll_head(yawn):
    canvas = Canvas()
    for x, angle in ((-26, pi + 0.25 - 0.5 * yawn), (28, -0.25 + 0.5 * yawn)):
        solid(canvas, leaf(x, -2, angle, 29, 21), _HIDE, detail=patch(leaf(x, -2, angle, 21, 10), "#e79aa4"))
    eyes = ""
    for x in (-6, 19):
        eyes += eye(x, -9, 7, 0.8, "blink" if yawn > 0.3 else "smile")
        if yawn <= 0.3:
            eyes += patch(ellipse(x, -16, 9, 5.5), tone(_HIDE, -0.25))
        eyes += stroke([(x - 9, -19 - 3 * yawn), (x, -21 - 3 * yawn), (x + 9, -19)], "#35603a", 5)
    solid(
        canvas,
        [(-31, -6), (-22, -29), (2, -35), (26, -28), (35, -4), (36, 22), (2, 30), (-33, 22)],
        _HIDE,
        detail=eyes,
    )
    drop = 20 * yawn
    solid(
        canvas,
        [(-32, 13), (4, 14), (40, 12), (36, 30 + drop), (5, 39 + drop), (-27, 31 + drop)],
        tone(_HIDE, 0.12),
        line=1,
        cast=4,
    )
    tongue = patch(ellipse(6, 21 + drop, 13, 7), TONGUE) if yawn else ""
    solid(
        canvas,
        ellipse(5, 18 + drop * 0.45, 27 - 5 * yawn, 3 + drop * 0.7),
        MOUTH,
        line=0.5,
        light=0,
        detail=tongue,
    )
    for x in (-15, 26):
        solid(canvas, leaf(x, 25 + drop * 0.7, -pi / 2 + (x - 5) * 0.012, 22, 11), BONE, line=0.9)
    solid(canvas, ellipse(9, 3, 13, 10.5), "#d590a0", cast=3, light=1)
    for x, y, size in ((-18, -28, 12), (20, -29, 11), (1, -35, 15)):
        solid(canvas, ellipse(x, y, size, size * 0.62, 12, jitter=0.16, rng=canvas.rng), LIME)
    _toadstool(canvas, -9, -38, 11)
    return canvas


def troll(breath=0, yawn=0, left=False):
    """A mossy troll who leans on his club and looks to the right, or with `left` to the left."""
    canvas, rise = Canvas(), 2.2 * breath + 7 * yawn
    canvas.shadow(0, 2, 78, 27)
    for x in (-25, 25):
        solid(canvas, tube([(x * 0.9, -46), (x, -14)], [33, 27]), tone(_HIDE, -0.15))
        toes = "".join(patch(ellipse(x + 5 + u, -1, 4, 4.5), BONE) for u in (-10, 0, 10))
        solid(canvas, ellipse(x + 3, -6, 22, 12), _HIDE, detail=toes)
    belly = patch(ellipse(8, -66, 33 + breath, 31), tone(_HIDE, 0.6)) + stroke(
        [(7, -59), (10, -57), (13, -59)], tone(_HIDE, -0.5), 2
    )
    solid(
        canvas,
        [
            (-47, -48),
            (-51, -88),
            (-38, -124 - rise),
            (0, -136 - rise),
            (38, -122 - rise),
            (51 + breath, -82),
            (47, -46),
            (0, -34),
        ],
        _HIDE,
        detail=belly,
        line=1.5,
    )
    for i in (0, 7, 1, 6, 2, 5, 3, 4):
        x = -42 + 12 * i
        solid(
            canvas,
            leaf(x, -46 - abs(x) * 0.2, pi / 2 - x * 0.006, 29, 19),
            LEAF if i % 2 else tone(LEAF, -0.25),
            line=0.9,
        )
    solid(canvas, tube([(-47, -53), (-24, -46), (0, -44), (24, -46), (47, -53)], [7]), STRAW)
    knots = "".join(patch(ellipse(x, y, 4, 5), DARK_WOOD) for x, y in ((67, -14), (78, -30)))
    solid(canvas, tube([(66, -82), (69, -50), (72, -28), (73, -12)], [12, 17, 31, 33]), WOOD, detail=knots)
    solid(canvas, tube([(40, -110 - rise), (62, -94), (66, -76)], [29, 24, 21]), _HIDE)
    solid(
        canvas,
        ellipse(66, -72, 15, 13),
        _HIDE,
        detail="".join(stroke([(x, -72), (x, -60)], tone(_HIDE, -0.55), 1.4) for x in (60, 67, 74)),
    )
    elbow, hand = (-64 - 4 * yawn, -82 - 52 * yawn), (-62 - 22 * sin(pi * yawn), -50 - rise - 108 * yawn)
    solid(canvas, tube([(-41, -110 - rise), elbow, hand], [31, 25, 23]), _HIDE, cast=4)
    solid(canvas, ellipse(*hand, 16, 15), _HIDE)
    solid(canvas, ellipse(-40, -121 - rise, 17, 9, 12, -0.5, 0.15, canvas.rng), LIME)
    canvas.place(_troll_head(yawn), 7, -127 - 1.5 * rise, turn=0.02 * breath - 0.14 * yawn)
    result = Canvas()
    result.place(canvas, scale=0.92, flip=left)
    return result


def _fleece(x, y, rx, ry, locks):
    """A woolly outline."""
    outline = []
    for i in range(3 * locks):
        angle, swell = 2 * pi * i / (3 * locks), 1 if i % 3 else 0.93
        point = (x + rx * swell * cos(angle), y + ry * swell * sin(angle))
        outline.append(point if i % 3 else corner(*point))
    return outline


def _sloth_head(breath, awake):
    canvas = Canvas()
    solid(canvas, _fleece(0, 0, 39, 33, 11), _FLEECE, cast=5)
    face = ""
    for side in (-1, 1):
        face += patch(ellipse(side * 16, 2, 14, 9, turn=side * 0.45), "#b9805e")
        face += eye(side * 14, 0, 7, 0, "smile" if awake else "blink") + patch(
            ellipse(side * 19, 15, 5, 3), "#f2605a", 0.5
        )
    face += patch(ellipse(0, 18, 4, 5 if awake else 3 + breath), MOUTH) + patch(ellipse(0, 8, 6.5, 4.5), INK)
    solid(canvas, ellipse(0, 4, 30, 23), _MUZZLE, line=0.7, shade=0.4, detail=face)
    stripes = "".join(stroke([(x - 8, -58), (x + 8, -20)], BONE, 6) for x in (-12, 6, 24))
    solid(
        canvas,
        tube([(0, -26), (12, -41), (32, -42), (45, -26 + breath)], [42, 27, 15, 6]),
        "#3f7fe0",
        detail=stripes,
    )
    solid(canvas, tube([(-26, -19), (0, -24), (26, -19)], [11]), BONE)
    solid(canvas, _fleece(46, -21 + breath, 9, 9, 6), GOLD)
    return canvas


def sleepyhead(breath=0, awake=0):
    """A woolly ground sloth in a nightcap, flat on its back across the road."""
    canvas = Canvas()
    canvas.shadow(2, 2, 92, 30)
    swell = 3.5 * breath

    def paw(spine, angle):
        for spread in (-0.45, 0, 0.45):
            solid(canvas, leaf(*spine[-1], angle + spread, 22, 7), BONE, line=0.8)
        solid(canvas, tube(spine, [27, 22]), tone(_FLEECE, -0.08), cast=3)

    paw([(-40, -44), (-58, -54), (-64, -66 - 8 * awake)], -1.9)
    curls = "".join(
        stroke([(x - 5, y), (x, y + 4), (x + 5, y)], tone(_FLEECE, -0.4), 1.8)
        for x, y in ((-40, -14), (-16, -6), (8, -10), (-55, -36))
    )
    belly = patch(_fleece(-14, -56 - swell, 40, 27, 9), _MUZZLE) + stroke(
        [(-22, -60 - swell), (-19, -57 - swell), (-16, -60 - swell)], "#b9805e", 2
    )
    solid(
        canvas, _fleece(-10, -35 - swell / 2, 63, 44 + swell / 2, 14), _FLEECE, detail=belly + curls, line=1.5
    )
    paw([(-42, -12), (-60, -10), (-72, -20 - 8 * awake)], -2.2)
    paw([(26, -16), (8, -24 - 10 * awake), (-4, -36 - swell - 24 * awake)], -2.4)
    canvas.place(_sloth_head(breath, awake), 48, -32 - swell / 3 - 26 * awake, turn=0.3 * (1 - awake))
    if not awake:
        radius = 10 + 6 * breath
        x, y = 50 + radius, -22
        canvas.air(
            patch(ellipse(x, y, radius), "#bfeeff", 0.6)
            + patch(ellipse(x - radius * 0.35, y - radius * 0.4, radius * 0.25), WHITE),
            ellipse(x, y, radius),
        )
    return canvas


def _vanishing(phase):
    """Wakes with a start, and shrinks away in a ring of puffs and sparks."""
    canvas = Canvas()
    size = keyed(phase, 1, 1, 1.04, 1, 1.08, 0.7, 0.3, 0, 0, 0)
    if size:
        canvas.place(
            sleepyhead(awake=keyed(phase, 0, 0.5, 1, 1, 1, 1, 1, 1, 1, 1)), y=-40 * (1 - size), scale=size
        )
    spread = phase * 2 - 1
    for i in range(9 if spread > 0 else 0):
        x, y = (30 + 48 * spread) * cos(i * 0.7), -44 + (20 + 30 * spread) * sin(i * 0.7)
        puff = _fleece(x, y, 26 * (1.1 - spread), 23 * (1.1 - spread), 5)
        spark = star(x * 0.7, y - 18 * spread, 9, 0.35, 4)
        canvas.air(
            patch(puff, "#f6eaff", 0.95 * (1 - spread**3)) + patch(spark, GOLD, 1 - spread**2, 0),
            puff + spark,
        )
    return canvas


def _atlas():
    atlas = Atlas("giants")

    def frames(name, draw, phases):
        for index, phase in enumerate(phases):
            atlas.add(f"{name}#{index}", partial(draw, phase), ring=1.8)
        return lambda order: [f"{name}#{index}" for index in order]

    for side in ("left", "right"):
        stand = frames(f"Troll_stand_{side}", partial(troll, left=side == "left"), (-1, -0.4, 0.4, 1))
        atlas.clip(f"Troll_stand_{side}", stand([1, 0, 0, 1, 2, 3, 3, 2]), 6, loop=False)
        yawn = frames(f"Troll_yawn_{side}", partial(troll, 0, left=side == "left"), (0.15, 0.4, 0.7, 0.92, 1))
        atlas.clip(f"Troll_yawn_{side}", yawn([0, 1, 2, 3, 4, 4, 3, 4, 4, 3, 2, 1, 0]), 8, loop=False)

    sleep = frames("sleepyhead/sleep", sleepyhead, (-1, -0.6, 0, 0.6, 1))
    vanish = frames("sleepyhead/sleepDead", _vanishing, [i / 9 for i in range(10)])
    for facing in YAWS:
        atlas.clip(f"sleepyhead/sleep/{facing}", sleep([0, 0, 1, 2, 3, 4, 4, 3, 2, 1]), 5)
        atlas.clip(
            f"sleepyhead/sleepDead/{facing}", vanish([0, 1, 2, 3, 3, 3, 4, 5, 6, 7, 8, 9]), 10, loop=False
        )
    atlas.add("obst_troll", troll, tappable=True)
    atlas.add("obst_slepyhead", sleepyhead, tappable=True)
    return atlas


TARGETS = [_atlas()]
