"""All obstacles share one atlas, because many small ones would pack badly."""

from pipeline.atlas import Atlas
from sprites.obstacles import bridges, fires, plants, siege, tinkering, village, wilds


def _atlas():
    atlas = Atlas("obstacles")
    for family in (bridges, fires, plants, siege, tinkering, village, wilds):
        family.add_sprites(atlas)
    return atlas


TARGETS = [_atlas()]
