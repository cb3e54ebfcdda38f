"""Composes a level as the player first sees it, from the sprites in assets/Atlases."""

import json
from functools import cache

from PIL import Image

from levels.kinds import FARMS
from levels.objects import object_record
from levels.terrain import WORLD
from pipeline import ASSETS
from pipeline.footprint import drawn_digest, note_call

_PLOT_SYMBOLS = ["stone", "eat", "builder", "cristall", "humorist", "firefighter", "wood"]


class Scene:
    """A picture of the whole map that sprites are laid on by their place in the world."""

    def __init__(self, backdrop, snow):
        self.image = backdrop.convert("RGBA")
        self.scale = backdrop.width / WORLD[0]
        self._snow = snow

    def pixel(self, x, y):
        return ((x + WORLD[0] / 2) * self.scale, (WORLD[1] / 2 - y) * self.scale)

    def put(self, name, x, y):
        """Draws a sprite, or the first frame of a clip. Returns whether there is one of that name."""
        sprites = _sprites()
        for looked_up in [name + "_snow"] * self._snow + [name]:
            note_call(sprite_look, looked_up)
        entry = (self._snow and sprites.get(name + "_snow")) or sprites.get(name)
        if not entry:
            return False
        left, bottom, right, top = entry["bounds"]
        u, v, width, height = entry["rect"]
        size = (max(1, round((right - left) * self.scale)), max(1, round((top - bottom) * self.scale)))
        sprite = _page(entry["file"]).crop((u, v, u + width, v + height)).resize(size, Image.LANCZOS)
        u, v = map(round, self.pixel(x + left, y + top))
        if -size[0] < u < self.image.width and -size[1] < v < self.image.height:
            self.image.alpha_composite(sprite, (max(u, 0), max(v, 0)), (max(-u, 0), max(-v, 0)))
        return True

    def populate(self, level, decorations):
        """Draws the decorations and then the things. Returns the things, and the decorations as (name, x, y), for
        which there is no sprite."""
        undrawn = [decoration for decoration in decorations if not self.put(*decoration)]
        missing = []
        for thing in sorted(level.things, key=lambda thing: -thing.at[1]):
            if thing.is_hidden:
                continue
            name = _sprite_name(thing)
            if not self.put(name, *thing.at):
                missing.append(thing)
            for overlay in ("_rest", "_idle", "_front"):
                self.put(name + overlay, *thing.at)
            if thing.kind.name == "plot":
                symbol = _PLOT_SYMBOLS[object_record(thing)["additionalInfo_1"]]
                self.put(f"symbol_{symbol}_1", thing.at[0], thing.at[1] + 60)
        return missing, undrawn


def _sprite_name(thing):
    kind, record = thing.kind, object_record(thing)
    first, second = record["additionalInfo_1"], record["additionalInfo_2"]
    if kind.family == "bridge":
        return f"{kind.sprite}_{'right' if first else 'left'}_broken"
    if kind.name in ("liana", "trunk"):
        return f"{kind.sprite}_{'right' if first == (kind.name == 'liana') else 'left'}"
    if kind.name in FARMS and first:
        return "farm_destroyed"
    if kind.name == "well":
        return f"water_column_{second}{'_destroyed' * first}"
    if kind.name == "gate":
        return "obst_gate_3"
    return kind.sprite


def sprite_look(name):
    """What a picture that lays a sprite takes from it: its bounds in units and how it is drawn; None if none."""
    entry = _sprites().get(name)
    return entry and (entry["bounds"], drawn_digest(entry["drawn"]))


@cache
def _sprites():
    sprites = {}
    for file in sorted((ASSETS / "Atlases").glob("*.json")):
        atlas = json.loads(file.read_text())
        for name, entry in atlas["sprites"].items():
            sprites[name] = {**entry, "file": atlas["pages"][entry["page"]], "drawn": name}
        for name, clip in atlas["clips"].items():
            sprites.setdefault(name, sprites.get(clip["frames"][0]))
    return sprites


@cache
def _page(file):
    return Image.open(ASSETS / "Atlases" / file).convert("RGBA")
