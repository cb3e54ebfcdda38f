"""Every decoration by its sprite name, for pictures that are composed of them."""

from pipeline.footprint import Table
from sprites.decorations import ashlands, deep, jungle, reach, sands, waterside

# A picture that lays some of them is out of date only when one of those is redrawn.
DRAWINGS = Table(
    __name__,
    "DRAWINGS",
    {
        name: draw
        for land in (jungle, sands, reach, ashlands, deep, waterside)
        for name, draw in land.DRAWINGS.items()
    },
)
