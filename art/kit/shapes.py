"""Outlines as point lists, and the unshaded marks that go inside a part."""

from math import cos, hypot, pi, sin

import numpy as np

GROUND = 0.5  # A circle on the ground is an ellipse of this ratio.


def corner(x, y):
    """A point at which a smooth outline turns sharply."""
    return (x, y, True)


def box(x, y, width, height):
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


def ellipse(x, y, rx, ry=None, points=12, turn=0, jitter=0, rng=None):
    """An ellipse; `jitter` (with `rng`) makes it lumpy."""
    ry = ry or rx
    outline = []
    for i in range(points):
        swell = 1 + rng.uniform(-jitter, jitter) if jitter else 1
        u, v = rx * swell * cos(2 * pi * i / points), ry * swell * sin(2 * pi * i / points)
        outline.append((x + u * cos(turn) - v * sin(turn), y + u * sin(turn) + v * cos(turn)))
    return outline


def star(x, y, radius, inner=0.54, tips=5):
    reach = [radius * (inner if i % 2 else 1) for i in range(2 * tips)]
    return [(x + r * sin(i * pi / tips), y - r * cos(i * pi / tips)) for i, r in enumerate(reach)]


def tube(spine, widths):
    """A round-ended limb along `spine`, its width running through `widths`."""
    spine = np.array(spine, float)
    along = np.gradient(spine, axis=0)
    along /= np.hypot(*along.T)[:, None] + 1e-9
    across = along[:, ::-1] * [-1, 1]
    half = np.interp(np.linspace(0, 1, len(spine)), np.linspace(0, 1, len(widths)), widths)[:, None] / 2

    def cap(i, side):
        angles = (pi / 4, pi / 2, 3 * pi / 4)
        return [spine[i] + side * half[i] * (across[i] * cos(a) + along[i] * sin(a)) for a in angles]

    outline = [*(spine + across * half), *cap(-1, 1), *(spine - across * half)[::-1], *cap(0, -1)]
    return [tuple(point) for point in outline]


def leaf(x, y, angle, length, width, bend=0):
    """A pointed leaf that grows from (x, y) toward `angle`."""

    def at(along, across):
        u, v = along * length, across * width + bend * along * along * length
        return (x + u * cos(angle) - v * sin(angle), y + u * sin(angle) + v * cos(angle))

    return [
        corner(*at(0, 0)),
        at(0.22, 0.42),
        at(0.6, 0.45),
        corner(*at(1, 0)),
        at(0.6, -0.45),
        at(0.22, -0.42),
    ]


def moved(outline, x=0, y=0, scale=1, turn=0, flip=False):
    """The outline mirrored, scaled and turned about the origin, then shifted."""
    result = []
    for point in outline:
        u, v = point[0] * scale * (-1 if flip else 1), point[1] * scale
        result.append((x + u * cos(turn) - v * sin(turn), y + u * sin(turn) + v * cos(turn), *point[2:]))
    return result


def _xy(point):
    return "%.1f %.1f" % (point[0], point[1])


def path_data(outline, radius=None, closed=True):
    """SVG path data: a spline through the points, or with `radius` a polygon with rounded corners."""
    points = np.array([point[:2] for point in outline], float)
    count = len(points)
    if radius is not None:
        data = ""
        for i, point in enumerate(points):
            edges = (points[i - 1] - point, points[(i + 1) % count] - point)
            start, end = (point + edge * min(0.5, radius / (hypot(*edge) + 1e-6)) for edge in edges)
            data += f"{'L' if i else 'M'}{_xy(start)}Q{_xy(point)} {_xy(end)}"
        return data + "Z"

    def at(i):
        return points[i % count if closed else min(count - 1, max(0, i))]

    def tangent(i):
        return (at(i + 1) - at(i - 1)) / 6 * (len(outline[i % count]) < 3)

    spans = range(count if closed else count - 1)
    curves = (f"C{_xy(at(i) + tangent(i))} {_xy(at(i + 1) - tangent(i + 1))} {_xy(at(i + 1))}" for i in spans)
    return "M" + _xy(points[0]) + "".join(curves) + ("Z" if closed else "")


def stroke(points, color, width=1.5, opacity=1):
    """A brush line, as SVG for `Canvas.part(detail=...)` or `Canvas.mark`."""
    return (
        f'<path d="{path_data(points, closed=False)}" fill="none" stroke="{color}" stroke-width="{width:.2f}" '
        f'stroke-opacity="{opacity:.2f}" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def patch(outline, color, opacity=1, radius=None):
    """A flat fill, as SVG for `Canvas.part(detail=...)` or `Canvas.mark`."""
    return f'<path d="{path_data(outline, radius)}" fill="{color}" fill-opacity="{opacity:.2f}"/>'
