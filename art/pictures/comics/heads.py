"""Everybody's head, turned toward the right by `Glance.turn` or seen from behind."""

from dataclasses import dataclass
from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, GOLD, RED, TEAL, WHITE, tone
from kit.shapes import corner, ellipse, leaf, moved, patch, star, stroke, tube
from pictures.comics import faces

SILVER = "#e6e2ee"
HOOD = "#8a45d6"
MOTLEY = "#38b83c"
COPPER = "#e58a3a"
_STRAND = "#a9a0c4"


@dataclass(frozen=True)
class Glance:
    mood: str = "smile"
    turn: float = 0.7
    gaze: tuple = (0.6, 0)
    away: bool = False

    @property
    def shift(self):
        """How far the middle of the face has moved to the right."""
        return 0 if self.away else 17 * self.turn


def _both(half):
    return half + moved(half, flip=True)[::-1]


def _turned(outline, glance):
    """Slides an outline round the head: its middle moves most, its edges hardly at all."""
    return [(x + glance.shift * max(0, 1 - (x / 66) ** 2), y, *sharp) for x, y, *sharp in outline]


def _ears(canvas, glance, skin, ring=None):
    for side in (-1, 1):
        x = side * 62 - glance.shift * (0.55 if side > 0 else 0)
        fold = stroke([(x + side * 1, -42), (x + side * 6, -36), (x + side * 3, -28)], tone(skin, -0.42), 2)
        canvas.part(ellipse(x, -35, 12, 15), skin, detail=fold, line=1.3)
        if ring:
            canvas.part(ellipse(x + side * 2, -16, 6, 8), ring, line=1.1)


def _face(canvas, glance, skin, hair, nose=10, brows=7, eyes=1.0, marks="", beard=None):
    """The face itself, or the back of the head. `beard` is drawn under the mouth."""
    if glance.away:
        locks = "".join(
            stroke([(u * 0.6, -96), (u, -50), (u * 0.7, 2)], tone(hair, -0.35), 2, 0.7)
            for u in (-42, -20, 4, 24, 44)
        )
        canvas.part(ellipse(0, -48, 62, 63), hair, detail=locks, cast=5)
        return
    mood, shift, rise = faces.MOODS[glance.mood], glance.shift, glance.gaze[1] * 4
    blush = "".join(
        patch(ellipse(side * 37 + shift * 0.75, -18 + rise, r, r * 0.72), "#f0564e", 0.14)
        for side in (-1, 1)
        for r in (17, 13, 9)
    )
    outline = _both([(28, -102), (54, -76), (61, -32), (52, 3), (22, 24)])
    outline = [(x + shift * 0.3 * (y > -40) * (abs(x) < 55), y) for x, y in outline]
    detail = blush + f'<g transform="translate({shift:.1f} {rise:.1f})">{marks}</g>'
    canvas.part(outline, skin, detail=detail, cast=5, shade=0.55, line=1.6)
    if beard:
        beard()
    for side in (-1, 1):
        x = side * (25 - glance.turn * 1.5) + shift
        size = eyes * (1 - 0.07 * side * glance.turn)
        faces.eye(canvas, x, -44 + rise, side, mood.eyes, skin, glance.gaze, size)
        faces.brow(canvas, x, -53 - 12 * eyes + rise, side, mood, hair, brows)
    faces.mouth(canvas, shift * 1.05, rise * 0.6, mood.mouth, skin)
    tip = ellipse(shift * 1.35, -24 + rise, nose, nose * 0.8)
    canvas.part(tip, tone(skin, -0.13), line=0.55, cast=2)


def _band(canvas, glance, color, y=-92, width=13, studs=GOLD):
    spine = [(-62, y + 20), (-40, y + 5), (0, y - 1), (40, y + 5), (62, y + 20)]
    beads = "".join(
        patch(star(x + glance.shift * 0.5, y + x * x / 210, 4, 0.7, 2), studs, radius=0)
        for x in range(-48, 49, 16)
    )
    canvas.part(tube(spine, [width * 0.8, width, width * 0.8]), color, detail=beads, cast=2.5, line=1.2)


def _wrinkles(skin):
    crease, svg = tone(skin, -0.42), ""
    for side in (-1, 1):
        svg += stroke([(side * 17, -23), (side * 27, -15), (side * 30, -3)], crease, 1.6, 0.7)
        for rise in (-5, 1, 7):
            svg += stroke([(side * 40, -44 + rise * 0.4), (side * 47, -44 + rise)], crease, 1.4, 0.7)
        svg += "".join(
            patch(ellipse(side * u, v, 2, points=6), BONE) for u, v in ((35, -23), (42, -25), (48, -29))
        )
    return svg


