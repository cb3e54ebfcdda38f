"""The heads of the beasts, centred on the skull. `gape` opens the jaws from 0 to 1."""

from dataclasses import dataclass
from math import cos, pi, sin

import numpy as np
from scipy.spatial import ConvexHull

from kit.canvas import Canvas
from kit.color import RED, WHITE, tone
from kit.shapes import corner, ellipse, leaf, moved, patch, stroke
from sprites.characters.faces import MOUTH, TONGUE, eye
from sprites.characters.rig import solid

WOLF_GREY, WOLF_PALE = "#7483a8", "#e9eef8"
CAT_GOLD, CAT_PALE, CAT_STRIPE = "#ffa524", "#fff0cf", "#9c3f1a"


def wrapped(*circles):
    """The smooth outline around circles given as (x, y, radius)."""
    points = np.array([point for circle in circles for point in ellipse(*circle, points=14)])
    return [tuple(point) for point in points[ConvexHull(points).vertices]]


def _fang(x, y, length, width):
    return [
        corner(x - width / 2, y),
        corner(x + width / 2, y),
        (x + width * 0.35, y + length * 0.55),
        corner(x - width * 0.1, y + length),
        (x - width * 0.45, y + length * 0.5),
    ]


def _glare(x, y, side, size, gaze, mood, color):
    """An eye under a slanting brow."""
    slant = 4.5 if mood == "grit" else 1.8
    brow = stroke([(x - side * size, y - size * 1.2 + slant), (x + side * size, y - size * 1.45)], color, 3.6)
    return eye(x, y, size, gaze, mood, "#fff6c4") + brow


def _furry_head(canvas, yaw, mood, fur, pale, marks):
    """The skull and cheek ruffs of a wolf or a cat. Returns False when only the back of it shows."""
    turn = sin(yaw)
    half = [
        (13, -25),
        (26, -14),
        corner(30, -2),
        corner(39, 7),
        corner(30, 10),
        corner(34, 19),
        (20, 22),
        (9, 27),
    ]
    outline = half + moved(half, flip=True)[::-1]
    if cos(yaw) < -0.3:
        solid(canvas, outline, fur, detail=marks)
        return False
    x = 9 * turn
    for side in (-1, 1):
        marks += patch(ellipse(x + side * 21, 17, 21, 13, turn=-side * 0.3), pale)
        marks += _glare(x + side * 11.5, -4, side, 6.4, turn, mood, tone(fur, -0.75))
    solid(canvas, outline, fur, detail=marks)
    return True


def _jaw(canvas, x, gape, pale):
    drop = 22 + 14 * gape
    solid(canvas, wrapped((x * 0.6, 16, 12), (x * 0.95, drop, 9)), pale, radius=6)
    if gape:
        tongue = patch(ellipse(x * 0.95, drop + 2, 6, 6), TONGUE)
        solid(
            canvas,
            wrapped((x * 0.7, 15, 9.5), (x * 0.95, drop - 1, 6.8)),
            MOUTH,
            radius=5,
            line=0,
            light=0,
            detail=tongue,
        )


def _nose(canvas, x, y, color):
    solid(canvas, [(x - 8, y - 4), (x + 8, y - 4), (x, y + 7)], color, radius=5, line=0.7, light=1)


def _shown(yaw):
    """A head that is three quarters turned away is drawn in profile, to keep the face in sight."""
    return yaw if yaw > 3 else min(yaw, pi / 2)


def wolf_head(yaw, gape=0, mood="smile"):
    yaw = _shown(yaw)
    canvas, turn = Canvas(), sin(yaw)
    for side in (-1, 1):
        x, angle = side * 15 - 2 * turn, -pi / 2 + side * (0.3 + 0.3 * gape)
        inner = patch(leaf(x, -16, angle, 27, 11), "#f2a3a8") if cos(yaw) > -0.3 else ""
        solid(canvas, leaf(x, -12, angle, 39, 24), tone(WOLF_GREY, -0.15), detail=inner)
    blaze = patch(leaf(7 * turn, -28, pi / 2, 26, 13), tone(WOLF_GREY, -0.35))
    if _furry_head(canvas, yaw, mood, WOLF_GREY, WOLF_PALE, blaze):
        x = 27 * turn
        _jaw(canvas, x * 0.85, gape, WOLF_PALE)
        for side in (-1, 1):
            solid(canvas, _fang(x * 0.75 + side * 7, 18, 9, 5), WHITE, line=0.6)
        bridge = stroke([(x * 0.35, 1), (x, 4)], WOLF_GREY, 9)
        solid(
            canvas,
            wrapped((x * 0.4, 11, 10.5), (x - 3, 12, 9), (x + 3 - 3 * turn, 12, 9)),
            WOLF_PALE,
            radius=6,
            line=0.8,
            detail=bridge,
        )
        _nose(canvas, x * 1.2, 8, "#33283a")
    return canvas


