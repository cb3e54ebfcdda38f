"""Every decoration by its sprite name, for pictures that are composed of them."""

from sprites.decorations import ashlands, deep, jungle, reach, sands, waterside

DRAWINGS = {
    name: draw
    for land in (jungle, sands, reach, ashlands, deep, waterside)
    for name, draw in land.DRAWINGS.items()
}
