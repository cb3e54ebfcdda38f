"""Gathers the buildings into two atlases, so that a level without snow need not load the snowy ones."""

from functools import partial

from kit.render import TAPPABLE_RING
from pipeline.atlas import Atlas
from sprites.buildings import farms, festival, houses, landmarks, market, shrines, trees, workshops


class BuildingAtlas(Atlas):
    def __init__(self):
        super().__init__("buildings")
        self.snowy = Atlas("buildings_snow")

    def add_seasons(self, name, draw, tappable=True, capped=True):
        """A sprite and its snowy twin, from `draw(winter=...)`. Thin things look better not `capped`."""
        self.add(name, draw, tappable=tappable)
        self.snowy.add(f"{name}_snow", partial(draw, winter=True), tappable=tappable, snow=capped)

    def add_machinery(self, name, draw, count, fps):
        """The moving part of a building: a clip for while it works, and its first frame for while it rests."""
        frames = self.animation(f"{name}_work", draw, count, fps, ring=TAPPABLE_RING)
        self.alias(f"{name}_rest", frames[0])


def _atlases():
    atlas = BuildingAtlas()
    for family in (houses, workshops, market, farms, trees, shrines, landmarks, festival):
        family.register(atlas)
    return [atlas, atlas.snowy]


TARGETS = _atlases()
