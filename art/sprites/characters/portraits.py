"""Faces for the interface: the crew's icons, old Orla, and the stars of a stunned worker."""

from functools import partial
from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, GOLD, ORANGE, RED, TEAL, WHITE, tone
from kit.shapes import corner, ellipse, leaf, moved, patch, star, stroke, tube
from pipeline.atlas import Atlas
from sprites.characters import faces
from sprites.characters.faces import INK, MOUTH, TONGUE

_SKIN = "#f8b482"
_CREASE = tone(_SKIN, -0.42)
_SILVER = "#e6e2ee"
_STRAND = "#a9a0c4"
_SHAWL = "#17929e"
_POT = "#cf6236"


def _mirrored(half):
    return half + moved(half, flip=True)[::-1]


def _shawl(canvas):
    weave = ""
    for flip in (False, True):
        band = [(58, 20), (84, 62), (96, 104), (98, 150)]
        zigzag = [corner(58 + 42 * sin(i * 0.12) + 5 * (-1) ** i, 22 + i * 9.5) for i in range(14)]
        weave += stroke(moved(band, flip=flip), "#0f5f78", 20) + stroke(moved(zigzag, flip=flip), GOLD, 3.2)
    canvas.part(
        _mirrored([(40, 8), (86, 30), (112, 78), (119, 128), (100, 146), (40, 150)]),
        _SHAWL,
        detail=weave,
        line=2,
    )
    canvas.part(_mirrored([(38, 16), (46, 90), corner(44, 150)]), "#43285e", cast=4)
    canvas.part(ellipse(0, 22, 27, 26), tone(_SKIN, -0.2))
    for flip in (False, True):
        for x, y, angle in (
            (46, 62, 1.55),
            (52, 46, 1.2),
            (58, 32, 0.8),
            (56, 19, 0.35),
            (40, 36, 1.5),
            (42, 20, 1.0),
        ):
            canvas.part(
                moved(leaf(x - 8, y - 8, angle, 42, 27, 0.1), flip=flip), BONE, line=1.1, cast=2, shade=0.7
            )
    for i in (-3, 3, -2, 2, -1, 1, 0):
        canvas.part(ellipse(i * 10.5, 52 - i * i * 2, 6), (GOLD, RED, TEAL, GOLD)[abs(i)], line=1, cast=2)


def _eye(side):
    """Creased with smiling, and lit by the ember."""
    x, y = side * 25, -46
    opening = [corner(x - 13, y + 5), (x - 7.5, y - 9), (x + 7.5, y - 9), corner(x + 13, y + 5), (x, y + 7)]
    svg = patch(ellipse(x, y - 3, 18, 15), _CREASE, 0.2) + patch(opening, WHITE)
    svg += patch(ellipse(x + 1, y - 1.5, 8.8, 8.6), "#8a4a1c") + patch(ellipse(x + 1, y - 2, 5.8), INK)
    svg += stroke([(x - 3, y + 4), (x + 1, y + 5.4), (x + 5, y + 4)], GOLD, 1.6, 0.9)
    svg += patch(ellipse(x - 2, y - 4.5, 2.6), WHITE) + stroke(opening[:4], INK, 3.2)
    svg += stroke([(x - 11, y + 11), (x, y + 9.5), (x + 11, y + 11)], _CREASE, 1.5, 0.8)
    for rise in (-5, 1, 7):
        svg += stroke([(x + side * 17, y + 2 + rise * 0.4), (x + side * 25, y + 2 + rise)], _CREASE, 1.5, 0.8)
    return svg


