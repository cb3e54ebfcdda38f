"""The heads of the valley folk, centred on the origin and about fifty units wide.

`turn` runs from 0 (straight on) to 1 (toward the east), `away` shows the back of the head, and `sway`
(-1 to 1) swings whatever hangs loose.
"""

from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, GOLD, HAIR, LEAF, RED, SKIN, TEAL, WHITE, tone
from kit.shapes import corner, ellipse, leaf, moved, patch, stroke, tube
from sprites.characters.rig import solid

INK = "#2f1612"
MOUTH = "#7a1f1c"
TONGUE = "#f4756c"
WARDEN_SKIN = "#dd8d58"
SHAMAN_VIOLET = "#8e48d8"
_SKULL = [(-23, -5), (-15, -20), (15, -20), (23, -5), (23, 11), (11, 22), (-11, 22), (-23, 11)]


def eye(x, y, size=6, gaze=0, mood="smile", white=WHITE):
    """One eye, as detail for a part."""
    if mood in ("blink", "blow"):
        return stroke([(x - size * 0.8, y), (x, y + size * 0.5), (x + size * 0.8, y)], INK, size * 0.36)
    if mood == "laugh":
        return stroke(
            [(x - size * 0.8, y + 2), (x, y - size * 0.5), (x + size * 0.8, y + 2)], INK, size * 0.4
        )
    svg = patch(ellipse(x, y - 0.6, size + 0.5, size * 1.2, 8), INK)
    svg += patch(ellipse(x, y + 0.3, size - 0.2, size * 1.06, 8), white)
    if mood == "dizzy":
        spiral = [
            (x + cos(t * 0.9) * t * size * 0.065, y + sin(t * 0.9) * t * size * 0.07) for t in range(13)
        ]
        return svg + stroke(spiral, INK, 1.4)
    x += gaze * size * 0.3
    svg += patch(ellipse(x, y + 0.6, size * 0.62, size * 0.78, 8), INK)
    return svg + patch(ellipse(x - size * 0.22, y - size * 0.24, size * 0.24, points=6), WHITE)


def _mouth(x, mood):
    if mood in ("blow", "dizzy"):
        return patch(ellipse(x, 14.5, 3.6, 3.8, 8), MOUTH)
    if mood == "grit":
        teeth = [(x - 7, 11.5), (x + 7, 11.5), (x + 6, 17), (x - 6, 17)]
        return stroke(teeth + teeth[:1], MOUTH, 2.2) + patch(teeth, WHITE, radius=2)
    drop = 20 if mood == "laugh" else 17.5
    svg = patch([corner(x - 9, 9.5), (x, 11.5), corner(x + 9, 9.5), (x + 5, drop), (x - 5, drop)], MOUTH)
    svg += patch(ellipse(x, drop - 1, 3.8, 1.8, 8), TONGUE)
    return svg + patch([corner(x - 7, 10.4), (x, 11.7), corner(x + 7, 10.4), (x, 14)], WHITE)


def _face(canvas, turn, mood, skin=SKIN, brows=HAIR, paint=""):
    x = 8.5 * turn
    frown = {"grit": 2.6, "dizzy": -2}.get(mood, -0.4)
    detail = paint + _mouth(x, mood)
    for side in (-1, 1):
        u = x + side * (9.6 - turn)
        detail += patch(ellipse(u + side * 6.5, 9, 5, 3.4, 8), "#f2605a", 0.5)
        detail += eye(u, 0, 5.8 - 0.5 * side * turn, turn - 0.2 * side, mood)
        brow = [(u - side * 4.5, -9 + frown), (u, -10.2 + frown / 2), (u + side * 4.5, -9.4)]
        detail += stroke(brow, tone(brows, -0.3), 2.4)
    solid(canvas, _SKULL, skin, detail=detail, shade=0.55, light=0.5)
    solid(canvas, ellipse(x * 1.25, 6.6, 4.4, 3.3, 8), tone(skin, -0.16), line=0.45)


def _ears(canvas, turn, away, skin=SKIN):
    spots = [-24, 24] if turn < 0.3 else [19 if away else -24 + 5 * turn]
    for x in spots:
        fold = stroke([(x + 1, 3), (x - 1, 5), (x + 1, 7)], tone(skin, -0.5), 1.1)
        solid(canvas, ellipse(x, 5, 4.4, 5.6, 8), skin, line=1, detail=fold)


