"""The game's name carved in gold, its window icon and its pointer."""

from functools import cache, partial
from math import pi

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from kit.canvas import Canvas
from kit.color import DEEP_LEAF, GOLD, LEAF, LIME, RED, WHITE, rgb, tone
from kit.render import render
from kit.shapes import corner, moved, patch, path_data, stroke
from pipeline.target import picture
from sprites.interface.ember import ember_pot
from sprites.interface.paint import CREAM, INK, ROPE, disc, framed, fruit, polar, stone_rim, veined_leaf

_FRAME = (-550, 0, 1100, 420)
_FINE = 2  # Everything is drawn at twice its size, then reduced.
_FONT = "Comfortaa-Bold.ttf"

_EDITION = {
    "en": "Collector’s Edition",
    "fr": "Édition Collector",
    "de": "Sammleredition",
    "ru": "Коллекционное издание",
}

# Each letter is 100 high: its width, then its outline and its holes as x, y pairs.
_LETTERS = {
    "H": (72, "-2 0 28 -2 26 38 46 37 45 0 74 -1 71 52 74 100 44 101 46 62 26 63 28 100 -2 101 1 50"),
    "E": (58, "-1 0 58 -2 56 25 26 25 26 39 50 37 49 61 26 62 26 76 59 74 58 101 -1 100 1 50"),
    "A": (76, "21 0 54 -1 79 99 51 101 47 83 28 84 24 101 -3 100", "37 30 44 63 31 63"),
    "R": (
        70,
        "-1 0 46 -2 68 12 69 43 54 57 74 98 45 102 32 66 26 66 28 100 -1 101 1 50",
        "26 22 41 22 45 33 40 44 26 45",
    ),
    "T": (66, "-2 0 68 -2 67 27 46 26 48 100 18 101 20 27 -1 28"),
    "W": (102, "-3 0 25 -2 32 55 41 14 61 14 70 55 77 -2 105 0 88 100 60 101 51 62 42 101 14 100"),
    "D": (70, "-1 0 40 -2 63 12 72 48 64 86 40 101 -1 100 1 50", "27 25 39 26 45 49 39 74 27 75"),
}
# The letters of the name, each with its size and tilt.
_NAME = tuple(
    zip(
        "HEARTHWARD",
        (1.2, 1, 1, 1, 1, 1, 1, 1, 1, 1.14),
        (-0.02, 0.02, -0.02, 0.02, -0.02, 0.02, -0.01, 0.02, -0.02, 0.03),
    )
)


def _arch(x):
    """The height of the name's middle line."""
    return 240 + x * x / 6400


def _letter_shapes():
    """The name in plain white."""
    canvas = Canvas(frame=_FRAME)
    gap, widen, heighten = 11, 1.17, 1.42
    x = -(sum(_LETTERS[letter][0] * size * widen + gap for letter, size, _ in _NAME) - gap) / 2
    for letter, size, tilt in _NAME:
        width, *contours = _LETTERS[letter]
        middle = x + width * size * widen / 2
        data = ""
        for contour in contours:
            points = (np.array(contour.split(), float).reshape(-1, 2) - [width / 2, 50]) * [widen, heighten]
            data += path_data(moved(points, middle, _arch(middle), size, middle / 4600 + tilt), 7)
        canvas.mark(f'<path d="{data}" fill="#fff" fill-rule="evenodd"/>')
        x += width * size * widen + gap
    return render(canvas, _FINE, ring=None).body


def _layer(color, alpha):
    color = np.broadcast_to(color, (*alpha.shape, 3))
    return Image.fromarray((np.dstack([color, alpha]).clip(0, 1) * 255).astype("u1"))


def _golden_face(mask):
    """Gold that reddens downward like a thing in a fire, with a chiselled edge."""
    rows, columns = np.indices(mask.shape) / _FINE
    down = rows - _arch(columns + _FRAME[0])
    stops = np.array([rgb(color) for color in ("#fff6b8", "#ffd83a", "#ffa51e", "#f4661a")])
    color = np.dstack([np.interp(down, (-75, -22, 28, 80), channel) for channel in stops.T])
    height = ndimage.gaussian_filter(ndimage.distance_transform_edt(mask > 0.5).clip(0, 6.5 * _FINE), 2.2)
    slope_y, slope_x = np.gradient(height)
    light = (0.5 * slope_x + 0.86 * slope_y)[..., None]
    color += (rgb("#fffde8") - color) * light.clip(0, 1) * 0.85
    return color + (rgb("#c2400e") - color) * (-light).clip(0, 1) * 0.75


def _lettering():
    mask = _letter_shapes()
    deep = np.max([np.roll(mask, drop, 0) for drop in range(10 * _FINE)], 0)
    away = ndimage.distance_transform_edt(deep < 0.5) / _FINE
    image = _layer(rgb("#2a1020"), ndimage.gaussian_filter(np.roll(away < 9, 5 * _FINE, 0) * 0.55, 3 * _FINE))
    for color, alpha in (
        (rgb("#3c180e"), (8 - away) * _FINE),
        (rgb("#a3340f"), deep),
        (_golden_face(mask), mask),
    ):
        image.alpha_composite(_layer(color, alpha))
    return image