def _parted_hair(canvas, glance, color, strand):
    for flip in (False, True):
        sweep = [
            corner(0, -116),
            (34, -112),
            (60, -90),
            (68, -60),
            corner(60, -42),
            (52, -70),
            (28, -86),
            corner(0, -94),
        ]
        lines = (
            [(4, -99 - d), (32 + d * 0.3, -92 - d), (54 + d * 0.4, -74 - d * 0.6), (62, -54)]
            for d in (0, 7, 14)
        )
        strands = "".join(stroke(_turned(moved(line, flip=flip), glance), strand, 1.5) for line in lines)
        canvas.part(
            _turned(moved(sweep, flip=flip), glance), color, detail=strands, cast=3, shade=0.7, line=1.2
        )


def orla(glance, skin):
    canvas, back = Canvas(), -glance.shift * 0.5
    canvas.part(tube([(back - 46, -128), (back, -136), (back + 46, -146)], [7, 9]), BONE)
    for y in (-152, -142):
        canvas.part(ellipse(back + 49, y, 7), BONE)
    coil = "".join(
        stroke(
            moved([(-r, -118), (-r * 0.7, -126 - r * 0.7), (r * 0.3, -128 - r * 0.85), (r, -122)], back),
            _STRAND,
            1.8,
        )
        for r in (10, 19, 27)
    )
    canvas.part(ellipse(back, -131, 34, 27), SILVER, detail=coil)
    canvas.part(ellipse(back * 0.4, -60, 69, 58), tone(SILVER, -0.15), cast=4)
    for side in (-1, 1):
        x = side * 61 + back * (side > 0)
        canvas.part(leaf(x + side * 4, 44, pi / 2, 26, 17), SILVER, line=1.2)
        for i in range(4, -1, -1):
            plait = ellipse(
                x + side * (i + 3 * (i % 2)), -18 + 14 * i, 14 - i, 11, turn=side * 0.6 * (-1) ** i
            )
            canvas.part(plait, SILVER, line=1.2, cast=2)
        canvas.part(ellipse(x + side * 4, 48, 9, 5), RED, line=1)
    _ears(canvas, glance, skin, GOLD)
    _face(canvas, glance, skin, SILVER if glance.away else WHITE, 13, 9, 0.94, _wrinkles(skin))
    if not glance.away:
        _parted_hair(canvas, glance, SILVER, _STRAND)
    _band(canvas, glance, RED, -102)
    if not glance.away:
        drop = patch(leaf(glance.shift, -95, -pi / 2, 15, 10), RED)
        canvas.part(ellipse(glance.shift, -102, 10, 11), GOLD, cast=2, detail=drop)
    return canvas


def _mop(canvas, glance, color):
    """A shaggy fringe."""
    crown = [corner(-62, -42), (-69, -76), (-46, -110), (0, -121), (46, -110), (68, -78), corner(60, -46)]
    fringe = [
        (52, -70),
        corner(42, -84),
        corner(34, -74),
        (22, -82),
        corner(14, -92),
        (4, -80),
        corner(-10, -75),
        corner(-10, -90),
        (-24, -80),
        corner(-40, -74),
        corner(-39, -85),
        (-52, -68),
    ]
    shine = "".join(
        stroke([(x, -110 + abs(x) * 0.2), (x * 1.25 - 3, -98 + abs(x) * 0.25)], tone(color, 0.5), 3, 0.7)
        for x in (-36, -24, -10, 22)
    )
    canvas.part(_turned(crown + fringe, glance), color, cast=3, detail=shine)


def pim(glance, skin):
    canvas, hair = Canvas(), "#c4501c"
    for x, angle, length in ((-22, -2.5, 50), (10, -1.0, 46), (-8, -1.8, 58)):
        canvas.part(leaf(x, -104, angle, length, 26, 0.25), hair)
    canvas.part(ellipse(-glance.shift * 0.2, -62, 66, 54), tone(hair, -0.2))
    _ears(canvas, glance, skin)
    spots = ((30, -24), (38, -20), (42, -27))
    freckles = "".join(
        patch(ellipse(side * u, v, 1.6, points=6), "#b9582c") for side in (-1, 1) for u, v in spots
    )
    _face(canvas, glance, skin, tone(hair, -0.12), 7.5, 6, 1.14, freckles)
    if not glance.away:
        _mop(canvas, glance, hair)
    return canvas


