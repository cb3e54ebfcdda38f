"""Things that move in a loop. Each takes a phase from 0 to 1."""

from math import pi, sin

from kit.color import BONE, WHITE
from kit.shapes import corner, ellipse, moved, patch, star


def smoke(canvas, x, y, phase, height=56, color=WHITE):
    for i in range(3):
        age = (phase + i) / 3
        u, v, radius = x + 16 * age + 4 * sin(age * 7), y - height * age, 6 + 11 * age
        lobes = [(0, 0, 1), (-0.7, 0.3, 0.66), (0.75, 0.25, 0.7)]
        puff = "".join(
            patch(ellipse(u + a * radius, v + b * radius + 2, radius * c), "#b9b4cc") for a, b, c in lobes
        )
        puff += "".join(
            patch(ellipse(u + a * radius - 1, v + b * radius, radius * c * 0.92), color) for a, b, c in lobes
        )
        opacity = min(1, age * 8, (1 - age) * 2) * 0.9
        canvas.air(f'<g opacity="{opacity:.2f}">{puff}</g>', ellipse(u, v, radius * 1.6))


def flag(canvas, x, y, color, phase, length=44):
    """A pennant whose upper corner is tied at (x, y)."""

    def at(along, down):
        return (x + along * length, y + down + 5 * along**0.5 * sin(2 * pi * (along * 0.9 - phase)))

    outline = [
        corner(*at(0, 0)),
        at(0.33, 2),
        at(0.66, 6),
        corner(*at(1, 13)),
        at(0.66, 21),
        at(0.33, 25),
        corner(*at(0, 28)),
    ]
    canvas.part(outline, color, detail=patch(ellipse(*at(0.3, 14), 5), BONE), shade=0.6)


def limp_flag(canvas, x, y, color):
    canvas.part(moved([corner(0, 0), (12, 9), (16, 26), corner(13, 44), (6, 34), corner(0, 28)], x, y), color)


def flame(canvas, x, y, height, phase, colors=("#f2481e", "#ff9c1e", "#ffee8a")):
    def sway(offset):
        return 0.09 * sin(2 * pi * (phase + offset))

    outline = [
        (0, 0.06),
        (-0.3, -0.06),
        (-0.38, -0.3),
        corner(-0.3 + sway(0.3), -0.68 + sway(0.6)),
        (-0.17, -0.52),
    ]
    outline += [
        (-0.1 - sway(0.1), -0.76),
        corner(sway(0) * 1.5, -1.05 + sway(0.25)),
        (0.18 - sway(0.1), -0.68),
        (0.2, -0.5),
    ]
    outline += [corner(0.34 + sway(0.7), -0.66 + sway(0.1)), (0.38, -0.28), (0.29, -0.05)]
    canvas.glow(x, y - height * 0.4, height * 0.8, colors[1], 0.5)
    for color, size in zip(colors, (1, 0.76, 0.46)):
        shape = moved(outline, x, y, height * size, flip=size == 0.76)
        canvas.air(patch(shape, color), shape)


def twinkles(canvas, places, phase, size=13):
    for i, (x, y) in enumerate(places):
        radius = size * sin(pi * ((phase + i * 0.38) % 1)) ** 2
        canvas.air(patch(star(x, y, radius + 0.1, 0.26, 4), "#fffbe0", 1, 0), ellipse(x, y, size))


def chips(canvas, x, y, phase, color, reach=40):
    """Bits that spray from (x, y), to the right if `reach` is positive."""
    for i in range(6):
        age = (phase + i / 6) % 1
        u, v = x + reach * age * (0.6 + 0.2 * (i % 3)), y - (90 + 22 * (i % 3)) * age * (0.95 - age)
        bit = ellipse(u, v, 5 - 2 * age, 3, 4, turn=i + age * 6)
        canvas.air(patch(bit, color, min(1, 3 - 3 * age), 1), bit)