def _signboard():
    """Leaves, the ember pot, and the bent plank that bears the name."""
    canvas = Canvas(5, _FRAME)
    half = Canvas()
    fans = (
        (440, 215, ((-0.5, 112, DEEP_LEAF), (-1.75, 105, DEEP_LEAF), (-1.1, 122, LEAF))),
        (440, 315, ((1.5, 92, DEEP_LEAF), (0.3, 108, LEAF), (0.85, 112, LIME))),
        (130, 172, ((-0.12, 175, DEEP_LEAF), (-0.45, 140, LEAF))),
        (40, 165, ((-0.8, 150, DEEP_LEAF), (-0.5, 165, LEAF), (-0.22, 150, LIME))),
    )
    for x, y, leaves in fans:
        for angle, length, color in leaves:
            veined_leaf(half, x, y, angle, length, color)
    canvas.place(half)
    canvas.place(half, flip=True)

    along = range(-520, 521, 65)
    top, bottom = ([(x, _arch(x) + dy) for x in along] for dy in (-76, 90))
    end = [(536, 236), (520, 254), (536, 270), (532, 316), (516, 328), (530, 344)]
    grain = ""
    for i in range(70):
        x, dy = canvas.rng.uniform(-620, 480), canvas.rng.uniform(-74, 86)
        streak = [(x + step, _arch(x + step) + dy) for step in (0, 70, 140)]
        grain += stroke(streak, tone("#9a5a2e", -0.45 if i % 2 else 0.35), 2.5, 0.6)
    plank = top + end + bottom[::-1] + moved(end, flip=True)[::-1]
    canvas.part(plank, "#9a5a2e", 6, line=4, cast=5, detail=grain)
    canvas.place(ember_pot(), 0, 94, 0.82)
    for side in (-1, 1):
        for x, y in ((72, 150), (90, 156)):
            fruit(canvas, side * x, y, 10)
    return render(canvas, _FINE, ring=2.5).image


@cache
def _plain_logo():
    return Image.alpha_composite(_signboard(), _lettering())


def _ribbon(text):
    font = ImageFont.truetype(_FONT, 40 * _FINE)
    half = font.getlength(text) / _FINE / 2 + 36
    canvas = Canvas(frame=_FRAME)
    for flip in (False, True):
        tail = [(half - 24, 354), (half + 62, 356), (half + 40, 384), (half + 60, 413), (half - 24, 411)]
        canvas.part(moved(tail, flip=flip), tone(RED, -0.35), 3, line=3)
    hems = "".join(stroke([(-half, y), (half, y)], GOLD, 2.5) for y in (342, 396))
    cloth = [(-half, 335), (half, 335), (half, 403), (-half, 403)]
    canvas.part(cloth, "#d8382a", 6, line=3, cast=4, detail=hems, shade=0.5)
    image = render(canvas, _FINE, ring=1.5).image
    centre = (image.width / 2, 371 * _FINE)
    pen = ImageDraw.Draw(image)
    pen.text(centre, text, CREAM, font, "mm", stroke_width=4 * _FINE, stroke_fill="#6a1414")
    pen.text(centre, text, CREAM, font, "mm", stroke_width=1)
    return image


def logo(edition=None):
    """The logo, with a ribbon if the name of an `edition` is given."""
    image = Image.alpha_composite(_plain_logo(), _ribbon(edition)) if edition else _plain_logo()
    pixels = np.array(image.reduce(_FINE))
    pixels[..., :3] &= 0xFC  # Six bits to a channel look the same and make a much smaller file.
    pixels[pixels[..., 3] == 0] = 0
    return Image.fromarray(pixels)


def window_icon():
    canvas = framed(256, 256)
    stone_rim(canvas, 123, 106, 12, ROPE)
    disc(canvas, 0, 0, 107, INK)
    disc(canvas, 0, 0, 104, "#23305e", "#1a7a8c")
    for i in range(12):
        ray = [(0, -20), polar(104, i * pi / 6), polar(104, (i + 0.5) * pi / 6)]
        canvas.mark(patch(ray, GOLD, 0.13, 0))
    canvas.place(ember_pot(), 0, 0, 1.12)
    canvas.glow(0, -36, 84, GOLD, 0.3)
    return canvas


def pointer():
    """A golden arrow, its tip in the corner."""
    canvas = Canvas(frame=(0, 0, 40, 40))
    outline = [(2, 2), (33, 16), (23, 21), (36, 32), (31, 37), (20, 24), (14, 34)]
    canvas.mark(stroke([corner(*point) for point in outline + outline[:1]], INK, 4))
    facet = patch([(2, 2), (33, 16), (22, 21)], WHITE, 0.55, 0)
    canvas.part(outline, "#ffbe2e", 1, line=0, detail=facet, shade=0.5)
    return canvas


def _logos():
    folders = {"Localization": "en"} | {f"Localization_{language}": language for language in _EDITION}
    for folder, language in folders.items():
        yield picture(f"{folder}/game_logo.png", logo)
        yield picture(f"{folder}/ce_logo.png", partial(logo, _EDITION[language]))


TARGETS = [
    picture("Pictures/icon.png", window_icon, scale=1),
    picture("Pictures/cursor.png", pointer, scale=1),
    *_logos(),
]
