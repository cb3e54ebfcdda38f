"""Packs sprites into pages, and describes them and their clips in assets/Atlases/<name>.json."""

import json
from dataclasses import dataclass
from functools import partial

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage
from scipy.spatial import ConvexHull

from kit.canvas import Canvas
from kit.render import SCENERY_RING, TAPPABLE_RING, Rendered, render
from pipeline import ASSETS, PREVIEWS
from pipeline.target import Target, save_image

PAGE_SIZE = 2048
GLOW_PREFIX = "glow/"

_GAP = 2
_TAP_MARGIN = 6  # Units by which a tap may miss the silhouette.
_GLOW_SHRINK = 3
_GLOW_COLOR = (255, 244, 170)


@dataclass
class _Sprite:
    name: str
    image: Image.Image
    entry: dict


class Atlas(Target):
    """The sprites and clips that are loaded together. Names are unique across all atlases."""

    def __init__(self, name, scale=0.75, quality=92):
        super().__init__(f"Atlases/{name}", [f"Atlases/{name}.json"], None)
        self.scale = scale
        self.quality = quality
        self._title = name
        self._recipes = {}
        self._aliases = {}
        self._clips = {}

    def add(self, name, draw, tappable=False, glow=None, ring="auto", snow=False, border=None):
        """A sprite from `draw()`, which returns a Canvas, or a Rendered at this atlas's scale.

        A tappable sprite gets the thick ring, a tap shape and (unless `glow` is False) a glow sprite. With
        `ring` None the canvas is left as drawn. `snow` caps it with snow. `border` (left, top, right,
        bottom, in units) marks the rim that keeps its size when the sprite is stretched. A canvas with a
        frame keeps exactly that size; any other is trimmed.
        """
        if name in self._recipes:
            raise ValueError(f"two sprites are named {name}")
        if ring == "auto":
            ring = TAPPABLE_RING if tappable else SCENERY_RING
        glow = tappable if glow is None else glow
        self._recipes[name] = partial(
            _draw_sprite, name, draw, self.scale, tappable, glow, ring, snow, border
        )

    def alias(self, name, original):
        """A second name for a sprite, at no cost in pixels."""
        self._aliases[name] = original

    def clip(self, name, frames, fps, loop=True, events=None):
        """A clip of sprites by name. `events` maps a frame's index to the event raised when it is reached."""
        marks = [{"frame": frame, "name": event} for frame, event in sorted((events or {}).items())]
        self._clips[name] = {"fps": fps, "loop": loop, "frames": list(frames), "events": marks}

    def animation(self, name, draw, count, fps, loop=True, events=None, **options):
        """Draws `count` frames with `draw(phase)` and makes them a clip. Returns the frames' names.

        The phase of a loop stays below 1; that of a one-shot ends on 1.
        """
        frames = [f"{name}#{index}" for index in range(count)]
        for index, frame in enumerate(frames):
            self.add(
                frame, partial(draw, index / (count if loop else max(1, count - 1))), glow=False, **options
            )
        self.clip(name, frames, fps, loop, events)
        return frames

    def steps(self):
        return list(self._recipes.values())

    def step_names(self):
        return list(self._recipes)

    def aliases(self):
        return dict(self._aliases)

    def finish(self, results):
        sprites = [sprite for result in results for sprite in result]
        pages = _pack(sprites)
        for stale in (ASSETS / "Atlases").glob(f"{self._title}.*.webp"):
            stale.unlink()
        files = [f"{self._title}.{index}.webp" for index in range(len(pages))]
        for page, file in zip(pages, files):
            save_image(_bled(page), f"Atlases/{file}", self.quality)

        entries = {sprite.name: sprite.entry for sprite in sprites}
        for name, original in self._aliases.items():
            entries[name] = entries[original]
            if GLOW_PREFIX + original in entries:
                entries[GLOW_PREFIX + name] = entries[GLOW_PREFIX + original]
        text = f'{{"pages": {json.dumps(files)},\n"sprites": {_table(entries)},\n"clips": {_table(self._clips)}}}\n'
        (ASSETS / self.outputs[0]).write_text(text)
        _contact_sheets(self._title, sprites)


def _table(rows):
    """A JSON object with a line to each entry, which keeps diffs readable."""
    lines = (f"{json.dumps(name)}: {json.dumps(rows[name], separators=(',', ':'))}" for name in sorted(rows))
    return "{\n" + ",\n".join(lines) + "\n}"


def _draw_sprite(name, draw, scale, tappable, glow, ring, snow, border):
    drawing = draw()
    is_canvas = isinstance(drawing, Canvas)
    drawn = render(drawing, scale, ring, snow) if is_canvas else drawing
    sprite = _placed(name, drawn, scale, trim=is_canvas and not drawing.frame)
    if border:
        sprite.entry["border"] = list(border)
    if drawn.points:
        sprite.entry["points"] = {key: [round(x, 1), round(-y, 1)] for key, (x, y) in drawn.points.items()}
    if tappable:
        sprite.entry["shape"] = _tap_shape(drawn, scale)
    if not glow:
        return [sprite]
    return [sprite, _placed(GLOW_PREFIX + name, _glow(drawn), scale / _GLOW_SHRINK, trim=True)]


