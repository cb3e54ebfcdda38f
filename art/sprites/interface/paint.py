"""Strokes and ornaments that all the interface's pieces share."""

from math import cos, pi, sin

from kit.canvas import Canvas
from kit.color import DEEP_LEAF, GOLD, LEAF, LIME, RED, WHITE, tone
from kit.shapes import ellipse, leaf, patch, star, stroke

INK = "#4a2414"
CREAM = "#fff8e4"
ROPE = "#ecc06a"
ICON_RING = 2.2


def framed(width, height, seed=1):
    """A canvas of exactly this size around its origin."""
    return Canvas(seed, (-width / 2, -height / 2, width, height))


def ramp(canvas, *colors):
    """A top-to-bottom gradient: its definition, and the paint that refers to it."""
    name = canvas.new_id()
    last = max(1, len(colors) - 1)
    stops = "".join(f'<stop offset="{i / last:.2f}" stop-color="{c}"/>' for i, c in enumerate(colors))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>', f"url(#{name})"


def _rectangle(canvas, inset, radius):
    """The attributes of a rounded rectangle `inset` (all round, or left, top, right, bottom) from the frame."""
    left, top, right, bottom = inset if isinstance(inset, tuple) else (inset,) * 4
    x, y, width, height = canvas.frame
    width, height = width - left - right, height - top - bottom
    radius = min(radius, width / 2, height / 2)
    return f'x="{x + left}" y="{y + top}" width="{width}" height="{height}" rx="{radius}"'


def slab(canvas, inset, radius, *colors, opacity=1, detail=""):
    """A rounded rectangle, lit from straight above so that it can be stretched sideways."""
    shape = _rectangle(canvas, inset, radius)
    gradient, paint = ramp(canvas, *colors)
    canvas.mark(f'{gradient}<rect {shape} fill="{paint}" opacity="{opacity}"/>')
    if detail:
        name = canvas.new_id()
        canvas.mark(
            f'<clipPath id="{name}"><rect {shape}/></clipPath><g clip-path="url(#{name})">{detail}</g>'
        )


def band(canvas, inset, radius, color, width, opacity=1):
    """The line of a rounded rectangle, as SVG."""
    shape = _rectangle(canvas, inset, radius)
    return f'<rect {shape} fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity}"/>'


def blurred(canvas, svg, amount):
    name = canvas.new_id()
    return (
        f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%">'
        f'<feGaussianBlur stdDeviation="{amount}"/></filter><g filter="url(#{name})">{svg}</g>'
    )


def disc(canvas, x, y, radius, *colors):
    gradient, paint = ramp(canvas, *colors)
    canvas.mark(
        f'{gradient}<circle cx="{x}" cy="{y}" r="{radius}" fill="{paint}"/>',
        [(x - radius, y - radius), (x + radius, y + radius)],
    )


def polar(radius, angle, x=0, y=0):
    return (x + radius * cos(angle), y + radius * sin(angle))


def arc(radius, start, end, x=0, y=0, steps=8):
    return [polar(radius, start + (end - start) * i / steps, x, y) for i in range(steps + 1)]


def veined_leaf(canvas, x, y, angle, length, color=LEAF):
    tip = polar(length * 0.8, angle + 0.05, x, y)
    veins = stroke([(x, y), tip], tone(color, -0.45), length * 0.035)
    for along in (0.25, 0.45):
        root = polar(length * along, angle + 0.04, x, y)
        for side in (-0.7, 0.7):
            veins += stroke(
                [root, polar(length * 0.2, angle + side, *root)], tone(color, -0.4), length * 0.022
            )
    canvas.part(leaf(x, y, angle, length, length * 0.5, 0.08), color, line=2, cast=3, detail=veins)


def fruit(canvas, x, y, radius, color=RED):
    shine = patch(
        ellipse(x - radius * 0.35, y - radius * 0.4, radius * 0.28, radius * 0.2, turn=-0.6), WHITE, 0.8
    )
    canvas.part(ellipse(x, y, radius), color, cast=2, detail=shine)


def sprig(flip=False):
    """A fan of leaves with berries, pointing left unless flipped."""
    fan = Canvas()
    for turn, length, color in (
        (-1.0, 76, DEEP_LEAF),
        (0.95, 80, DEEP_LEAF),
        (-0.48, 102, LEAF),
        (0.47, 106, LEAF),
        (0, 122, LIME),
    ):
        veined_leaf(fan, 56, 0, pi + turn, length, color)
    for x, y in ((38, -11), (36, 12), (54, 2)):
        fruit(fan, x, y, 11)
    canvas = Canvas()
    canvas.place(fan, flip=flip)
    return canvas


def twinkle(canvas, x, y, radius):
    canvas.air(patch(star(x, y, radius, 0.26, 4), WHITE, 0.95, 1), ellipse(x, y, radius))


def faceted_star(canvas, x, y, radius, color=GOLD):
    """A plump star, each arm with a lit and a shaded side."""
    outline = star(x, y, radius, 0.56)
    facets = ""
    for i in range(0, 10, 2):
        facets += patch([(x, y), outline[i], outline[i + 1]], tone(color, -0.4), 0.38, 0)
        facets += patch([(x, y), outline[i], outline[i - 1]], tone(color, 0.7), 0.35, 0)
    shine = ellipse(x - radius * 0.2, y - radius * 0.26, radius * 0.17, radius * 0.09, turn=-0.8)
    facets += patch(shine, WHITE, 0.8 if color == GOLD else 0.15)
    canvas.part(outline, color, radius * 0.2, line=1.2 + radius * 0.025, cast=3, detail=facets, shade=0.5)


def stone_rim(canvas, outer, inner, count, color="#ddd2bd"):
    """A ring of dressed stones on a dark bed."""
    disc(canvas, 0, 0, outer + 2.5, INK)
    step = 2 * pi / count
    for i in range(count):
        start, end = (i + 0.03) * step - pi / 2, (i + 0.97) * step - pi / 2
        block = arc(outer - 0.5, start, end, steps=4) + arc(inner, end, start, steps=4)
        lit = -0.16 * sin(start + 0.9) - 0.03 + canvas.rng.uniform(-0.05, 0.05)
        pit = polar((outer + inner) / 2, start + step * canvas.rng.uniform(0.25, 0.75))
        fleck = patch(ellipse(*pit, 2.2, 1.5), tone(color, -0.5), 0.4)
        canvas.part(block, tone(color, lit), 4, line=0.7, shade=0.55, detail=fleck)


def dome(canvas, radius, color, sunk=False):
    """The glossy face of a round button."""
    disc(canvas, 0, 0, radius + 2.5, tone(color, -0.9))
    if sunk:
        disc(canvas, 0, 0, radius, tone(color, -0.55), tone(color, -0.3))
        disc(canvas, 0, 2.5, radius - 3, tone(color, -0.25), tone(color, -0.05))
        return
    disc(canvas, 0, 0, radius, tone(color, 0.6), tone(color, -0.25), tone(color, -0.45))
    disc(canvas, 0, -1, radius - 3.5, tone(color, 0.22), color, tone(color, -0.14))
    canvas.mark(patch(ellipse(0, -radius * 0.47, radius * 0.66, radius * 0.39), WHITE, 0.17))
    canvas.mark(stroke(arc(radius * 0.82, -2.7, -2.1), WHITE, radius * 0.08, 0.7))
