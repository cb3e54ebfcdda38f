"""Fire, the pot that carries it, the hearths that keep it, and the travellers' luggage."""

from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, GOLD, LEAF, ORANGE, RED, TEAL, WOOD, tone
from kit.materials import log, pole, rock
from kit.shapes import corner, ellipse, leaf, moved, patch, star, stroke, tube
from pictures.comics import faces
from sprites.obstacles import props, tinkering

_CLAY = "#cf6236"
_FLAME = [
    (0, 2),
    (-26, -4),
    (-37, -24),
    (-33, -44),
    corner(-35, -62),
    (-24, -52),
    corner(-19, -46),
    (-19, -68),
    (-6, -86),
    corner(-4, -112),
    (12, -88),
    (16, -68),
    corner(20, -56),
    (27, -64),
    corner(30, -78),
    (38, -48),
    (38, -24),
    (26, -4),
]
_FLAME_LAYERS = ((1, "#f4501e"), (0.85, "#ff8c1e"), (0.64, "#ffc832"), (0.4, "#fff6c8"))


def _burn(canvas, x, y, size, lean=0):
    """A flame that makes its own light; `lean` bends its tip sideways."""
    canvas.glow(x + lean * 30 * size, y - 40 * size, 130 * size, "#ffb850", 0.5)

    def bent(outline):
        return moved(
            [
                (u + lean * v * v / 130, v * (1 - 0.18 * abs(lean) - u * lean / 220), *sharp)
                for u, v, *sharp in outline
            ],
            x,
            y,
            size,
        )

    for i, (share, color) in enumerate(_FLAME_LAYERS):
        canvas.air(patch(bent(moved(_FLAME, scale=share, flip=i == 2)), color))
    for u, v, length in () if lean else ((-24, -80, 18), (22, -96, 15), (6, -122, 11)):
        canvas.air(patch(bent(leaf(u, v, -1.5, length, length * 0.45, 0.2)), "#ffb030"))
    canvas.cover([(x + lean * 190 * size, y - 140 * size)])


