"""Small things that many obstacles are put together from."""

from math import cos, pi, sin

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, CUT_WOOD, DARK_WOOD, GOLD, ORANGE, RED, SNOW, STONE, WHITE, WOOD, tone
from kit.materials import pole, rock
from kit.shapes import corner, ellipse, leaf, moved, patch, star, stroke, tube

ROPE = "#f0d291"
PLANK = "#e0a054"
SANDSTONE = "#d9c7a6"
TERRACOTTA = "#d9692f"
HOLLOW = "#3a1f24"


def with_snow(atlas, name, draw, **options):
    """Adds a sprite and its snow-capped twin."""
    atlas.add(name, draw, **options)
    atlas.add(f"{name}_snow", draw, snow=True, **options)


def grounded(seed, width, y=0):
    """A new canvas with the shadow of something `width` wide that stands on (0, y)."""
    canvas = Canvas(seed)
    canvas.shadow(width * 0.06, y + width * 0.05, width * 0.6, width * 0.26)
    return canvas


def jagged(points):
    return [corner(x, y) for x, y in points]


def zigzag(left, right, y, color, swing=4, step=8, width=2.6):
    xs = np.arange(left, right + 1, step)
    return stroke([corner(x, y + swing * (-1) ** i) for i, x in enumerate(xs)], color, width)


def spiral(x, y, radius, color, width=3):
    turns = np.arange(0.5, 13, 0.7)
    return stroke([(x + cos(t) * t * radius / 13, y + sin(t) * t * radius / 13) for t in turns], color, width)


def ball(canvas, x, y, radius, color):
    """Anything round and glossy: a fruit, a bead, a bubble."""
    gleam = ellipse(x - radius * 0.35, y - radius * 0.42, radius * 0.28, radius * 0.17, turn=-0.6)
    canvas.part(
        ellipse(x, y, radius, radius * 0.95), color, line=1.2, cast=2, detail=patch(gleam, WHITE, 0.85)
    )


def bone(canvas, start, end, width=8):
    start, end = np.array(start, float), np.array(end, float)
    across = (end - start)[::-1] * [-1, 1] / np.hypot(*(end - start)) * width * 0.5
    for knob in (start + across, start - across, end + across, end - across):
        canvas.part(ellipse(*knob, width * 0.72), BONE, line=1.2, shade=0.6)
    canvas.part(
        tube([start, (start + end) / 2, end], [width, width * 0.85, width]), BONE, line=0.6, shade=0.6
    )


def drumstick(canvas, x, y, size=1, flip=False):
    meat = Canvas()
    bone(meat, (4, -3), (36, -27))
    gleam = patch(ellipse(-8, -6, 10, 3.5, turn=-0.6), "#ffd9a8", 0.8)
    meat.part(tube([(-6, 4), (4, -3), (16, -12)], [38, 33, 15]), "#cd5a2b", cast=3, detail=gleam)
    canvas.place(meat, x, y, size, flip=flip)


def crystal(canvas, x, y, height, color, turn=0):
    def shape(points):
        return moved(points, x, y, height, turn)

    facets = patch(shape([(0, -1), (-0.24, -0.72), (-0.16, 0), (-0.06, 0), (-0.08, -0.66)]), WHITE, 0.5, 0)
    facets += patch(
        shape([(0, -1), (0.24, -0.72), (0.16, 0), (0.08, 0), (0.1, -0.66)]), tone(color, -0.5), 0.7, 0
    )
    facets += patch(shape([(0, -1), (0.1, -0.66), (-0.08, -0.66)]), WHITE, 0.75, 0)
    outline = shape([(0, -1), (0.24, -0.72), (0.16, 0), (0, 0.06), (-0.16, 0), (-0.24, -0.72)])
    canvas.part(outline, color, 2, cast=3, detail=facets, shade=0.3)


def block(canvas, x, y, width, height, color=SANDSTONE, depth=12, detail=""):
    """A squared stone whose front face stands on (x, y), showing its top and its right side."""
    left, right, top, back = x - width / 2, x + width / 2, y - height, depth * 0.7
    lid = [(left, top), (left + back, top - depth), (right + back, top - depth), (right, top)]
    side = [(right, top), (right + back, top - depth), (right + back, y - depth), (right, y)]
    faces = patch(lid, tone(color, 0.75), 1, 1) + patch(side, tone(color, -0.45), 1, 1)
    faces += stroke([(left + 2, top), (right, top)], WHITE, 1.6, 0.7)
    canvas.part([*lid[:3], *side[2:], (left, y)], color, 4, cast=3, detail=faces + detail, shade=0.4)


