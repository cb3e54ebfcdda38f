"""A drawing in the making. Every solid shape goes through `Canvas.part`, which gives the game its look."""

import random
from math import ceil, degrees, floor

import numpy as np

from kit.color import tone
from kit.shapes import box, moved, path_data

_ID = "@"  # Stands before every SVG id, so that a placed drawing can be given ids of its own.
_MARGIN = 16


class Canvas:
    """Collects shapes back to front. It grows to hold them, unless `frame` (x, y, width, height) is given."""

    def __init__(self, seed=1, frame=None):
        self.rng = random.Random(seed)
        self.frame = frame
        self.points = {}  # Named places that the game asks for, such as "door".
        self.ground_shadows = []
        self._painted = []
        self._solid = []
        self._airy = []
        self._extent = []
        self._ids = 0

    def part(self, outline, color, radius=None, line=1.5, cast=0, detail="", shade=1, light=1):
        """One solid shape: a shadow `cast` on what is under it, a line, a ramp, `detail`, shade and a rim."""
        data = path_data(outline, radius)
        points = np.array([point[:2] for point in outline], float)
        low, high = points.min(0), points.max(0)
        self.cover([low - line, high + line])
        name = self.new_id()

        if cast:
            (x, y), (width, height) = low - 3 * cast, high - low + 6 * cast
            self._painted.append(
                f'<filter id="{name}f" filterUnits="userSpaceOnUse" x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" '
                f'height="{height:.1f}"><feGaussianBlur stdDeviation="{cast * 0.4:.2f}"/></filter>'
                f'<g filter="url(#{name}f)"><path d="{data}" transform="translate({cast * 0.4:.2f} {cast:.2f})" '
                f'fill="#35142c" fill-opacity=".42"/></g>'
            )
        pen = f'stroke-width="{2 * line:.2f}" stroke-linejoin="round"'
        if line:
            self._painted.append(f'<path d="{data}" stroke="{tone(color, -0.85)}" fill="none" {pen}/>')
        self._solid.append(f'<path d="{data}" stroke="#000" {pen}/>')
        self._painted.append(
            f'<linearGradient id="{name}g" x1=".2" y1="0" x2=".75" y2="1">'
            f'<stop stop-color="{tone(color, 0.34 * light)}"/><stop offset=".5" stop-color="{color}"/>'
            f'<stop offset="1" stop-color="{tone(color, -0.2 * shade)}"/></linearGradient>'
            f'<path d="{data}" fill="url(#{name}g)"/>'
        )

        thickness = min(high - low)
        if thickness >= 7 or detail:
            modelling = _modelling(data, low, high, color, shade, light)
            self._painted.append(
                f'<clipPath id="{name}c"><path d="{data}"/></clipPath>'
                f'<g clip-path="url(#{name}c)">{detail}{modelling}</g>'
            )

    def mark(self, svg, extent=()):
        """Unshaded SVG that belongs to the silhouette. Name its `extent` if it reaches past the parts."""
        self._painted.append(svg)
        self._solid.append(svg)
        self.cover(extent)

    def air(self, svg, extent=()):
        """See-through SVG (smoke, light, spray) laid over the finished drawing, with no ring around it."""
        self._airy.append(svg)
        self.cover(extent)

    def glow(self, x, y, radius, color, opacity=0.6):
        name = self.new_id()
        self.air(
            f'<radialGradient id="{name}"><stop stop-color="{color}" stop-opacity="{opacity:.2f}"/>'
            f'<stop offset=".45" stop-color="{color}" stop-opacity="{opacity * 0.4:.2f}"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="url(#{name})"/>',
            [(x - radius, y - radius), (x + radius, y + radius)],
        )

    def shadow(self, x, y, rx, ry):
        """A soft shadow on the ground."""
        self.ground_shadows.append((x, y, rx, ry))
        self.cover([(x - 1.15 * rx, y - 1.15 * ry), (x + 1.15 * rx, y + 1.15 * ry)])

    def place(self, other, x=0, y=0, scale=1, turn=0, flip=False):
        """Adds another drawing with its origin at (x, y)."""
        scale_x = -scale if flip else scale
        group = f'<g transform="translate({x:.1f} {y:.1f}) rotate({degrees(turn):.2f}) scale({scale_x:.4f} {scale:.4f})">'
        prefix = self.new_id() + "_"
        for mine, theirs in zip(self._layers(), other._layers()):
            if theirs:
                mine.append(group + "".join(theirs).replace(_ID, prefix) + "</g>")
        for u, v, rx, ry in other.ground_shadows:
            self.ground_shadows.append((x + u * scale_x, y + v * scale, rx * scale, ry * scale))
        self.cover(moved(box(*other.bounds(margin=0)), x, y, scale, turn, flip))

    def cover(self, points):
        """Makes sure that the picture reaches these points."""
        self._extent += [(point[0], point[1]) for point in points]

    def new_id(self):
        self._ids += 1
        return f"{_ID}{self._ids}"

    def bounds(self, margin=_MARGIN):
        """(x, y, width, height), on a grid of four units so that the origin falls on a whole pixel."""
        if self.frame:
            return self.frame
        extent = np.array(self._extent or [(0, 0)])
        left, top = (4 * floor((value - margin) / 4) for value in extent.min(0))
        right, bottom = (4 * ceil((value + margin) / 4) for value in extent.max(0))
        return (left, top, right - left, bottom - top)

    def documents(self):
        """The paint, the silhouette and the airy layer as SVG documents; None for an empty layer."""
        x, y, width, height = self.bounds()
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {width} {height}" '
            f'width="{width}" height="{height}" preserveAspectRatio="none">'
        )
        return [
            head + "".join(layer).replace(_ID, "i") + "</svg>" if layer else None for layer in self._layers()
        ]

    def _layers(self):
        return self._painted, self._solid, self._airy


def _modelling(data, low, high, color, shade, light):
    """The shade crescent at the lower right of a shape and the rim of light at its upper left."""
    (left, top), (right, bottom) = low - 60, high + 60

    def crescent(dx, dy, fill, opacity):
        return (
            f'<path transform="translate({dx:.2f} {dy:.2f})" fill-rule="evenodd" fill="{fill}" '
            f'fill-opacity="{opacity:.2f}" d="M{left:.0f} {top:.0f}H{right:.0f}V{bottom:.0f}H{left:.0f}Z{data}"/>'
        )

    thickness = min(high - low)
    svg = ""
    if shade:
        depth = min(thickness * 0.17, 20)
        for step in (0.65, 1):
            svg += crescent(-depth * step * 0.8, -depth * step * 0.75, tone(color, -0.6), 0.2 * shade)
    if light:
        rim = min(2.6, thickness * 0.09)
        svg += crescent(rim * 0.7, rim, tone(color, 0.85), 0.65 * light)
    return svg
