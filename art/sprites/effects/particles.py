"""Small things that the engine moves, tints, scales and fades. Their origin is their centre."""

from math import cos, pi

from kit.canvas import Canvas
from kit.color import CUT_WOOD, STONE, WHITE, WOOD, tone
from kit.shapes import box, corner, ellipse, leaf, moved, patch, path_data, star, stroke

_SHADE = "#d4d4dc"
_EDGE = "#8c8c98"


def _pale(outline, radius=None, detail="", edge=0):
    """A white shape, with a grey `edge` that a tint turns into its own darker outline."""
    canvas = Canvas()
    if edge:
        pen = f'stroke="{_EDGE}" stroke-width="{2 * edge}" stroke-linejoin="round"'
        canvas.mark(f'<path d="{path_data(outline, radius)}" {pen}/>')
    canvas.mark(patch(outline, WHITE, 1, radius) + detail, outline)
    return canvas


def dot():
    return _pale(ellipse(0, 0, 12))


def glow():
    canvas = Canvas()
    canvas.glow(0, 0, 64, WHITE, 1)
    return canvas


def spark():
    canvas = _pale(
        [corner(*point) if i % 2 == 0 else point for i, point in enumerate(star(0, 0, 24, 0.24, 4))]
    )
    canvas.glow(0, 0, 20, WHITE, 0.7)
    return canvas


def five_star():
    facets = "".join(
        patch(moved([(0, 0), (0, -21), (6.5, -9.5)], turn=i * pi * 0.4), _SHADE, 0.55, 1) for i in range(5)
    )
    return _pale(star(0, 0, 24, 0.52), 3.5, facets)


def ring():
    canvas = Canvas()
    for width, opacity in ((16, 0.14), (10, 0.3), (5, 1)):
        canvas.air(
            f'<circle r="56" fill="none" stroke="#fff" stroke-width="{width}" opacity="{opacity}"/>',
            box(-64, -64, 128, 128),
        )
    return canvas


def dust():
    """A round cartoon puff."""
    canvas = Canvas()
    for x, y, radius in ((-3, -12, 17), (15, -4, 15), (-18, 2, 14), (10, 11, 14), (-6, 10, 16)):
        ball = ellipse(x, y, radius)
        canvas.mark(patch(ball, "#e0dee2") + patch(ellipse(x - 1.5, y - 2.5, radius - 3), WHITE), ball)
    return canvas


def streak():
    return _pale([corner(-48, 0), (20, -4.5), (44, -3), (48, 0), (44, 3), (20, 4.5)])


def confetti():
    return _pale(
        [(-10, -7), (11, -5), (10, 7), (-11, 5)],
        1.5,
        patch([(3, -5.7), (11, -5), (10, 7), (1, 6)], _SHADE, 0.7, 1),
    )


def falling_leaf():
    veins = stroke([(-21, -1), (-2, 1), (14, 3)], _EDGE, 1.8)
    veins += "".join(stroke([(x + 6, -4), corner(x, 1), (x + 5, 6)], _SHADE, 1.4) for x in (-9, -1))
    return _pale(leaf(-17, 0, 0, 36, 19, 0.1), detail=veins, edge=1)


def petal():
    outline = [corner(-12, 0), (-2, -7), (9, -7), (12, -3), corner(9, 0), (12, 3), (9, 7), (-2, 7)]
    return _pale(outline, detail=patch(leaf(-12, 0, 0, 14, 6), _SHADE, 0.8))


def snowflake():
    canvas = Canvas()
    for color, width in (("#a8c4e4", 5), (WHITE, 3)):
        for i in range(6):
            for line in ([(0, 0), (0, -14)], [(-4.5, -11.5), corner(0, -7.5), (4.5, -11.5)]):
                canvas.mark(stroke(moved(line, turn=i * pi / 3), color, width), box(-16, -16, 32, 32))
    return canvas


def ember():
    canvas = _pale([(-4, -2), (1, -8), (5, 0), (0, 6)], 2)
    canvas.glow(0, 0, 16, WHITE, 0.85)
    return canvas


def sand():
    canvas = Canvas(1)
    vary = canvas.rng.uniform
    for _ in range(14):
        grain = ellipse(vary(-28, 28), vary(-9, 9), vary(2, 4), vary(1.3, 2))
        canvas.mark(patch(grain, WHITE, vary(0.5, 1)), grain)
    return canvas


def drop():
    outline = [corner(0, -15), (7, -2), (9, 7), (0, 14), (-9, 7), (-7, -2)]
    return _pale(outline, detail=stroke([(5, 1), (5.5, 7), (0, 11)], _SHADE, 3), edge=0.8)


def note():
    canvas = Canvas()
    for color, grow in ((_EDGE, 2), (WHITE, 0)):
        for x, y in ((-12, 15), (12, 10)):
            canvas.mark(patch(ellipse(x, y, 8 + grow, 6 + grow, turn=-0.4), color))
            canvas.mark(stroke([(x + 5.5, y - 2), (x + 5.5, y - 29)], color, 4 + 2 * grow))
        canvas.mark(stroke([(-5, -14), (16, -19)], color, 7 + 2 * grow), box(-22, -24, 44, 48))
    return canvas


def snore():
    letter = [
        (-14, -16),
        (14, -16),
        (14, -9),
        (-2, 8),
        (14, 8),
        (14, 16),
        (-14, 16),
        (-14, 9),
        (2, -8),
        (-14, -8),
    ]
    return _pale(moved(letter, turn=-0.15), 2, edge=2)


def stone_chip():
    canvas = Canvas()
    top = patch([(-12, -3), (-4, -11), (9, -8), (2, 0)], tone(STONE, 0.55), 1, 1)
    canvas.part([(-12, -3), (-4, -11), (9, -8), (12, 4), (1, 11), (-9, 7)], STONE, 2, detail=top)
    return canvas


def wood_chip():
    canvas = Canvas()
    grain = stroke([(-16, 5), (14, 4)], WOOD, 5) + stroke([(-9, -2), (7, -2)], "#d8a058", 1.2)
    canvas.part([(-16, 1), (-10, -6), (16, -6), (10, -1), (14, 4), (-11, 6)], CUT_WOOD, 1, detail=grain)
    return canvas


def arrow_up():
    canvas = Canvas()
    canvas.part([(0, -26), (22, 0), (10, 0), (10, 24), (-10, 24), (-10, 0), (-22, 0)], "#6cd034", 3, line=2)
    return canvas


def butterfly(phase):
    """Seen from above, head up; pale enough to be tinted."""
    canvas = Canvas()
    spread = 0.62 + 0.38 * cos(2 * pi * phase)
    for side in (-spread, spread):
        for x, y, rx, ry, turn in ((8, 7, 8, 7, 0.6), (11, -6, 12, 8.5, -0.6)):
            wing = [(u * side, v) for u, v in ellipse(x, y, rx, ry, turn=turn)]
            eye = patch(ellipse((x + 3) * side, y * 1.3, 3.4 * spread, 3.2), "#f4a040")
            canvas.part(wing, "#fff4c4", line=0.7, shade=0.3, detail=eye)
    canvas.mark(stroke([(0, -7), (0, 9)], "#5a3c38", 3.6))
    canvas.mark(stroke([(-4, -15), corner(0, -7), (4, -15)], "#5a3c38", 1.2))
    return canvas