def pot(flame=0.4, lean=0, size=0.85):
    """Orla's pot with its mouth at the origin. With no `flame` it is empty."""
    drawing = Canvas()
    pattern = stroke([(-48, 24), (0, 33), (48, 24)], "#7c2f24", 15)
    pattern += stroke(
        [corner(x, 33 - x * x / 260 + 4 * (-1) ** (x // 8)) for x in range(-48, 49, 8)], BONE, 2.6
    )
    half = [(28, 2), (44, 18), (44, 40), (22, 58)]
    drawing.part(half + moved(half, flip=True)[::-1], _CLAY, detail=pattern, cast=4, line=1.6)
    drawing.part(
        ellipse(0, 0, 35, 12),
        tone(_CLAY, 0.3),
        detail=patch(ellipse(0, 0, 28, 8), "#5a1a18"),
        cast=3,
        shade=0.3,
    )
    canvas = Canvas()
    if flame:
        drawing.air("".join(patch(ellipse(x, 3, 7, 4), ORANGE) for x in (-14, 0, 14)))
        _burn(drawing, 0, 4, flame, lean)
        canvas.points["flame"] = (0, -20)
    canvas.place(drawing, scale=size)
    return canvas


def flower_pot():
    canvas = pot(0)
    for x, y, color in ((-24, -40, "#ff7fb0"), (22, -46, "#ffffff"), (0, -64, ORANGE)):
        canvas.mark(stroke([(x * 0.2, 2), (x * 0.6, y * 0.6), (x, y)], tone(LEAF, -0.2), 3.4))
        canvas.part(leaf(x * 0.3, -4, -pi / 2 + (x or 8) * 0.045, 30, 13), LEAF, line=0.9)
        props.flower(canvas, x, y, 14, color)
    return canvas


def hearth(flame=2.4, lean=0, stone="#b4a8a0"):
    """A great ring of boulders before two painted standing stones."""
    canvas = Canvas(5)
    canvas.shadow(0, 10, 220, 52)
    for side in (-1, 1):
        slab = moved(
            [(104, -10), (100, -150), (122, -226), (156, -214), (176, -130), (176, -10)], flip=side < 0
        )
        signs = props.spiral(side * 138, -164, 21, RED, 5) + props.zigzag(
            side * 138 - 40, side * 138 + 40, -116, TEAL, 6, 11, 5
        )
        canvas.part(slab, stone, 22, detail=signs)
    angles = sorted((2 * pi * (i + 0.5) / 16 for i in range(16)), key=sin)
    for angle in angles[:8]:
        rock(canvas, 160 * cos(angle), 40 * sin(angle), 68, 52, stone)
    canvas.part(ellipse(0, -12, 142, 34), "#4a3640", line=0)
    for near, far in (((-88, -14), (10, -66)), ((88, -14), (-10, -66)), ((-26, -4), (6, -70))):
        log(canvas, near, far, 15, WOOD if flame else "#54444c")
    for angle in angles[8:]:
        rock(canvas, 160 * cos(angle), 40 * sin(angle) + 6, 72, 48, stone)
    if flame:
        _burn(canvas, 0, -38, flame, lean)
    return canvas


def cog(radius, color=tinkering.SLATE, teeth=10):
    canvas = Canvas()
    rim = [
        (radius * reach * cos(a := 2 * pi * (i + step) / teeth), radius * reach * sin(a))
        for i in range(teeth)
        for step, reach in ((0, 0.8), (0.12, 1), (0.42, 1), (0.54, 0.8))
    ]
    holes = "".join(
        patch(
            ellipse(radius * 0.48 * cos(i * pi / 3), radius * 0.48 * sin(i * pi / 3), radius * 0.12),
            tone(color, -0.75),
        )
        for i in range(6)
    )
    canvas.part(rim, color, 3, detail=holes, cast=4)
    canvas.part(ellipse(0, 0, radius * 0.2), tinkering.COPPER, cast=3)
    return canvas


def deep_hearth(flame=2.4):
    """The tinkerers' hearth: a copper bowl on a stepped plinth, among cogs and flues."""
    canvas = Canvas(3)
    canvas.shadow(0, 6, 250, 40)
    for side in (-1, 1):
        flue = moved([(150, -20), (196, -110), (196, -230), (222, -300)], flip=side < 0)
        rings = "".join(stroke([(side * 160, y), (side * 240, y + 4)], GOLD, 8) for y in (-140, -220))
        canvas.part(tube(flue, [30, 30, 34, 60]), tinkering.COPPER, detail=rings)
        canvas.part(ellipse(side * 228, -316, 33, 16, turn=side * 0.4), "#5a2a30", line=2)
    for x, y, radius, color in (
        (-140, -110, 76, tinkering.SLATE),
        (136, -88, 60, WOOD),
        (-206, -40, 42, WOOD),
    ):
        canvas.place(cog(radius, color), x, y)
    for half, y in ((180, 10), (126, -24)):
        runes = props.zigzag(-half, half, y - 18, tinkering.GLIMMER if flame else "#586088", 6, 14, 4)
        canvas.part(
            [(-half, y), (8 - half, y - 38), (half - 8, y - 38), (half, y)],
            tinkering.SLATE,
            7,
            detail=runes,
            cast=5,
        )
    rivets = "".join(patch(ellipse(x, -108 - x * x / 700, 5), GOLD) for x in range(-90, 91, 30))
    canvas.part(
        [corner(-122, -150), (-92, -86), (0, -56), (92, -86), corner(122, -150)],
        tinkering.COPPER,
        detail=rivets,
        cast=5,
    )
    canvas.part(ellipse(0, -150, 126, 22), GOLD, detail=patch(ellipse(0, -150, 110, 14), "#3a2030"), cast=3)
    if flame:
        _burn(canvas, 0, -144, flame)
    return canvas


def blaze(size):
    canvas = Canvas()
    _burn(canvas, 0, 0, size)
    return canvas


def pumpkin(size=1):
    drawing, canvas = Canvas(), Canvas()
    drawing.part(tube([(0, -22), (2, -34), (9, -40)], [9, 6]), LEAF)
    for x, width in ((-22, 19), (22, 19), (-10, 18), (10, 18), (0, 13)):
        drawing.part(ellipse(x, 0, width, 28), ORANGE, line=1)
    canvas.place(drawing, scale=size)
    return canvas


def pack(heaped=False):
    """A basket with a bedroll, or `heaped` with parting gifts."""
    canvas = Canvas()
    if heaped:
        canvas.place(pumpkin(1.5), -34, -126)
        canvas.part(
            tube([(-96, -184), (-30, -192), (30, -180)], [40, 44]),
            TEAL,
            detail=props.zigzag(-110, 50, -186, BONE),
            cast=4,
        )
        props.drumstick(canvas, -84, -214, 1.1, True)
        canvas.place(pumpkin(1.15), -18, -236)
        props.pot(canvas, -26, -268, 1.2)
        canvas.place(pumpkin(0.7), -20, -322, turn=0.3)
    weave = "".join(props.zigzag(-70, 50, y, DARK_WOOD, 3, 9, 2) for y in range(-50, 40, 14))
    canvas.part([(-62, -62), (36, -62), (28, 40), (-48, 40)], "#d9a050", 18, detail=weave)
    canvas.part(
        tube([(-58, -72), (-14, -76), (30, -72)], [34, 36]),
        RED,
        cast=3,
        detail=stroke([(-34, -96), (-34, -50)], BONE, 5),
    )
    return canvas


def stick(above=70, below=150):
    canvas = Canvas()
    pole(canvas, (0, below), (2, -above), 11, DARK_WOOD, 0)
    canvas.part(ellipse(3, -above, 12, 11), WOOD)
    return canvas


def staff():
    canvas = stick(130, 176)
    props.crystal(canvas, 3, -134, 52, "#5ff0e0")
    canvas.glow(3, -160, 60, "#7dfff0", 0.5)
    return canvas


def shield(radius=74):
    canvas = Canvas()
    face = patch(ellipse(0, 0, radius * 0.8), BONE) + patch(star(0, 0, radius * 0.66, 0.5, 8), RED, radius=0)
    canvas.part(ellipse(0, 0, radius), RED, detail=face, cast=5, line=2)
    canvas.part(ellipse(0, 0, radius * 0.2), GOLD, cast=3)
    return canvas


def sled():
    """The warden's shield, face down."""
    canvas = Canvas()
    canvas.part(
        [corner(-250, -44), (0, -22), corner(250, -50), (190, 14), (0, 40), (-190, 16)],
        RED,
        detail=props.zigzag(-240, 240, 8, BONE, 9, 20, 6),
    )
    canvas.part(
        tube([(-250, -46), (-130, -24), (0, -18), (130, -26), (250, -52)], [16, 18, 16]), GOLD, cast=3
    )
    return canvas


def sized(drawing, scale, turn=0, x=0, y=0):
    """A drawing made ready for a hand."""
    canvas = Canvas()
    canvas.place(drawing, x, y, scale, turn)
    return canvas


def peering_eyes(gaze=(-0.8, 0)):
    canvas = Canvas()
    for side in (-1, 1):
        faces.eye(canvas, side * 17, 0, side, "wide", "#000000", gaze, iris=TEAL)
    return canvas
