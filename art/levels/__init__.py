"""Level sources, and what turns them into level files, backdrops and guides. See docs/levels.md.

Coordinates here are the game's: the origin is the middle of the map and y points up.
"""