def _features():
    svg = "".join(patch(ellipse(0, 34, 40 + 3 * i, 14 + 3 * i), "#ffd870", 0.07) for i in range(8))
    for side in (-1, 1):
        svg += "".join(patch(ellipse(side * 38, -19, r, r * 0.75), "#f0564e", 0.17) for r in (18, 14, 10))
        svg += _eye(side) + stroke([(side * 17, -25), (side * 28, -16), (side * 31, -4)], _CREASE, 1.8, 0.8)
        svg += "".join(
            patch(ellipse(side * u, v, 2, points=6), BONE) for u, v in ((38, -24), (45, -26), (51, -30))
        )
    svg += patch([corner(-24, -10), (0, -6), corner(24, -10), (15, 5), (0, 10), (-15, 5)], MOUTH)
    svg += patch(ellipse(0, 5.5, 10, 4), TONGUE)
    svg += patch([corner(-18, -8.4), (0, -6), corner(18, -8.4), (13, -2.5), (0, -1), (-13, -2.5)], WHITE)
    svg += stroke([(-7, 16), (0, 17.5), (7, 16)], _CREASE, 1.6, 0.7)
    return svg + stroke([(-13, -74), (0, -76), (13, -74)], _CREASE, 1.4, 0.6)


def orla_head():
    """Her head with the chin near the origin."""
    canvas = Canvas()
    canvas.part(tube([(-46, -128), (0, -136), (46, -146)], [7, 9]), BONE)
    for y in (-152, -142):
        canvas.part(ellipse(49, y, 7), BONE)
    coil = "".join(
        stroke([(-r, -118), (-r * 0.7, -126 - r * 0.7), (r * 0.3, -128 - r * 0.85), (r, -122)], _STRAND, 1.8)
        for r in (10, 19, 27)
    )
    canvas.part(ellipse(0, -131, 34, 27), _SILVER, detail=coil)
    canvas.part(ellipse(0, -60, 72, 60), tone(_SILVER, -0.15), cast=4)
    for side in (-1, 1):
        for i in range(4, -1, -1):
            canvas.part(
                ellipse(side * (63 + i + 3 * (i % 2)), -18 + 14 * i, 14 - i, 11, turn=side * 0.6 * (-1) ** i),
                _SILVER,
                line=1.2,
                cast=2,
            )
        canvas.part(leaf(side * 67, 46, pi / 2, 26, 17), _SILVER, line=1.2)
        canvas.part(ellipse(side * 67, 48, 9, 5), RED, line=1)
        canvas.part(
            ellipse(side * 61, -36, 10, 14),
            _SKIN,
            detail=stroke([(side * 62, -43), (side * 66, -37), (side * 63, -30)], _CREASE, 1.8),
        )
        canvas.part(ellipse(side * 64, -17, 6, 8), GOLD, line=1.1)
    canvas.part(
        _mirrored([(28, -100), (54, -72), (60, -30), (50, 2), (20, 24)]),
        _SKIN,
        detail=_features(),
        cast=6,
        shade=0.5,
        line=1.8,
    )
    canvas.part(
        [(0, -42), (8, -35), (15, -23), (8, -15), (-8, -15), (-15, -23), (-8, -35)],
        "#f0966a",
        line=0.7,
        cast=2.5,
    )
    for flip in (False, True):
        canvas.part(moved(leaf(11, -71, -0.12, 33, 9, 0.36), flip=flip), WHITE, line=0.8, cast=1.5, shade=0.5)
        sweep = [
            corner(0, -116),
            (34, -112),
            (62, -88),
            (71, -58),
            corner(60, -42),
            (51, -68),
            (28, -84),
            corner(0, -93),
        ]
        strands = "".join(
            stroke(
                moved(
                    [
                        (4, -98 - d),
                        (32 + d * 0.3, -90 - d),
                        (54 + d * 0.5, -72 - d * 0.6),
                        (61 + d * 0.3, -54),
                    ],
                    flip=flip,
                ),
                _STRAND,
                1.6,
            )
            for d in (0, 7, 14)
        )
        canvas.part(moved(sweep, flip=flip), _SILVER, detail=strands, cast=3, shade=0.7)
    band = [(-65, -76), (-42, -95), (0, -104), (42, -95), (65, -76)]
    beads = "".join(
        patch(star(x, -104 + x * x / 170, 4, 0.7, 2), GOLD, radius=0) for x in (-52, -37, -21, 21, 37, 52)
    )
    canvas.part(tube(band, [10, 13, 10]), RED, detail=beads, cast=2.5)
    canvas.part(ellipse(0, -103, 10, 11), GOLD, cast=2, detail=patch(leaf(0, -96, -pi / 2, 15, 10), RED))
    return canvas