def _back_hair(canvas, turn, color):
    hem = [corner(x - 4 * turn, 21 - 5 * (i % 2) - abs(x) * 0.2) for i, x in enumerate(range(18, -19, -6))]
    strands = "".join(
        stroke([(u * 0.6, 0), (u * 0.9, 7), (u, 14)], tone(color, -0.5), 1.4, 0.7) for u in (-14, -4, 8)
    )
    crown = [(-26, 4), (-23, -16), (-8, -26), (8, -26), (23, -16), (26 - 5 * turn, 4)]
    solid(canvas, crown + hem, color, detail=strands)


def worker_head(turn=0, away=False, mood="smile", sway=0):
    """A mop of hair with a topknot, and a red headband whose ends fly."""
    canvas, hair, x = Canvas(), "#7d3a1c", 6 * turn
    for angle, length in ((-2.35, 19), (-0.85, 18), (-1.6, 23)):
        solid(canvas, leaf(-x / 2, -22, angle - 0.35 * turn + 0.14 * sway, length, 13, -0.2 * turn), hair)
    if away:
        solid(canvas, _SKULL, SKIN)
        _back_hair(canvas, turn, hair)
        solid(canvas, tube([(-24, -9), (-13, -6), (0, -5), (13, -6), (23, -10)], [7]), RED, line=1)
        for angle in (1.0, 2.0):
            solid(canvas, leaf(-2 * x, -5, angle + turn + 0.3 * sway, 19, 9), RED, line=1)
        solid(canvas, ellipse(-2 * x, -5, 4.4, points=8), RED, line=1)
    else:
        for angle in (2.6, 3.3):
            solid(canvas, leaf(-22, -11, angle + 0.3 * sway, 12 + 9 * turn, 9), RED, line=1)
        solid(canvas, ellipse(-x / 2, -5, 27, 22), hair)
        _face(canvas, turn, mood)
        cap = [corner(-24, 8), (-27, -9), (-17, -24), (2, -28), (19, -23), corner(25, -9), (14, -16)]
        solid(canvas, cap + [corner(-17 + x, -14), (-20 + x, -2)], hair)
        solid(canvas, tube([(-25, -11), (-14, -16), (2, -18), (15, -16.5), (23, -12)], [6.5]), RED, line=1)
        for u in (-9, 9, 0):
            solid(canvas, leaf(u * 0.5 + x, -28, 1.5 - u * 0.08, 14, 11, 0.15), hair, line=0.8)
    _ears(canvas, turn, away)
    return canvas


def warden_head(turn=0, away=False, mood="smile", sway=0):
    """A great moustache under a red helmet with tusks and a plume."""
    canvas, hair, x = Canvas(), "#4a2a22", 9.5 * turn
    for angle, color in ((-2.2, RED), (-1.0, RED), (-1.6, GOLD)):
        solid(canvas, leaf(0, -27, angle - 0.5 * turn + 0.15 * sway, 23, 12, -0.25 * turn), color)
    for side in (-1, 1):
        solid(canvas, tube([(side * 20, -19), (side * 30, -23), (side * 32, -35)], [10, 8, 2]), BONE)
    if away:
        solid(canvas, _SKULL, WARDEN_SKIN)
        _back_hair(canvas, turn, hair)
    else:
        solid(canvas, ellipse(-x / 4, 2, 26, 20), hair)
        _face(canvas, turn, mood, WARDEN_SKIN, hair)
        for side in (-1, 1):
            solid(canvas, leaf(x, 9.5, pi / 2 - side * 1.15, 19, 9, -side * 0.28), hair, line=0.7)
        solid(canvas, ellipse(x * 1.1, 6, 5.6, 4.2, 8), "#d9724a", line=0.6)
    _ears(canvas, turn, away, WARDEN_SKIN)
    rim = -5 if away else -15
    ridge = stroke([(x * 0.3, -34), (x * 0.7, -25), (x * 0.8, rim)], GOLD, 5)
    dome = [corner(-25, -10), (-20, -26), (0, -33), (20, -26), corner(25, -10), (0, rim)]
    solid(canvas, dome, RED, detail=ridge, light=1)
    solid(canvas, tube([(-25, -10), (-13, rim), (0, rim - 0.5), (13, rim), (25, -10)], [6]), GOLD, line=1)
    return canvas


