"""Smooth curves through points, as dense polylines."""

import numpy as np

STEPS = 24  # Points to each span of a curve.


def spline(points, closed=False):
    """A curve through the points; point i is at index i * STEPS. Short spans do not overshoot."""
    points = np.array(points, float)
    if closed:
        padded = np.vstack([points[-1], points, points[:2]])
    else:
        padded = np.vstack([2 * points[0] - points[1], points, 2 * points[-1] - points[-2]])
    spans = np.diff(padded, axis=0)
    lengths = np.hypot(*spans.T)[:, None] + 1e-9
    headings = (spans[:-1] / lengths[:-1] + spans[1:] / lengths[1:]) / 2
    t = np.linspace(0, 1, STEPS, endpoint=False)[:, None]
    pieces = [
        padded[i + 1]
        + spans[i + 1] * t * t * (3 - 2 * t)
        + lengths[i + 1] * t * (1 - t) * (headings[i] * (1 - t) - headings[i + 1] * t)
        for i in range(len(padded) - 3)
    ]
    return np.vstack([*pieces, padded[-2]])


def distances(line):
    """How far along the line each of its points lies."""
    return np.concatenate([[0], np.hypot(*np.diff(line, axis=0).T).cumsum()])


def point_at(line, distance):
    along = distances(line)
    return np.array([np.interp(distance, along, line[:, 0]), np.interp(distance, along, line[:, 1])])


def corners(line, tolerance):
    """The few inner points that keep a straight walk within `tolerance` of the line."""
    if len(line) < 3:
        return []
    chord, offsets = line[-1] - line[0], line[1:-1] - line[0]
    away = abs(chord[0] * offsets[:, 1] - chord[1] * offsets[:, 0]) / (np.hypot(*chord) + 1e-9)
    split = away.argmax() + 1
    if away.max() <= tolerance:
        return []
    return [*corners(line[: split + 1], tolerance), line[split], *corners(line[split:], tolerance)]