def plank(canvas, start, end, width, color=PLANK, splintered=False):
    """A board with some thickness, pegged at both ends or snapped off at the second."""
    start, end = np.array(start, float), np.array(end, float)
    along = (end - start) / np.hypot(*(end - start))
    across = along[::-1] * [-1, 1] * width / 2
    snap = [end + across * 0.4 - along * 10, end + along * 4, end - across * 0.5 - along * 12]
    outline = [start - across, start + across, end + across, *(snap if splintered else []), end - across]
    color = tone(color, canvas.rng.uniform(-0.16, 0.16))
    grain = [start * 0.78 + end * 0.22, (start + end) / 2 + across * 0.3, start * 0.25 + end * 0.75]
    detail = stroke(grain, tone(color, -0.45), 1.2, 0.7)
    for peg in [start + along * 8] + [end - along * 8] * (not splintered):
        detail += patch(ellipse(*peg, 2), tone(color, -0.7))
    canvas.part([point + [0, 5] for point in outline], tone(color, -0.45), 3, line=1.1, shade=0, light=0)
    canvas.part(outline, color, 3, line=1.1, shade=0.4, detail=detail)


def rope(canvas, points, width=5, color=ROPE):
    canvas.part(tube(points, [width]), color, line=1.1, shade=0, light=0)


def lashing(canvas, x, y, width, color=ROPE):
    for drop in (3, -2):
        rope(canvas, [(x - width / 2, y + drop), (x, y + drop + 2), (x + width / 2, y + drop)], 4.5, color)


def stake(canvas, x, y, height, width=20, color=WOOD, lean=0, snapped=False):
    """An upright log, sharpened or snapped off."""
    half, top, tip = width / 2, y - height, x + lean
    crest = [(0, -width * 0.9)] if not snapped else [(-half * 0.6, -11), (-1, 0), (half * 0.4, -16)]
    outline = [(x - half, y), (tip - half, top), *((tip + u, top + v) for u, v in crest), (tip + half, top)]
    cut = [(tip - width, top + 1), (tip, top + 5), (tip + width, top), (tip, top - 2 * width)]
    detail = patch(cut, CUT_WOOD, 1, 2)
    for side in (-0.4, 0.3):
        rise = canvas.rng.uniform(0.1, 0.4)
        furrow = [(x + side * half + lean * t, y - height * t) for t in (rise, rise + 0.45)]
        detail += stroke(furrow, tone(color, -0.55), 1.4, 0.7)
    color = tone(color, canvas.rng.uniform(-0.12, 0.12))
    canvas.part([*outline, (x + half, y), (x, y + 4)], color, 3, cast=3, detail=detail)


def drum_shape(canvas, x, y, radius, height, color, top_color, detail="", top_detail=""):
    """An upright cylinder standing on (x, y)."""
    arc = [(x + radius * cos(a), y + radius * 0.45 * sin(a)) for a in np.linspace(0, pi, 9)]
    canvas.part(arc + [(x - radius, y - height), (x + radius, y - height)], color, 3, cast=3, detail=detail)
    canvas.part(
        ellipse(x, y - height, radius, radius * 0.45), top_color, line=1.2, shade=0.4, detail=top_detail
    )


def stump(canvas, x, y, radius, height, color=WOOD):
    rings = "".join(
        stroke((ring := ellipse(x, y - height, radius * k, radius * k * 0.45)) + ring[:1], "#c4853f", 1.4)
        for k in (0.35, 0.7)
    )
    drum_shape(canvas, x, y, radius, height, color, CUT_WOOD, top_detail=rings)


def mushroom(canvas, x, y, size=1, color=RED):
    canvas.part(moved(tube([(0, 0), (0, -6), (1, -12)], [8, 6]), x, y, size), BONE, line=1)
    spots = "".join(patch(moved(ellipse(u, v, 2.5), x, y, size), BONE) for u, v in ((-4, -17), (5, -14)))
    cap = [(-12, -10), (-7, -20), (7, -20), (13, -10), (0, -8)]
    canvas.part(moved(cap, x, y, size), color, line=1.1, detail=spots)


def flower(canvas, x, y, radius, color):
    for i in range(5):
        angle = i * 2 * pi / 5 - pi / 2
        petal = ellipse(
            x + cos(angle) * radius * 0.6, y + sin(angle) * radius * 0.55, radius * 0.48, points=8
        )
        canvas.part(petal, color, line=0.8, shade=0.3)
    canvas.part(ellipse(x, y, radius * 0.32, points=8), GOLD, line=0.7)


def veined_leaf(canvas, x, y, angle, length, width, color):
    vein = stroke(
        [(x, y), (x + cos(angle) * length * 0.8, y + sin(angle) * length * 0.8)], tone(color, 0.6), 1.6
    )
    canvas.part(leaf(x, y, angle, length, width), color, line=1.1, detail=vein, shade=0.6)


