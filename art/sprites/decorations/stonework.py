"""What the rocks of every land are made of: crags, columns, crystals and pebbles."""

import numpy as np

from kit.canvas import Canvas
from kit.color import blend, tone
from kit.shapes import corner, ellipse, moved, patch, stroke
from sprites.decorations.foliage import snow_cap

LAVA = "#ff7a24"
LAVA_CORE = "#ffdc6a"

_CRAG = [
    (-0.5, 0),
    (-0.44, -0.27),
    (-0.35, -0.33),
    (-0.28, -0.64),
    (-0.18, -0.7),
    (-0.05, -1),
    (0.09, -0.93),
    (0.2, -0.62),
    (0.3, -0.55),
    (0.38, -0.26),
    (0.5, -0.02),
    (0.14, 0.07),
    (-0.22, 0.06),
]
_CRAG_RIDGE = [(-0.03, -1.05), (0.03, -0.7), (-0.06, -0.56), (0.08, -0.33), (0.0, -0.2), (0.12, 0.12)]
_CRAG_FACETS = [
    [(-0.18, -0.7), (-0.14, -0.48), (-0.25, -0.3), (-0.28, -0.64)],
    [(-0.35, -0.33), (-0.26, -0.14), (-0.36, 0.04), (-0.44, -0.27)],
    [(-0.05, -1), (-0.02, -0.74), (-0.12, -0.6), (-0.15, -0.72)],
    [(-0.08, -0.4), (-0.04, -0.12), (-0.16, 0.02), (-0.17, -0.2)],
]
_CRAG_SNOWLINE = [
    (0.5, -0.5),
    (0.22, -0.5),
    (0.15, -0.62),
    (0.08, -0.46),
    (0, -0.6),
    (-0.1, -0.44),
    (-0.17, -0.58),
    (-0.27, -0.47),
    (-0.5, -0.6),
    (-0.3, -1.1),
    (0.3, -1.1),
]


def lava_vein(points, width=3):
    """A glowing crack, as SVG."""
    points = [corner(*point[:2]) for point in points]
    return (
        stroke(points, "#e0401c", width * 3.4, 0.28)
        + stroke(points, LAVA, width)
        + stroke(points, LAVA_CORE, width * 0.35)
    )


def crag(canvas, x, y, width, height, color, cap=None, veined=False):
    """A pointed rock with a lit face and a dark one. `cap` is the colour of snow on its peak."""
    vary = canvas.rng.uniform
    lean = vary(-0.1, 0.1)

    def fitted(points, jitter=0.0):
        return [
            (x + width * (u - lean * v + vary(-jitter, jitter)), y + height * (v + vary(-jitter, jitter)))
            for u, v in points
        ]

    ridge = fitted(_CRAG_RIDGE, 0.025)
    detail = "".join(patch(fitted(facet, 0.015), tone(color, 0.3), 0.55, 2) for facet in _CRAG_FACETS)
    if cap:
        detail += patch(fitted(_CRAG_SNOWLINE, 0.02), cap, 1, 6)
    detail += patch(
        ridge + fitted([(0.7, 0.12), (0.7, -1.05)]), "#34509c" if cap else tone(color, -0.6), 0.36, 2
    )
    detail += patch(
        fitted([(0.2, -0.62), (0.17, -0.36), (0.28, -0.2), (0.26, 0.1), (0.6, 0.1), (0.5, -0.6)], 0.02),
        tone(color, -0.7),
        0.3,
        2,
    )
    if veined:
        detail += lava_vein(ridge[2:], 1.5 + width * 0.012)
        detail += lava_vein(
            [ridge[3], *fitted([(0.2, -0.24), (0.22, -0.1), (0.33, 0.03)])], 1 + width * 0.008
        )
    canvas.part(
        fitted(_CRAG, 0.022), color, width * 0.035, line=1.2, cast=6, detail=detail, shade=0.3, light=0.6
    )


def butte(canvas, x, y, width, height, color, top_color):
    """A flat-topped cliff: an angular summit, and under each of its near edges a face of layered rock."""
    vary = canvas.rng.uniform
    half = width / 2
    plan = [
        (-1, -0.02),
        (-0.78, 0.2),
        (-0.42, 0.17),
        (-0.2, 0.36),
        (0.3, 0.33),
        (0.48, 0.16),
        (0.86, 0.17),
        (1, -0.06),
    ]
    rim = np.array(
        [
            (x + half * 0.86 * (u + vary(-0.06, 0.06)), y - height + half * (v + vary(-0.04, 0.04)))
            for u, v in plan
        ]
    )
    foot = np.array([(x + (u - x) * 1.16, v + height) for u, v in rim])
    ledges = [(0, 0), (0.22, -0.01), (0.27, -0.06), (0.55, -0.02), (0.6, 0.04), (0.8, -0.01), (1, 0)]
    edges = [
        [
            top
            + (bottom - top) * (t + vary(-0.03, 0.03) * (0 < t < 1))
            + [(top[0] - x) * out + vary(-3, 3), 0]
            for t, out in ledges
        ]
        for top, bottom in zip(rim, foot)
    ]
    detail = ""
    for left, right in zip(edges, edges[1:]):
        run, fall = right[0] - left[0]
        face = tone(
            color, float(np.clip(0.42 * fall / run - 0.22 * (left[0][0] - x) / half - 0.08, -0.55, 0.28))
        )
        detail += patch(left + right[::-1], face, 1, 0.1)
        detail += patch([left[1], right[1], right[2], left[2]], tone(face, -0.45), 0.6, 0.1)
        detail += patch([left[3], right[3], right[4], left[4]], tone(face, 0.35), 0.75, 0.1)
        detail += stroke([left[5], right[5]], tone(face, -0.4), 2, 0.5)
        detail += stroke(
            [corner(*point) for point in left[: canvas.rng.randint(3, 7)]], tone(color, -0.7), 1.8, 0.55
        )
    outline = [*edges[0], *foot[1:-1], *edges[-1][::-1]]
    canvas.part(outline, color, 3, line=1.2, cast=7, detail=detail, shade=0.3, light=0.4)
    far = [
        (x + half * u, y - height - half * (v + vary(-0.04, 0.04)))
        for u, v in ((0.55, 0.27), (0.1, 0.24), (-0.15, 0.33), (-0.6, 0.25))
    ]
    flecks = "".join(
        patch(
            ellipse(
                x + half * vary(-0.6, 0.6), y - height + half * vary(-0.18, 0.2), vary(5, 14), vary(2, 4)
            ),
            tone(top_color, vary(-0.3, 0.3)),
            0.7,
        )
        for _ in range(int(width / 18))
    )
    canvas.part([*rim, *far], top_color, 4, line=0.9, cast=3, detail=flecks, shade=0.25, light=0.6)