def shaman_head(turn=0, away=False, mood="smile", sway=0):
    """A white beard in an antlered hood."""
    canvas, x = Canvas(), 8 * turn
    for side in (-1, 1):
        for spine in (
            [(24, -33), (32, -34), (38, -39)],
            [(23, -37), (17, -43), (16, -49)],
            [(14, -20), (24, -34), (28, -51)],
        ):
            solid(canvas, tube([(side * u - x / 3, v) for u, v in spine], [7, 6, 3.5]), "#f3dcae", line=1)
    hood = [
        (-30, 8),
        (-25, -16),
        (-12, -28),
        corner(-x + sway, -35),
        (14, -27),
        (26, -14),
        (29, 8),
        (17, 25),
        (-17, 25),
    ]
    spots = "".join(patch(ellipse(u, v, 2.6, points=6), GOLD) for u, v in ((-14, -21), (0, -26), (14, -21)))
    if away:
        spots += stroke([(-x, -30), (-x * 1.6, -5), (-x, 22)], tone(SHAMAN_VIOLET, -0.5), 1.6)
        spots += stroke([corner(u, 13 + 5 * (u % 2)) for u in range(-28, 29, 7)], GOLD, 2.6)
    solid(canvas, hood, SHAMAN_VIOLET, detail=spots)
    if away:
        return canvas
    solid(canvas, ellipse(x / 2, 2, 23.5, 21.5), tone(SHAMAN_VIOLET, 0.45), line=0.8)
    face = Canvas()
    _face(face, turn, mood, brows=WHITE, paint=stroke([(x, -18), (x, -12)], TEAL, 4))
    beard = [
        corner(-22, 8),
        (-10, 13),
        (x, 11),
        (12, 13),
        corner(23, 8),
        (17 + x / 2, 28),
        corner(x + 2 * sway, 44),
        (-15 + x / 2, 28),
    ]
    solid(
        face,
        beard,
        "#f6f2f4",
        detail=patch([corner(x - 8, 15), corner(x + 8, 15), (x + 4, 22), (x - 4, 22)], MOUTH),
    )
    for side in (-1, 1):
        solid(face, leaf(x, 10, pi / 2 - side * 1.05, 17, 8), WHITE, line=0.6)
        solid(face, leaf(x + side * 3, -9, -pi / 2 + side * 1.45, 15, 6.5, side * 0.15), WHITE, line=0.6)
    solid(face, ellipse(x * 1.25, 7, 5.4, 4.4, 8), "#ee8a62", line=0.6)
    canvas.place(face, x / 2, 2, 0.88)
    return canvas


def jester_head(turn=0, away=False, mood="smile", sway=0):
    """Ginger hair and a red nose under a floppy cap hung with berries."""
    canvas, hair, x = Canvas(), "#f0762a", 8.5 * turn
    for side in (-1, 1):
        for angle in (-0.3, 0.35, 0.95):
            solid(canvas, moved(leaf(17, -4, angle, 17, 11), flip=side < 0), hair, line=1)
    if away:
        solid(canvas, _SKULL, SKIN)
        _back_hair(canvas, turn, hair)
    else:
        _face(canvas, turn, mood, brows=hair)
        solid(canvas, ellipse(x * 1.3, 6, 4.8, 4.4, 8), RED, line=0.7, light=1)
    horns = (
        ([(0, -22), (-2 - x / 2, -37), (3 - x + 4 * sway, -47)], GOLD),
        ([(-10, -20), (-23, -31), (-35, -29 + sway), (-39, -19 + 3 * sway)], LEAF),
        ([(10, -20), (22, -31), (33, -29 - sway), (37, -19 - 3 * sway)], LEAF),
    )
    for spine, color in horns:
        solid(canvas, tube(spine, [22, 14, 4]), color)
        solid(canvas, ellipse(*spine[-1], 4.6, points=8), RED, line=1, light=1)
    rim = -10 if away else -17
    dots = "".join(patch(ellipse(u, rim + abs(u) * 0.1, 1.8, points=6), RED) for u in (-16, -5, 6, 17))
    solid(canvas, tube([(-23, -12), (-12, rim), (0, rim - 1), (12, rim), (23, -12)], [8]), GOLD, detail=dots)
    return canvas
