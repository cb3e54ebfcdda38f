"""Compiles, checks and previews level sources. A source is a campaign level's number or a path."""

import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit.color import rgb, tone
from levels.backdrops import paint
from levels.compiler import describe, write_description
from levels.kinds import SAFE_AREA, SPANS
from levels.objects import is_producer, spawn_point
from levels.paint.looks import LIQUIDS, LOOKS
from levels.scatter import decorations
from levels.scene import Scene
from levels.source import CAMPAIGN, SourceError, read_level
from levels.terrain import Terrain
from pipeline import ART, ASSETS, PREVIEWS

_PREVIEW_SIZE = (1600, 900)
_GRID = 200


def _sketch(level):
    """The terrain in flat colours, which takes no time."""
    terrain, look = Terrain(level, _PREVIEW_SIZE[0] // 3), LOOKS[level.land]
    pixels = rgb(look.ground) * (1 - 0.5 * terrain.wild[..., None])
    for feature in level.features:
        if feature.shape in ("patch", "landmark"):
            pixels[terrain.area(feature) < 0] = rgb(tone(look.ground, 0.4))
    pixels[terrain.road < 0] = rgb(look.road)
    pixels[terrain.wall] = rgb(tone(look.rock, -0.3))
    for stuff, field in terrain.liquids.items():
        pixels[field < 0] = rgb(LIQUIDS[stuff].middle if stuff in LIQUIDS else look.gloom)
    return Image.fromarray((pixels * 255).astype("u1"))


def _annotate(scene, level, missing):
    """Lays the grid, the safe area, the graph and the names over the scene."""
    scene.image = scene.image.convert("RGB")
    draw = ImageDraw.Draw(scene.image, "RGBA")
    font = ImageFont.truetype(str(ASSETS / "Fonts/Comfortaa-Bold.ttf"), 13)

    def label(text, x, y, color):
        draw.text(scene.pixel(x, y), text, color, font, "mt", stroke_width=2, stroke_fill="black")

    def frame(left, bottom, right, top, **style):
        draw.rectangle((*scene.pixel(left, top), *scene.pixel(right, bottom)), **style)

    frame(-1366, 640, 1366, 768, fill="#00000060")
    frame(-1366, -768, 1366, -590, fill="#00000060")
    frame(*SAFE_AREA, outline="#ff4040")
    for value in range(-1000, 1001, _GRID):
        draw.line([scene.pixel(value, -590), scene.pixel(value, 640)], "#ffffff30")
        draw.line([scene.pixel(-1040, value), scene.pixel(1040, value)], "#ffffff30")
        label(str(value), value, -600, "white")
        label(str(value), -1080, value + 10, "white")
    for first, second in level.roads + level.leaps:
        draw.line([scene.pixel(*first.at), scene.pixel(*second.at)], "#50200070")
    for thing in level.things:
        if thing in missing:
            frame(*thing.box, outline="white", fill="#ffffff50")
        if is_producer(thing):
            x, y = (a + b for a, b in zip(thing.at, spawn_point(thing)))
            frame(x - 40, y - 18, x + 40, y + 55, outline="#ffffff90")
        text = ":".join([thing.kind.name, *thing.words]) + "!" * thing.marked
        label(f"{text} {thing.id}", thing.node.x, thing.node.y - 24, "#ffe14d" if thing.marked else "white")
    for name, node in level.names.items():
        label(name, node.x, node.y + 12, "#7ff8ff")


def _terrain_faults(level):
    """What the checker cannot see, since a level file holds no terrain."""
    terrain = Terrain(level, _PREVIEW_SIZE[0] // 6)
    for thing in level.things:
        spot = np.array([thing.at])
        is_wet = terrain.sample(terrain.wet, spot)[0] < 0
        if thing.kind.family in SPANS and not is_wet:
            yield f"{thing.kind.name} {thing.id} crosses nothing"
        elif thing.kind.family not in (*SPANS, "wharf", "fishnet") and not thing.is_hidden:
            if is_wet or terrain.sample(terrain.wall, spot)[0]:
                yield f"{thing.kind.name} {thing.id} stands in water or on a wall"


def preview(level, destination, painted=False, plain=False):
    """Draws the preview. Returns its faults: the decorations that have no sprite, which the game leaves out."""
    backdrop = paint(level)[0] if painted else _sketch(level)
    scene = Scene(backdrop.resize(_PREVIEW_SIZE, Image.LANCZOS), level.land == "snow")
    missing, undrawn = scene.populate(level, decorations(level))
    if not plain:
        _annotate(scene, level, missing)
    destination.parent.mkdir(parents=True, exist_ok=True)
    scene.image.save(destination, compress_level=1)
    print(destination, flush=True)
    return [f"decoration {name} at {x:.0f},{y:.0f} has no sprite" for name, x, y in undrawn]


def main():
    parser = argparse.ArgumentParser(prog="scripts/level", description=__doc__)
    parser.add_argument("sources", nargs="+")
    parser.add_argument("-o", "--output", type=Path, help="write the level file here, and no preview")
    parser.add_argument("--paint", action="store_true", help="preview on the painted backdrop (slower)")
    parser.add_argument("--plain", action="store_true", help="preview without names and grid")
    options = parser.parse_args()

    written, faults = [], []
    for word in options.sources:
        source = CAMPAIGN / f"level_{int(word):02}.txt" if word.isdigit() else Path(word).resolve()
        folder = ASSETS / "Levels" if source.parent == CAMPAIGN else PREVIEWS
        written.append(options.output or folder / source.name)
        try:
            level = read_level(source)
            write_description(describe(level), written[-1])
        except (SourceError, OSError) as error:
            sys.exit(str(error))
        if not options.output:
            found = preview(level, PREVIEWS / f"{source.stem}.png", options.paint, options.plain)
            faults += [f"{source.stem}: {fault}" for fault in [*found, *_terrain_faults(level)]]
    if not options.output:
        for fault in faults:
            print(fault, flush=True)
        checked = subprocess.call(
            [sys.executable, ART.parent / "tools/check_levels.py", "--budget", *written]
        )
        if faults:
            print(f"{len(faults)} faults in the previews and the terrain.")
        sys.exit(checked or bool(faults))


if __name__ == "__main__":
    main()