def _placed(name, drawn, scale, trim):
    """The sprite with its bounds (left, bottom, right, top) in the game's units, where y points up."""
    left, top, right, bottom = 0, 0, *drawn.image.size
    if trim:
        left, top, right, bottom = drawn.image.getchannel("A").point(lambda a: a > 2).getbbox() or (
            0,
            0,
            1,
            1,
        )
        left, top, right, bottom = left - 1, top - 1, right + 1, bottom + 1
    x, y = drawn.origin
    bounds = [round(value / scale, 2) for value in (left - x, y - bottom, right - x, y - top)]
    return _Sprite(name, drawn.image.crop((left, top, right, bottom)), {"bounds": bounds})


def _tap_shape(drawn, scale):
    """A convex outline a little outside the silhouette, so that a tap between two planks still counts."""
    rows, columns = np.nonzero(drawn.body > 0.5)
    points = np.column_stack([columns - drawn.origin[0], drawn.origin[1] - rows]) / scale
    angles = np.linspace(0, 2 * np.pi, 16, endpoint=False)
    directions = np.column_stack([np.cos(angles), np.sin(angles)])
    # Spelt out rather than a product of matrices, which a BLAS library computes in an order of its own.
    reach = points[:, :1] * directions[:, 0] + points[:, 1:] * directions[:, 1]
    extremes = points[reach.argmax(0)] + directions * _TAP_MARGIN
    return np.rint(extremes[ConvexHull(extremes).vertices]).astype(int).tolist()


def _glow(drawn):
    margin = 8 * _GLOW_SHRINK
    body = np.pad(drawn.body, margin)
    halo = (ndimage.gaussian_filter(body, 6) * 2.2).clip(0, 1) * (1 - 0.62 * body)
    alpha = Image.fromarray((halo * 255).astype("u1")).reduce(_GLOW_SHRINK)
    image = Image.new("RGBA", alpha.size, _GLOW_COLOR)
    image.putalpha(alpha)
    return Rendered(image, tuple((value + margin) / _GLOW_SHRINK for value in drawn.origin))


def _pack(sprites):
    """Lays the sprites in shelves, tallest first, and notes each one's page and rectangle."""
    shelves = []  # [page, top, height, used width]
    heights = []
    for sprite in sorted(sprites, key=lambda sprite: (-sprite.image.height, sprite.name)):
        width, height = sprite.image.width + 2 * _GAP, sprite.image.height + 2 * _GAP
        if max(width, height) > PAGE_SIZE:
            raise ValueError(f"{sprite.name} is too large for an atlas; make it a picture")
        shelf = next((shelf for shelf in shelves if shelf[3] + width <= PAGE_SIZE), None)
        if shelf is None:
            page = next((i for i, used in enumerate(heights) if used + height <= PAGE_SIZE), len(heights))
            heights += [0] * (page == len(heights))
            shelf = [page, heights[page], height, 0]
            heights[page] += height
            shelves.append(shelf)
        sprite.entry.update(page=shelf[0], rect=[shelf[3] + _GAP, shelf[1] + _GAP, *sprite.image.size])
        shelf[3] += width

    widths = [max(shelf[3] for shelf in shelves if shelf[0] == page) for page in range(len(heights))]
    pages = [Image.new("RGBA", size) for size in zip(widths, heights)]
    for sprite in sprites:
        # The edge is repeated once, so that stretched and tiled sprites do not fade at their seams.
        padded = Image.fromarray(np.pad(np.asarray(sprite.image), ((1, 1), (1, 1), (0, 0)), mode="edge"))
        x, y = sprite.entry["rect"][:2]
        pages[sprite.entry["page"]].paste(padded, (x - 1, y - 1))
    return pages


def _bled(page):
    """Spreads colour into the clear pixels, so that filtering never drags in black."""
    pixels = np.array(page)
    rows, columns = ndimage.distance_transform_edt(
        pixels[..., 3] < 8, return_distances=False, return_indices=True
    )
    pixels[..., :3] = pixels[rows, columns, :3]
    return Image.fromarray(pixels)


def _contact_sheets(title, sprites, width=1900, height=1400):
    """Labelled sheets in build/art/, to look at the whole family at once."""
    PREVIEWS.mkdir(parents=True, exist_ok=True)
    for stale in PREVIEWS.glob(f"{title}.*.png"):
        stale.unlink()
    sheets, x, y, row_height = [], width, height, 0
    for sprite in sprites:
        if sprite.name.startswith(GLOW_PREFIX):
            continue
        label = sprite.name if sprite.name.endswith("#0") else sprite.name.split("#")[-1]
        cell = max(sprite.image.width, 6 * len(label)) + 8
        if x + cell > width:
            x, y, row_height = 4, y + row_height, 0
        if y + sprite.image.height + 14 > height:
            sheets.append(Image.new("RGBA", (width, height), "#9cc468"))
            x, y, row_height = 4, 4, 0
        ImageDraw.Draw(sheets[-1]).text((x, y), label, "#203010")
        sheets[-1].alpha_composite(sprite.image, (x, y + 12))
        x, row_height = x + cell, max(row_height, sprite.image.height + 18)
    for index, sheet in enumerate(sheets):
        sheet.convert("RGB").save(PREVIEWS / f"{title}.{index}.png", compress_level=1)
