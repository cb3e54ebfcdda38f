"""The lie of the land as distance fields: negative inside a thing, in units, with row 0 at the top."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from levels.curves import spline
from levels.kinds import BUILDING
from levels.objects import is_producer, spawn_point

WORLD = (2732, 1536)
ROAD_WIDTH = 76

_FAR = 2000
_SQUASH = 0.56  # How flat a circle on the ground looks.
_OWN_LIQUID = {"snow": "ice", "ash": "lava", "cavern": "glow"}


def smoothstep(start, end, value):
    t = np.clip((value - start) / np.float32(end - start), 0, 1)
    return t * t * (3 - 2 * t)


class Terrain:
    """The fields of one level on a grid that is `columns` wide."""

    def __init__(self, level, columns):
        self.level = level
        self.size = (columns, columns * 9 // 16)
        self.cell = WORLD[0] / columns
        rows, cols = np.mgrid[: self.size[1], :columns].astype("f4")
        self.x = (cols + 0.5) * self.cell - WORLD[0] / 2
        self.y = WORLD[1] / 2 - (rows + 0.5) * self.cell

        self.road = self._roads()
        self.liquids = self._liquids()
        self.wet = np.minimum.reduce([self._nowhere(), *self.liquids.values()])
        self.heights = [(self._high_ground(rise), rise.size) for rise in self._features("cliff", "mesa")]
        self.wall = np.logical_or.reduce([self.x > _FAR, *(self._wall(*height) for height in self.heights)])
        self.wild = self._wild()

    def pixel(self, x, y):
        return ((x + WORLD[0] / 2) / self.cell, (WORLD[1] / 2 - y) / self.cell)

    def sample(self, field, spots):
        """The field's value at each of an array of places."""
        columns, rows = self.pixel(*spots.T)
        return field[
            rows.astype(int).clip(0, self.size[1] - 1), columns.astype(int).clip(0, self.size[0] - 1)
        ]

    def oval(self, x, y, radius, squash=_SQUASH):
        return (np.hypot(self.x - x, (self.y - y) / squash) - radius) * 0.72

    def area(self, feature):
        """An oval about one point, a band between two, or the inside of a curve through more."""
        if len(feature.points) == 1:
            return self.oval(*feature.points[0], feature.size)
        if len(feature.points) == 2:
            return self._lines([feature.points]) - feature.size * _SQUASH
        return self._inside(spline(feature.points, closed=True))

    def signed(self, mask):
        if not mask.any():
            return self._nowhere()
        distance = ndimage.distance_transform_edt(~mask) - ndimage.distance_transform_edt(mask)
        return ndimage.gaussian_filter(distance.astype("f4") * self.cell, 1)

    def _nowhere(self):
        return np.full(self.x.shape, _FAR, "f4")

    def _features(self, *shapes):
        return [feature for feature in self.level.features if feature.shape in shapes]

    def _lines(self, lines):
        image = Image.new("1", self.size, 1)
        for line in lines:
            ImageDraw.Draw(image).line([self.pixel(*point) for point in line], 0)
        return ndimage.distance_transform_edt(np.array(image)).astype("f4") * self.cell

    def _inside(self, outline):
        image = Image.new("1", self.size)
        ImageDraw.Draw(image).polygon([self.pixel(*point) for point in outline], 1)
        return self.signed(np.array(image))

    def _roads(self):
        road = self._lines([(first.at, second.at) for first, second in self.level.roads]) - ROAD_WIDTH / 2
        for thing in self.level.things:
            x, y = thing.at
            if thing.kind.stance == BUILDING:
                road = np.minimum(road, self.oval(x, y - 14, thing.kind.width * 0.6 + 24))
            elif len(thing.node.neighbours) == 1 or thing.kind.name in ("portal", "cableway"):
                road = np.minimum(road, self.oval(x, y, thing.kind.width * 0.5 + 28))
            if is_producer(thing):
                road = np.minimum(road, self.oval(*np.add(thing.at, spawn_point(thing)), 68))
        return ndimage.gaussian_filter(road, 9 / self.cell) - 3

    def _liquids(self):
        liquids = {}
        for feature in self._features("river", "lake"):
            if feature.shape == "river":
                field = self._lines([spline(feature.points)]) - feature.size / 2 + self._meander()
            else:
                field = self.area(feature) + self._meander()
            stuff = feature.stuff or _OWN_LIQUID.get(self.level.land, "water")
            liquids[stuff] = np.minimum(liquids.get(stuff, _FAR), field)
        land = np.minimum.reduce([self._nowhere(), *map(self.area, self._features("island"))])
        return {
            stuff: ndimage.gaussian_filter(np.maximum(field, -land), 10 / self.cell)
            for stuff, field in liquids.items()
        }

    def _meander(self):
        """Makes the banks swell and narrow, except where a road comes to them."""
        first, second = np.random.default_rng(self.level.seed).uniform(0, 2 * np.pi, 2)
        swell = np.sin(self.x / 83 + self.y / 97 + first) + np.sin(self.x / 61 - self.y / 71 + second) * 0.7
        return (swell * 12 - 3).astype("f4") * smoothstep(40, 170, self.road)

    def _high_ground(self, feature):
        """A cliff's line is its upper edge; the high ground reaches from there to the top of the map."""
        if feature.shape == "mesa":
            return self.area(feature) if len(feature.points) > 1 else self.oval(*feature.points[0], 170)
        edge = spline(feature.points)
        return self._inside([(edge[0][0], _FAR), *edge, (edge[-1][0], _FAR)])

    def _wall(self, high, height):
        below = high < 0
        for _ in range(round(height / self.cell)):
            below[1:] |= below[:-1].copy()
        return below & (high >= 0)

    def _wild(self):
        """0 on the playing field, rising to 1 in the thick growth that frames it."""
        rim = (abs(self.x / 1130) ** 3.5 + abs((self.y - 20) / 670) ** 3.5) ** (1 / 3.5)
        remote = smoothstep(40, 260, self.road)
        return smoothstep(0.55, 1.1, rim + 0.22 * (remote - 0.8)) * smoothstep(10, 130, self.road)
