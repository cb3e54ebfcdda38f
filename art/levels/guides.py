"""The guide picture of each level: the map at the start, with its task objects ringed."""

from PIL import Image, ImageDraw

from levels.backdrops import backdrop_name
from levels.codes import TASKS
from levels.scatter import decorations
from levels.scene import Scene
from levels.source import Untuned, campaign_sources, read_level
from pipeline import ASSETS
from pipeline.footprint import note_file
from pipeline.target import Target, save_image

_SIZE = (800, 450)
_VIEW = (-1140, 666, 1140, -616)  # Left, top, right and bottom, in units.
_QUALITY = 56


class _Guide(Target):
    reads_made = True  # the backdrop and the atlases' sprites

    def __init__(self, source):
        name = f"Guides/{source.stem}"
        super().__init__(name, [f"{name}.webp"], None, [Untuned(source)])
        self._source = source

    def steps(self):
        return [self._paint]

    def _paint(self):
        """Runs after the other targets, so the backdrop and the sprites are made by now."""
        level = read_level(self._source)
        backdrop = ASSETS / f"{backdrop_name(self._source)}.webp"
        note_file(backdrop)
        scene = Scene(Image.open(backdrop), level.land == "snow")
        scene.populate(level, decorations(level))
        for thing in _task_things(level):
            _ring(scene, thing)
        view = (*scene.pixel(*_VIEW[:2]), *scene.pixel(*_VIEW[2:]))
        save_image(scene.image.resize(_SIZE, Image.LANCZOS, view).convert("RGB"), self.outputs[0], _QUALITY)


def _task_things(level):
    """The things that the tasks are about: of each task's kinds the marked ones, or else all."""
    found = [thing for thing in level.things if thing.marked]
    for name, _ in level.tasks:
        counted = [thing for thing in level.things if thing.kind.name in TASKS[name][1].split()]
        if not name.startswith("build_") or name in ("build_bridge", "build_statue"):
            if not any(thing.marked for thing in counted):
                found += [thing for thing in counted if not thing.is_hidden]
    return found


def _ring(scene, thing):
    left, bottom, right, top = thing.box
    x, y = scene.pixel((left + right) / 2, (bottom + top) / 2)
    radius = (max(right - left, top - bottom) / 2 + 22) * scene.scale
    for grow, width, color in ((3, 13, "#7a2c10"), (0, 7, "#ffe14d")):
        box = (x - radius - grow, y - radius - grow, x + radius + grow, y + radius + grow)
        ImageDraw.Draw(scene.image).ellipse(box, outline=color, width=width)


TARGETS = [_Guide(source) for source in campaign_sources()]