def ember_pot():
    """The clay pot with the valley's last ember, its mouth at the origin."""
    canvas = Canvas()
    pattern = stroke([(-48, 24), (0, 33), (48, 24)], "#7c2f24", 15)
    pattern += stroke(
        [corner(x, 33 - x * x / 260 + 4 * (-1) ** (x // 8)) for x in range(-48, 49, 8)], BONE, 2.6
    )
    canvas.part(_mirrored([(28, 2), (44, 18), (44, 40), (22, 58)]), _POT, detail=pattern, cast=6, line=1.8)
    coals = patch(ellipse(0, 0, 28, 8), "#5a1a18") + "".join(
        patch(ellipse(x, 3, 8, 5), ORANGE) for x in (-16, 0, 16)
    )
    canvas.part(ellipse(0, 0, 35, 12), tone(_POT, 0.3), detail=coals, cast=3, shade=0.3)
    flame = [
        (0, 0),
        (-15, -6),
        (-18, -19),
        corner(-13, -33),
        (-8, -25),
        (-4, -38),
        corner(5, -52),
        (8, -35),
        (17, -21),
        (15, -6),
    ]
    for size, color in ((1, "#ff6a20"), (0.72, "#ffc22e"), (0.4, "#fffbe0")):
        canvas.mark(patch(moved(flame, 0, 5, size), color))
    canvas.glow(0, -14, 74, "#ffc860", 0.42)
    for x, y, size in ((-27, -36, 4.5), (27, -44, 5.5), (33, -22, 3)):
        canvas.air(patch(star(x, y, size, 0.35, 4), "#fff3b0", radius=0))
    return canvas


def orla():
    """The hearth-keeper from the waist up, with the pot in her hands."""
    canvas = Canvas()
    _shawl(canvas)
    canvas.place(orla_head(), 0, 2, turn=-0.05)
    canvas.place(ember_pot(), 0, 94)
    for flip in (False, True):
        canvas.part(moved(tube([(100, 116), (86, 133), (66, 135)], [36, 34, 31]), flip=flip), _SHAWL, cast=4)
        canvas.part(moved(ellipse(62, 134, 8, 18), flip=flip), GOLD, cast=2)
        canvas.part(
            moved(tube([(50, 126), (45, 116), (39, 110)], [13, 10]), flip=flip), _SKIN, line=1.2, cast=2
        )
        canvas.part(moved(ellipse(47, 134, 14, 15), flip=flip), _SKIN, line=1.2, cast=2)
        for x, y in ((24, 148), (20, 139), (23, 129)):
            finger = [(44, y * 0.7 + 40), (33, y + 1), (x, y)]
            canvas.part(moved(tube(finger, [11, 9.5]), flip=flip), _SKIN, line=0.9, shade=0.5)
    result = Canvas()
    result.place(canvas, scale=0.96)
    return result


def _icon(head, scale, y):
    canvas = Canvas()
    canvas.place(head(0.15), 0, y, scale)
    return canvas


def _stun_stars(phase):
    canvas = Canvas()
    for angle in sorted((2 * pi * (phase + i) / 3 for i in range(3)), key=sin):
        outline = moved(star(0, 0, 11 + 2.5 * sin(angle)), 30 * cos(angle), 10 * sin(angle), turn=angle)
        canvas.part(outline, GOLD, radius=1.5, line=1.2)
    return canvas


def _atlas():
    atlas = Atlas("portraits", scale=1)
    for name, head, scale, y in (
        ("builder", faces.worker_head, 1.4, 15),
        ("fireman", faces.warden_head, 1.3, 17),
        ("mage", faces.shaman_head, 1.08, 6),
        ("humorist", faces.jester_head, 1.2, 17),
    ):
        atlas.add(f"ico_head_{name}", partial(_icon, head, scale, y), ring=1.8)
    atlas.alias("res_fireman", "ico_head_fireman")
    atlas.add("orla_portrait", orla, ring=1.8)
    atlas.animation("stun_stars", _stun_stars, 6, 14)
    return atlas


TARGETS = [_atlas()]