def sabre_tooth_head(yaw, gape=0, mood="smile"):
    yaw = _shown(yaw)
    canvas, turn = Canvas(), sin(yaw)
    for side in (-1, 1):
        x = side * 22 - 2 * turn
        solid(canvas, ellipse(x, -22, 10.5), CAT_GOLD, detail=patch(ellipse(x, -21, 5.5), CAT_STRIPE))
    stripes = "".join(
        patch(leaf(6 * turn + u, -27, pi / 2 + u * 0.02, 16 - abs(u) * 0.5, 5.5), CAT_STRIPE)
        for u in (-9, 0, 9)
    )
    stripes += "".join(
        patch(moved(leaf(-34, v, 0.15, 13, 5), flip=flip), CAT_STRIPE)
        for v in (-8, 0)
        for flip in (False, True)
    )
    if _furry_head(canvas, yaw, mood, CAT_GOLD, CAT_PALE, stripes):
        x = 16 * turn
        _jaw(canvas, x, gape, CAT_PALE)
        for side in (-1, 1):
            u = x + side * 8.5
            solid(canvas, _fang(u + side * 2, 17, 29, 8.5), WHITE, line=1)
            whiskers = "".join(
                patch(ellipse(u + side * a, b, 1, points=6), CAT_STRIPE)
                for a, b in ((1, 12), (5, 11), (3, 16))
            )
            solid(canvas, ellipse(u, 13, 10.5, 8), CAT_PALE, line=0.8, detail=whiskers)
        _nose(canvas, x * 1.15, 6, "#c8484a")
    return canvas


@dataclass(frozen=True)
class Scaly:
    """The head of a lizard, a snake or a pterosaur. A `crest` is a list of (angle, length) spikes."""

    hide: str
    belly: str
    snout: float
    tip: float
    crest: tuple = ()
    crest_color: str = RED
    beak: str = None
    mask: str = None
    teeth: int = 0
    forked_tongue: bool = False


def _scaly_jaw(canvas, kind, turn, tip, gape):
    """The lower jaw with the tongue and the teeth, below a snout that ends at `tip`."""
    x, y = tip
    chin_x, chin_y = x * 0.88, y + 7 + 19 * gape
    solid(canvas, wrapped((0, 10, 14), (chin_x, chin_y, kind.tip * 0.75)), kind.beak or kind.belly, radius=6)
    if gape:
        throat = wrapped(
            (2 * turn, 8, 11),
            (chin_x * (0.55 if kind.beak else 1), y, kind.tip * 0.7),
            (chin_x * 0.9, chin_y - 3, kind.tip * 0.6),
        )
        tongue = patch(ellipse(chin_x * 0.7, chin_y - 1, 9, 5), TONGUE)
        solid(canvas, throat, MOUTH, radius=4, line=0, light=0, detail=tongue)
    for fork in (-1, 1) if kind.forked_tongue else ():
        u, v = x + 4 * turn, y + kind.tip * 0.7 + 8 * gape
        tongue = [(u, v), (u + 11 * turn, v + 10), (u + 19 * turn + 4 * fork, v + 15 - 4 * fork * turn)]
        canvas.mark(stroke(tongue, RED, 3), tongue)
    for along in np.linspace(0, 1, kind.teeth):
        if turn > 0.3:
            root = (x * (0.3 + 0.8 * along), 15 + (y + kind.tip - 19) * along)
        else:
            root = ((along - 0.5) * kind.tip * 1.3, y + kind.tip - 4)
        solid(canvas, _fang(*root, 10, 6), WHITE, line=0.6)


def _hooded_eye(canvas, kind, side, turn, mood):
    """An eye in a bump on top of the skull, its lid slanting toward the snout."""
    x, y = 5 * turn + side * (11.5 - 2.5 * turn), -11 - 1.5 * side * turn
    color = kind.mask or kind.hide
    detail = eye(x, y + 1, 7.4, turn, mood, "#fff6c4")
    if mood != "dizzy":
        edge = [(x - side * 11, y + (1 if mood == "grit" else -2)), (x + side * 11, y - 7)]
        detail += patch(edge + [(x + side * 11, y - 14), (x - side * 11, y - 14)], color, radius=0)
        detail += stroke(edge, tone(color, -0.8), 2.2)
    solid(canvas, ellipse(x, y, 10, 11), color, line=0.5, shade=0.3, detail=detail)


def scaly_head(kind, yaw, gape=0, mood="smile"):
    """These heads are blank from behind, so one that runs away glances to the side."""
    yaw = min(yaw, pi / 2)
    canvas, turn = Canvas(), sin(yaw)
    x, y = kind.snout * turn, 4 + kind.snout * 0.42 * cos(yaw)
    for angle, length in kind.crest:
        solid(
            canvas, leaf(-4 * turn, -6, -pi / 2 + angle * (0.25 + 0.75 * turn), length, 17), kind.crest_color
        )
    _scaly_jaw(canvas, kind, turn, (x, y), gape)
    if kind.beak:
        solid(canvas, ellipse(0, 0, 19, 18), kind.hide)
        solid(canvas, wrapped((7 * turn, 6 * cos(yaw), 12), (x, y, kind.tip)), kind.beak, radius=6)
    else:
        spread = 4.5 * (1 - 0.4 * turn)
        nostrils = "".join(
            patch(ellipse(x + 3 * turn + side * spread, y - 3, 1.6, 2, 6), tone(kind.hide, -0.8))
            for side in (-1, 1)
        )
        solid(
            canvas, wrapped((-3, -1, 19), (3, -1, 19), (x, y, kind.tip)), kind.hide, radius=7, detail=nostrils
        )
    for side in (1, -1):
        _hooded_eye(canvas, kind, side, turn, mood)
    return canvas
