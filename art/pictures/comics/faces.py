"""Expressions. A face is about 120 wide, with its eyes at y = -44 and its chin at y = 24."""

from dataclasses import dataclass

from kit.canvas import Canvas
from kit.color import WHITE, tone
from kit.shapes import box, corner, ellipse, leaf, moved, patch, stroke, tube

INK = "#35182a"
_MOUTH = "#701c2c"
_TONGUE = "#f2707c"


@dataclass(frozen=True)
class Mood:
    eyes: str
    mouth: str
    worry: float = 0  # Lifts the inner ends of the brows; below zero it knits them.
    surprise: float = 0  # Lifts the whole brows.


MOODS = {
    "smile": Mood("open", "smile"),
    "glad": Mood("open", "grin", 0.05, 3),
    "laugh": Mood("merry", "laugh", 0.15, 4),
    "content": Mood("merry", "smile", 0.15, 2),
    "tender": Mood("open", "smile", 0.36, 3),
    "awe": Mood("wide", "oh", 0.2, 7),
    "alarm": Mood("wide", "wail", 0.45, 6),
    "worry": Mood("open", "wobble", 0.45, 2),
    "sad": Mood("open", "frown", 0.6, 1),
    "bold": Mood("open", "grin", -0.28, -1),
    "strain": Mood("squeezed", "grit", -0.35, -3),
    "ouch": Mood("squeezed", "wail", 0.4, 2),
    "wry": Mood("lidded", "smirk", -0.1),
    "asleep": Mood("shut", "oh", 0.15),
    "serene": Mood("shut", "smile", 0.2, 2),
    "taste": Mood("wide", "tongue", 0.15, 6),
}


def eye(canvas, x, y, side, kind, skin, gaze, size=1, iris="#8a4a1c"):
    drawing = Canvas()
    if kind in ("merry", "shut"):
        arch = -8 if kind == "merry" else 7
        drawing.mark(
            patch(
                tube(
                    [(-12, 2), (-6, 2 + arch * 0.8), (0, 2 + arch), (6, 2 + arch * 0.8), (12, 2)],
                    [2.4, 4.6, 2.4],
                ),
                INK,
            )
        )
    elif kind == "squeezed":
        drawing.mark(stroke([(side * 11, -7), corner(-side * 9, 2), (side * 12, 7)], INK, 4))
    else:
        tall = 15.5 if kind == "wide" else 13
        u, v = gaze[0] * 4.5, gaze[1] * 4.5 + (kind == "lidded") * 1.5
        inside = patch(ellipse(u, v, 8.8, 9.8), iris) + patch(ellipse(u, v - 0.5, 6, 6.8), INK)
        inside += stroke([(u - 4, v + 6), (u, v + 7.6), (u + 4, v + 6)], tone(iris, 0.8), 1.8, 0.9)
        inside += patch(ellipse(u - 3, v - 3.5, 3), WHITE) + patch(ellipse(u + 3.5, v + 2.5, 1.3), WHITE)
        lash = [(-13, 1), (-9, -tall * 0.72), (0, -tall), (9, -tall * 0.72), (13, 1)]
        if kind == "lidded":
            inside += patch(box(-15, -17, 30, 13), tone(skin, -0.16), radius=0)
            lash = [(-13, -1), (-7, -4), (0, -4.6), (7, -4), (13, -1)]
        drawing.part(ellipse(0, 0, 12.5, tall), WHITE, line=0.35, detail=inside, shade=0, light=0)
        drawing.mark(patch(tube(lash, [1.6, 3.8, 1.6]), INK))
    canvas.place(drawing, x, y, size)


def brow(canvas, x, y, side, mood, color, thickness):
    shape = moved(leaf(-14, 0, 0, 30, thickness, 0.3), 0, -2, turn=-0.26 + mood.worry)
    canvas.part(moved(shape, x, y - mood.surprise, flip=side < 0), color, line=0.6, shade=0.4, light=0.3)


_OPEN_MOUTHS = {
    "grin": [corner(-22, -9), (0, -6), corner(22, -9), (14, 5), (0, 10), (-14, 5)],
    "laugh": [corner(-24, -11), (0, -8), corner(24, -11), (17, 8), (0, 17), (-17, 8)],
    "oh": ellipse(0, 3, 7.5, 9.5),
    "wail": [(-19, 12), (-15, -3), (0, -9), (15, -3), (19, 12), (0, 13)],
    "tongue": [(-16, -6), (0, -8), (16, -6), (13, 9), (0, 14), (-13, 9)],
}
_CLOSED_MOUTHS = {
    "smile": [(-19, -7), (-10, 1), (0, 3), (10, 1), (19, -7)],
    "smirk": [(-13, 1), (0, 2), (11, -1), (19, -8)],
    "frown": [(-13, 6), (-6, 1), (0, 0), (6, 1), (13, 6)],
    "wobble": [(-16, 5), (-9, 0), (-2, 3), (6, -1), (15, 4)],
}


def mouth(canvas, x, y, kind, skin):
    drawing = Canvas()
    if kind in _CLOSED_MOUTHS:
        drawing.mark(patch(tube(_CLOSED_MOUTHS[kind], [2, 3.8, 2]), _MOUTH))
        drawing.mark(stroke([(-5, 10), (0, 11), (5, 10)], tone(skin, -0.35), 1.8, 0.7))
    elif kind == "grit":
        gaps = "".join(stroke([(u, -8), (u, 10)], "#b79aa0", 1.2) for u in (-10, 0, 10))
        teeth = [(-21, -4), (0, -5), (21, -4), (22, 9), (0, 7), (-22, 9)]
        drawing.part(moved(teeth, 0, -0.5, 1.12), _MOUTH, 7, line=0.8)
        drawing.part(teeth, WHITE, 6, line=0, detail=gaps, shade=0.3)
    else:
        inside = patch(ellipse(2, 14 if kind != "grin" else 10, 12, 8), _TONGUE)
        if kind != "oh":
            inside += patch(ellipse(0, -9, 19, 7.5), WHITE)
        drawing.part(_OPEN_MOUTHS[kind], _MOUTH, line=0.8, detail=inside, shade=0, light=0)
        if kind == "tongue":
            crease = stroke([(2, 5), (5, 16)], tone(_TONGUE, -0.4), 1.4)
            drawing.part([(-8, 4), (10, 3), (15, 16), (7, 24), (-5, 19)], _TONGUE, line=0.9, detail=crease)
    canvas.place(drawing, x, y)
