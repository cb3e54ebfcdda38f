"""Large things that appear in only a picture or two."""

from math import cos, pi, sin

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, DARK_WOOD, ORANGE, RED, WOOD, tone
from kit.materials import pole, rock
from kit.shapes import corner, ellipse, leaf, moved, patch, stroke, tube
from pictures.comics import faces
from sprites.obstacles import props


def footbridge(near_side):
    """An arched bridge seen from the river: its deck and far rail, or only the `near_side` that hides the feet."""
    canvas = Canvas(2)

    def deck(x):
        return -60 * (1 - (x / 300) ** 2) + (16 if near_side else -16)

    posts = (-280, -150, 150, 280)
    for x in posts:
        pole(
            canvas, (x, 70 if near_side else deck(x)), (x, deck(x) - 84), 17, WOOD if near_side else DARK_WOOD
        )
    for left, right in zip(posts, posts[1:]):
        middle = (left + right) / 2
        props.rope(
            canvas, [(left, deck(left) - 68), (middle, deck(middle) - 40), (right, deck(right) - 68)], 6
        )
    if near_side:
        canvas.part(tube([(x, deck(x) + 16) for x in range(-300, 301, 60)], [22, 24, 22]), DARK_WOOD)
        for x in range(-290, 291, 29):
            canvas.part(
                ellipse(x, deck(x), 14, 11), "#f5cf8a", line=2, detail=props.spiral(x, deck(x), 7, WOOD, 1.5)
            )
    else:
        for x in range(-290, 291, 29):
            canvas.part(
                tube([(x * 0.96, deck(x)), (x * 0.98, deck(x) + 14), (x, deck(x) + 26)], [26, 28]), "#d8964c"
            )
    return canvas


def sleeping_wolf():
    """Curled up, facing left, with its chin on its paws."""
    canvas, grey, pale = Canvas(), "#9098b8", "#f0f0fa"
    canvas.shadow(20, 0, 170, 22)
    fur = "".join(
        stroke([(x, y), (x + 12, y + 5), (x + 20, y + 16)], tone(grey, -0.4), 2.5)
        for x, y in ((10, -112), (50, -118), (30, -88), (86, -100))
    )
    canvas.part([(-70, -6), (-60, -90), (20, -136), (110, -122), (160, -60), (140, -4)], grey, detail=fur)
    canvas.part(ellipse(98, -48, 54, 46), grey, line=1, cast=3)
    tail = [(160, -50), (166, -10), (110, 16), (40, 16), corner(-8, -8), (36, -26), (96, -24), (136, -34)]
    canvas.part(
        tail,
        grey,
        cast=4,
        detail=patch(
            [(-20, -40), (44, -34), (32, -16), (52, -6), (34, 4), (48, 26), (-20, 26)], pale, radius=0
        ),
    )
    for x in (-146, -66):
        canvas.part(
            ellipse(x, -4, 34, 16),
            pale,
            detail="".join(stroke([(x + u, -4), (x + u - 2, 10)], grey, 2) for u in (-16, -2)),
        )
    for x, angle in ((-122, -1.95), (-54, -1.05)):
        canvas.part(leaf(x, -90, angle, 78, 50), grey, detail=patch(leaf(x, -96, angle, 58, 26), "#f0a0b4"))
    cheeks = [
        (-92, -116),
        (-40, -100),
        corner(-10, -58),
        corner(-26, -54),
        corner(-14, -34),
        (-56, -14),
        (-116, -14),
        corner(-164, -36),
        corner(-154, -54),
        corner(-166, -60),
        (-140, -100),
    ]
    canvas.part(
        cheeks,
        grey,
        cast=5,
        detail=patch([(-180, -50), (-130, -56), (-100, -66), (-60, -54), (0, -48), (-90, 10)], pale),
    )
    canvas.part(ellipse(-108, -34, 34, 23), pale, line=1, cast=2)
    canvas.part([(-130, -48), (-102, -48), (-116, -32)], faces.INK, 9)
    canvas.mark(
        stroke([(-130, -26), (-122, -22), corner(-115, -30), (-102, -21), (-86, -30)], faces.INK, 2.4)
    )
    for side in (-1, 1):
        faces.eye(canvas, -98 + side * 30, -72, side, "shut", grey, (0, 0))
    return canvas