def worker(glance, skin, hair="#6e2f1a", bearded=False):
    canvas = Canvas()
    for x, angle in ((-14, -2.3), (14, -0.9), (0, -1.6)):
        canvas.part(leaf(x, -108, angle, 46, 28, 0.1), hair)
    for angle in (2.5, 3.2):
        canvas.part(leaf(-58, -78, angle, 44, 17, 0.15), RED, line=1.2)
    _ears(canvas, glance, skin)

    def beard():
        jaw = [
            corner(-60, -38),
            (-58, 4),
            (-34, 36),
            corner(-14, 38),
            corner(0, 48),
            corner(14, 38),
            (34, 36),
            (58, 4),
            corner(60, -38),
            (46, -14),
            (0, -20),
            (-46, -14),
        ]
        canvas.part(_turned(jaw, glance), hair, cast=3)
        canvas.mark(patch(ellipse(glance.shift, 2, 27, 16), skin))

    _face(canvas, glance, skin, hair, 12, 9, beard=beard if bearded else None)
    if not glance.away:
        _mop(canvas, glance, hair)
    _band(canvas, glance, RED, -97, 15, RED)
    return canvas


def villager(glance, skin, hair="#3c2238", bloom="#ff7fb0"):
    canvas = Canvas()
    canvas.part(_both([(36, -112), (70, -76), (78, -16), (84, 26), corner(62, 44), (30, 30)]), hair)
    _ears(canvas, glance, skin, TEAL)
    _face(canvas, glance, skin, hair, 8, 5.5, 1.06)
    if not glance.away:
        _parted_hair(canvas, glance, hair, tone(hair, 0.45))
    for i in range(5):
        canvas.part(ellipse(-48 + 12 * cos(i * 1.257), -92 + 12 * sin(i * 1.257), 10), bloom, line=0.9)
    canvas.part(ellipse(-48, -92, 7), GOLD, line=0.8)
    return canvas


def warden(glance, skin):
    canvas, hair = Canvas(), "#4a2418"
    for flip in (False, True):
        canvas.part(
            moved(tube([(52, -94), (80, -102), (94, -124), (90, -152)], [28, 21, 4]), flip=flip), BONE
        )
    for angle in (-2.2, -0.94, -1.57):
        canvas.part(leaf(0, -126, angle, 50, 24), "#ff9420")
    _ears(canvas, glance, skin)
    _face(canvas, glance, skin, hair, 15, 12, 0.88)
    if not glance.away:
        for flip in (False, True):
            whisker = [
                corner(0, -17),
                (20, -21),
                (38, -12),
                corner(55, -20),
                (46, 0),
                (24, -2),
                corner(0, -9),
            ]
            canvas.part(
                moved(whisker, glance.shift * 1.15, glance.gaze[1] * 3, flip=flip), hair, cast=2, line=1
            )
        canvas.part(
            ellipse(glance.shift * 1.35, -26 + glance.gaze[1] * 4, 15, 12), tone(skin, -0.13), line=0.6
        )
    ridge = stroke(_turned([(0, -140), (0, -90)], glance), GOLD, 13)
    canvas.part(
        [corner(-64, -74), (-54, -114), (0, -138), (54, -114), corner(64, -74), (0, -88)], RED, detail=ridge
    )
    _band(canvas, glance, GOLD, -91, 17, RED)
    return canvas


def shaman(glance, skin):
    canvas = Canvas()
    for flip in (False, True):
        for spine in (
            [(58, -142), (80, -144), (98, -158)],
            [(54, -146), (42, -164), (42, -182)],
            [(32, -104), (56, -138), (72, -190)],
        ):
            canvas.part(moved(tube(spine, [13, 10, 6]), flip=flip), "#f0d8a8", line=1.2)
    canvas.part(
        [corner(-6, -146), (50, -116), (78, -56), (72, 14), (0, 40), (-76, 14), (-84, -56), (-56, -116)],
        HOOD,
        cast=4,
    )
    if glance.away:
        return canvas

    def beard():
        locks = "".join(
            stroke(_turned([(u, 14), (u * 0.9, 44), (u * 0.3, 84)], glance), _STRAND, 1.6)
            for u in (-28, -10, 10, 28)
        )
        shape = [
            corner(-59, -30),
            (-54, 20),
            (-28, 66),
            corner(4, 104),
            (30, 62),
            (54, 20),
            corner(59, -30),
            (36, -12),
            (0, -18),
            (-36, -12),
        ]
        canvas.part(_turned(shape, glance), "#f6f2fa", detail=locks, cast=4, line=1.2)

    _face(canvas, glance, skin, WHITE, 13, 13, 0.88, beard=beard)
    edge = [(-63, -20), (-62, -66), (-38, -96), (0, -104), (38, -96), (61, -66), (62, -20)]
    canvas.part(
        tube(_turned(edge, glance), [10, 22, 10]),
        tone(HOOD, 0.15),
        cast=4,
        detail=stroke(_turned(edge, glance), GOLD, 3),
    )
    return canvas


