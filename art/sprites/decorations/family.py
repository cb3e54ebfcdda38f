"""Turns a land's table of drawings into its atlas."""

from functools import partial

from pipeline.atlas import Atlas


def with_snow(drawings):
    """The drawings, and each again as `<name>_snow`. Every one of them must take `snow`."""
    return drawings | {f"{name}_snow": partial(draw, snow=True) for name, draw in drawings.items()}


def land_atlas(land, drawings):
    atlas = Atlas(f"decorations_{land}", quality=90)
    for name, draw in drawings.items():
        atlas.add(name, draw)
    return atlas
