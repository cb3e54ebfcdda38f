"""A canvas that knows the season."""

from kit.canvas import Canvas
from kit.materials import tuft
from kit.shapes import corner

DRIFT = "#e6f2ff"


class Site(Canvas):
    """A drawing on a footprint that reaches `reach` to either side of the origin."""

    def __init__(self, seed, reach, winter=False):
        super().__init__(seed)
        self.winter = winter
        if reach:
            self.shadow(reach * 0.1, reach * 0.1, reach, reach * 0.46)

    def verge(self, *places):
        """Grass at the foot of a wall, or drifts in winter."""
        for x, y in places:
            if self.winter:
                drift = [corner(x - 22, y), (x - 10, y - 12), (x + 2, y - 10), (x + 11, y - 9)]
                self.snow(drift + [corner(x + 23, y + 1), (x, y + 6)])
            else:
                tuft(self, x, y, 0.85)

    def snow(self, outline):
        """Snow that lies here in winter."""
        if self.winter:
            self.part(outline, DRIFT, line=0.8, cast=3, shade=0.55)