def jester(glance, skin):
    canvas, hair = Canvas(), "#e0701e"
    for spine, color in (
        ([(-24, -96), (-60, -128), (-94, -122), (-108, -92)], MOTLEY),
        ([(24, -96), (58, -130), (92, -126), (106, -98)], MOTLEY),
        ([(0, -96), (0, -138), (-12, -166), (-36, -174)], GOLD),
    ):
        canvas.part(tube(spine, [54, 34, 8]), color, cast=3)
        canvas.part(ellipse(*spine[-1], 11), RED if color == GOLD else GOLD, line=1.2)
    for side in (-1, 1):
        for angle in (-0.2, 0.4):
            canvas.part(moved(leaf(48, -66, angle, 38, 20), flip=side < 0), hair, line=1.1)
    _ears(canvas, glance, skin)
    _face(canvas, glance, skin, hair, 10, 6)
    if not glance.away:
        canvas.part(ellipse(glance.shift * 1.35, -24 + glance.gaze[1] * 4, 11, 10), RED, line=0.8)
    _band(canvas, glance, RED, -96, 20)
    return canvas


def tinkerer(glance, skin, cap="#a8622e", bearded=False):
    """Wide ears, a soft pink nose, and crystal goggles pushed up on a leather cap."""
    canvas = Canvas()
    for flip in (False, True):
        inner = patch(moved(leaf(62, -40, -0.42, 50, 22), flip=flip), "#f29ac0")
        canvas.part(moved(leaf(46, -34, -0.42, 80, 50), flip=flip), skin, detail=inner)

    def beard():
        for x, angle in ((-40, 2.3), (40, 0.85), (-22, 1.9), (22, 1.25), (0, 1.57)):
            canvas.part(leaf(x + glance.shift * 0.7, 6 - abs(x) * 0.4, angle, 50, 32), "#c8fff4", line=1)

    _face(
        canvas, glance, skin, cap if glance.away else "#e8fffa", 8, 8, 1.2, beard=beard if bearded else None
    )
    if not glance.away:
        canvas.part(ellipse(glance.shift * 1.4, -22 + glance.gaze[1] * 4, 14, 10.5), "#ff8fb4", line=0.8)
    canvas.part(star(0, -132, 17, 0.72, 8), COPPER, 2, detail=patch(ellipse(0, -134, 5), faces.INK))
    canvas.part(
        [
            corner(-63, -62),
            (-54, -104),
            (0, -126),
            (54, -104),
            corner(63, -62),
            (36, -82),
            (0, -86),
            (-36, -82),
        ],
        cap,
        cast=3,
    )
    for side in () if glance.away else (-1, 1):
        x = side * 23 + glance.shift * 0.8
        canvas.part(ellipse(x, -100, 21, 19), GOLD, cast=3)
        canvas.part(
            ellipse(x, -100, 14, 12.5), "#4fe6dc", line=1, detail=stroke([(x - 7, -98), (x, -107)], WHITE, 3)
        )
    return canvas


def mother_fire(glance, skin):
    """A round, kind face under hair that streams upward in tongues."""
    canvas = Canvas()
    for reach, color in ((1, "#e83c20"), (0.8, "#ff7418"), (0.6, "#ffac20")):
        for spread in (2.1, -2.1, 1.6, -1.6, 1.15, -1.15, 0.75, -0.75, 0.36, -0.36, 0):
            length, out = (190 - 34 * abs(spread)) * reach + 20, sin(spread)
            spine = [
                (
                    out * (30 + length * t * (1 - 0.36 * t)) - 13 * sin(t * 6.5) * t,
                    -52 - cos(spread) * length * t * 0.9 - abs(out) * length * 0.42 * t * t,
                )
                for t in (0, 0.2, 0.4, 0.6, 0.8, 1)
            ]
            tongue = tube(spine, [50, 62, 44, 22, 1])
            canvas.mark(patch(tongue, color), tongue)
    for side in (-1, 1):
        lock = moved([(44, -80), (70, -40), (70, 0), (86, 32), (112, 30), (124, 4)], flip=side < 0)
        for width, color in ((56, "#f4501e"), (38, "#ff9420"), (18, "#ffd040")):
            tress = tube(lock, [width, width, width * 0.7, 1])
            canvas.mark(patch(tress, color), tress)
    _ears(canvas, glance, skin, GOLD)
    _face(canvas, glance, skin, "#f07018", 8, 5.5, 1.06)
    for x, angle, length in (
        (-56, -2.0, 70),
        (56, -1.14, 70),
        (-32, -1.85, 84),
        (34, -1.3, 84),
        (0, -1.57, 100),
    ):
        for share, color in ((1, "#ff9420"), (0.62, "#ffd040")):
            canvas.mark(patch(leaf(x, -84 + x * x / 110, angle, length * share, 52 * share, x / 300), color))
    canvas.part(leaf(glance.shift, -72, -pi / 2, 22, 12), "#ff6420", line=0.8)
    return canvas