def tusk(canvas, spine, width, band=None):
    detail = patch(ellipse(*spine[1], width, width * 0.28), band) if band else ""
    canvas.part(tube(spine, [width, width * 0.9, width * 0.62, 2]), BONE, cast=3, detail=detail)


def horned_skull(canvas, x, y, size=1):
    skull = Canvas()
    for side in (-1, 1):
        tusk(skull, [(side * 12, -10), (side * 28, -12), (side * 38, -24), (side * 34, -42)], 12)
    face = "".join(patch(ellipse(side * 9, -2, 6.5, 4.6, turn=-side * 0.5), HOLLOW) for side in (-1, 1))
    face += "".join(patch(ellipse(side * 3.5, 18, 1.8, 3.4), HOLLOW) for side in (-1, 1))
    outline = [(0, -19), (17, -14), (20, 2), (11, 13), (8, 26), (-8, 26), (-11, 13), (-20, 2), (-17, -14)]
    skull.part(outline, BONE, cast=4, detail=face, shade=0.7)
    canvas.place(skull, x, y, size)


def pot(canvas, x, y, size=1, color=TERRACOTTA, content=HOLLOW):
    jar = Canvas()
    jar.part(ellipse(0, -14, 17, 16), color, cast=3, detail=zigzag(-20, 20, -12, BONE, 2.5, 5, 2))
    jar.part(ellipse(0, -28, 12, 6), tone(color, 0.25), detail=patch(ellipse(0, -28, 9, 3.6), content))
    canvas.place(jar, x, y, size)


def pennant(canvas, x, y, height, color):
    pole(canvas, (x, y), (x, y - height), 6, DARK_WOOD, cast=0)
    cloth = [corner(3, 0), (20, -1), corner(44, 12), (22, 20), corner(3, 27)]
    canvas.part(moved(cloth, x, y - height), color, detail=patch(ellipse(x + 16, y - height + 12, 5), BONE))


def pebbles(canvas, places, color=STONE):
    """Stones at (x, y, width), laid back to front."""
    for x, y, width in sorted(places, key=lambda place: place[1]):
        rock(canvas, x, y, width, width * 0.7, tone(color, canvas.rng.uniform(-0.1, 0.15)))


def stone_ring(x, y, radius, count, size):
    """Places for `pebbles` in a circle on the ground: the far half and the near half."""
    angles = [(i + 0.5) * 2 * pi / count for i in range(count)]
    places = [(x + radius * cos(a), y + radius * 0.5 * sin(a) + size * 0.25, size) for a in angles]
    return places[count // 2 :], places[: count // 2]


def drift(canvas, x, y, width):
    """A low heap of snow."""
    shape = ellipse(x, y, width / 2, width * 0.2, 9, jitter=0.16, rng=canvas.rng)
    canvas.mark(patch(moved(shape, 1, 3), "#9db9e0") + patch(shape, SNOW), moved(shape, 1, 3))


def sparkle(canvas, x, y, radius, color=WHITE):
    shape = star(x, y, radius, 0.26, 4)
    canvas.air(patch(shape, color, 1, 0.5), shape)


def flame(canvas, x, y, width, height, phase):
    """Three nested tongues of fire that lick upward once in a phase."""
    layers = (("#c92f1c", 1.07), ("#f5571f", 1), (ORANGE, 0.8), (GOLD, 0.57), ("#fff6c0", 0.3))
    for color, size in layers:

        def at(u, v):
            sway = sin(2 * pi * (phase - v * 0.9)) * 0.13 * v
            stretch = 1 + 0.13 * sin(2 * pi * (phase + u * 1.3))
            return (x + (u + sway) * width * size, y - v * height * size * stretch + (size - 1) * 5)

        outline = [at(0, -0.06), at(-0.4, 0.06), at(-0.5, 0.3), corner(*at(-0.4, 0.66)), at(-0.24, 0.5)]
        outline += [at(-0.17, 0.72), corner(*at(0.02, 1)), at(0.17, 0.72), at(0.24, 0.56)]
        outline += [corner(*at(0.38, 0.74)), at(0.5, 0.32), at(0.4, 0.06)]
        canvas.air(patch(outline, color), outline)
    for i in range(3):
        age = (phase + i / 3) % 1
        ember = ellipse(
            x + width * 0.3 * sin(i * 2.4 + age * 4), y - height * (0.7 + 0.5 * age), 3.6 - 2.4 * age
        )
        canvas.air(patch(ember, GOLD), ember)


def smoke(canvas, x, y, height, phase, color="#f4eee8"):
    for i in range(3):
        age = (phase + i / 3) % 1
        centre, radius = (x + 9 * sin(age * 5) + age * 12, y - height * age), 6 + 12 * age
        puff = ellipse(*centre, radius, radius * 0.85)
        canvas.air(patch(puff, color, 0.75 * sin(pi * age)), puff)