def cave():
    """A heap of great boulders around a violet darkness."""
    canvas = Canvas(4)
    vary = canvas.rng.uniform
    for x, y, width, height in (
        (330, -260, 520, 420),
        (-60, -330, 480, 330),
        (-330, -130, 330, 330),
        (470, 0, 380, 420),
    ):
        rock(canvas, x, y, width, height, "#78749c", True)
    depths = "".join(patch(ellipse(20, 0, size, size * 0.9), "#8c50f0", 0.07) for size in range(60, 330, 18))
    canvas.part(
        [corner(-300, 10), (-290, -240), (0, -440), (320, -240), corner(330, 10), (20, 26)],
        "#140a34",
        detail=depths,
        light=0,
        line=0,
    )
    for x, length in ((-130, 110), (-60, 130), (30, 90), (110, 140), (180, 120)):
        canvas.part([(x - 30, -400), (x + 30, -400), (x + 2, -380 + length)], "#443c74", 6)
    for angle in (0.08, pi - 0.08, 0.46, pi - 0.46, 0.86, pi - 0.86, 1.22, pi - 1.22, pi / 2):
        x, y = 15 + 350 * cos(angle), 60 - 430 * sin(angle)
        rock(
            canvas,
            x,
            y,
            vary(180, 220),
            vary(170, 200) - 50 * sin(angle),
            tone("#9890b0", vary(-0.15, 0.1)),
            angle % pi > 0.4,
        )
    for x in (-190, -150, 220):
        vine = [(x + 7 * sin(i * 1.4), -370 + i * 24) for i in range(6 + x % 3)]
        for i, (u, v) in enumerate(vine):
            canvas.part(leaf(u, v, pi / 2 + 0.8 * (-1) ** i, 32, 19), "#3c9c48", line=1)
    return canvas


def snow_warden():
    """A snowman with a familiar moustache."""
    canvas, snow = Canvas(6), "#f4f8ff"
    canvas.shadow(0, 0, 130, 22)
    for side in (-1, 1):
        pole(canvas, (side * 60, -210), (side * 150, -260), 9, DARK_WOOD)
        pole(canvas, (side * 126, -246), (side * 160, -236), 7, DARK_WOOD)
        canvas.part(moved(tube([(40, -350), (70, -362), (80, -400)], [22, 16, 4]), flip=side < 0), "#b4e4fa")
    for y, radius in ((-80, 108), (-200, 80), (-306, 60)):
        canvas.part(ellipse(0, y, radius, radius * 0.88, jitter=0.03, rng=canvas.rng), snow, cast=5)
    canvas.part(
        [corner(-54, -334), (-36, -374), (0, -386), (36, -374), corner(54, -334), (0, -342)],
        RED,
        detail=props.zigzag(-56, 56, -352, BONE),
    )
    for x, y in ((-20, -320), (20, -320), (0, -216), (0, -184), (0, -110)):
        canvas.part(ellipse(x, y, 7.5), "#484058")
    for flip in (False, True):
        canvas.part(moved(leaf(0, -294, 0.5, 56, 20, -0.6), flip=flip), "#2c7850")
    canvas.part(ellipse(0, -300, 12, 10), ORANGE)
    return canvas


def snowball():
    canvas = Canvas()
    canvas.part(ellipse(0, -6, 20), "#f4f8ff")
    return canvas


def scaffold(axles, floor):
    """Posts and beams that carry an axle at each (x, y)."""
    canvas = Canvas(8)
    for x, y in axles:
        for side in (-1, 1):
            pole(canvas, (x + side * (floor - y) * 0.22, floor), (x, y - 20), 26, DARK_WOOD)
    xs = np.array(axles)[:, 0]
    pole(canvas, (xs.min() - 110, floor - 110), (xs.max() + 110, floor - 100), 22, WOOD)
    return canvas


def windswept_palm():
    """Bent to the left by a gale, with every frond streaming."""
    canvas = Canvas(9)
    canvas.shadow(-10, 0, 80, 16)
    trunk = [(-170 * t**2.2, -470 * t + 40 * t**3) for t in np.linspace(0, 1, 12)]
    for low, high in zip(trunk, trunk[1:]):
        canvas.part(
            tube([low, np.add(low, high) / 2, high], [44 + low[1] / 40, 54 + low[1] / 40]), WOOD, cast=3
        )
    x, y = trunk[-1]
    for lift, length, green in (
        (150, 200, "#23854a"),
        (-70, 230, "#23854a"),
        (100, 290, "#3c9c3c"),
        (-24, 300, "#3c9c3c"),
        (44, 330, "#52b035"),
    ):
        rib = [
            (
                x - length * t * t * 0.7 - length * t * 0.3 + lift * 0.5 * sin(pi * t) * (lift > 0),
                y - lift * sin(t * 1.9),
            )
            for t in np.linspace(0, 1, 11)
        ]
        for i, (u, v) in enumerate(rib[1:]):
            for side in (-1, 1):
                canvas.part(
                    leaf(u, v, pi + side * (0.62 - i * 0.04), 74 - i * 3, 20, -side * 0.2),
                    green,
                    line=0.9,
                    shade=0.4,
                )
        canvas.mark(stroke(rib, tone(green, 0.5), 4))
    for u, v in ((-14, 24), (18, 20)):
        canvas.part(ellipse(x + u, y + v, 21), DARK_WOOD, cast=3)
    return canvas