def column(canvas, x, y, radius, height, color):
    """A six-sided pillar of basalt."""
    rim = [(-1, 0), (-0.45, 0.42), (0.55, 0.4), (1, 0), (0.45, -0.42), (-0.55, -0.4)]
    foot = [(x + u * radius, y + v * radius) for u, v in rim]
    head = [(u, v - height) for u, v in foot]
    detail = patch([foot[0], foot[1], head[1], head[0]], tone(color, 0.2), 0.6, 0.1)
    detail += patch([foot[2], foot[3], head[3], head[2]], tone(color, -0.6), 0.6, 0.1)
    for _ in range(int(height / 60)):
        rise = canvas.rng.uniform(0.15, 0.85) * height
        detail += stroke([corner(u, v - rise) for u, v in foot[:4]], tone(color, -0.7), 1.6, 0.7)
    detail += patch(head, tone(color, 0.36), 1, 2)
    canvas.part(
        foot[:4] + head[3:] + head[:1], color, 3, line=1.1, cast=4, detail=detail, shade=0.2, light=0.5
    )


def crystal(canvas, x, y, length, width, turn, color):
    """One prism that grows from (x, y), `turn` away from upright."""
    half, shoulder = width / 2, -length + width * 0.75

    def placed(points):
        return moved(points, x, y, turn=turn)

    tip, left, right = (0, -length), (-half * 0.35, shoulder + 5), (half * 0.45, shoulder + 5)
    pale = blend(color, "#ffffff", 0.5)
    detail = patch(placed([(-half, 0), (-half, shoulder), left, (-half * 0.25, 8)]), pale, 0.5, 0.1)
    detail += patch(
        placed([(half, 0), (half, shoulder), right, (half * 0.3, 8)]), tone(color, -0.55), 0.6, 0.1
    )
    detail += patch(placed([(-half, shoulder), tip, left]), "#ffffff", 0.65, 0.1)
    detail += patch(placed([left, tip, right]), pale, 0.75, 0.1)
    detail += stroke(placed([left, (-half * 0.3, shoulder * 0.4)]), "#ffffff", 1.6, 0.6)
    outline = placed([(-half * 0.7, 0), (-half, shoulder), tip, (half, shoulder), (half * 0.7, 0), (0, 5)])
    canvas.part(outline, color, 1.5, line=1, cast=3, detail=detail, shade=0.2, light=0)


def pebble(canvas, x, y, radius, color, fleck=None):
    """A low, flat stone lying on (x, y); `fleck` is the colour of what grows on it."""
    detail = patch(
        ellipse(x - radius * 0.12, y - radius * 0.48, radius * 0.7, radius * 0.3), tone(color, 0.3), 0.7
    )
    if fleck:
        detail += patch(
            ellipse(
                x - radius * 0.3,
                y - radius * 0.6,
                radius * 0.66,
                radius * 0.36,
                12,
                jitter=0.25,
                rng=canvas.rng,
            ),
            fleck,
        )
    outline = ellipse(x, y - radius * 0.25, radius, radius * 0.62, 7, jitter=0.12, rng=canvas.rng)
    canvas.part(outline, color, radius * 0.45, line=0.8, detail=detail, shade=0.7, light=0.4)


def pebbles(seed, color, fleck=None, snow=False):
    """A scatter of stones, too small to be taken for anything that blocks a road."""
    canvas = Canvas(seed)
    vary = canvas.rng.uniform
    for x, y, radius in ((12, -8, 9), (-10, -1, 15), (26, 4, 7), (8, 8, 9), (-29, 8, 5)):
        x, y = x + vary(-4, 4), y + vary(-2, 2)
        canvas.shadow(x + 2, y + 1, radius * 1.3, radius * 0.65)
        pebble(canvas, x, y, radius, tone(color, vary(-0.15, 0.1)), fleck if radius > 8 else None)
        if snow and radius > 8:
            snow_cap(canvas, x, y - radius * 0.5, radius * 0.9, radius * 0.5)
    return canvas
