"""Buttons in their four states, and the other things that a player slides or flips."""

from kit.color import WHITE, WOOD, tone
from kit.shapes import ellipse, patch
from sprites.interface.glyphs import glyph
from sprites.interface.paint import INK, blurred, disc, dome, framed, slab, stone_rim
from sprites.interface.panels import groove

STATES = ("normal", "hover", "pressed", "disabled")
COLORS = {"green": "#5cb82c", "orange": "#fb8f1e", "red": "#e04a32"}
_DISABLED = "#a39a92"


def _face_color(color, state):
    return {"hover": tone(color, 0.28), "disabled": _DISABLED}.get(state, color)


def text_button(color, state):
    canvas = framed(240, 120)
    face = _face_color(color, state)
    rim = {"hover": "#ffd75a", "disabled": "#9a8672"}.get(state, tone(WOOD, 0.1))
    slab(canvas, (1, 8, 1, 0), 44, "#2a1020", opacity=0.3)
    slab(canvas, (0, 0, 0, 5), 44, INK)
    slab(canvas, (3, 3, 3, 8), 41, tone(rim, 0.55), rim, tone(rim, -0.35))
    slab(canvas, (10, 10, 10, 15), 35, tone(face, -0.85))
    if state == "pressed":
        slab(canvas, (12, 12, 12, 17), 33, tone(face, -0.6), tone(face, -0.3))
        slab(canvas, (14, 20, 14, 18), 30, tone(face, -0.25), tone(face, -0.06))
        return canvas
    slab(canvas, (12, 12, 12, 17), 33, tone(face, 0.75), tone(face, -0.25), tone(face, -0.48))
    slab(canvas, (14, 16, 14, 26), 30, tone(face, 0.26), face, tone(face, -0.1))
    slab(canvas, (24, 20, 24, 69), 16, WHITE, opacity=0.16)
    canvas.mark(patch(ellipse(-88, -32, 10, 4.5, turn=-0.6), WHITE, 0.75))
    return canvas


def round_button(color, state, size=140):
    canvas = framed(size, size)
    radius = size / 2 - 6
    canvas.mark(blurred(canvas, patch(ellipse(0, 3, radius + 1), "#2a1020", 0.5), 1.2))
    stone_rim(canvas, radius, radius * 0.78, 9, "#ffe28a" if state == "hover" else "#ddd2bd")
    dome(canvas, radius * 0.78, _face_color(color, state), sunk=state == "pressed")
    return canvas


def music_button(name, color):
    canvas = framed(104, 104)
    canvas.place(round_button(color, "normal", 104))
    canvas.place(glyph(name), scale=0.64)
    return canvas


def knob(color=COLORS["orange"]):
    canvas = framed(80, 80)
    disc(canvas, 0, 0, 37, INK)
    disc(canvas, 0, 0, 34, "#fff6e0", "#b9aa98")
    dome(canvas, 23, color)
    return canvas


def toggle(on):
    canvas = framed(168, 88)
    lit = ("#3a8f22", "#6cc832", "#8ade44")
    canvas.place(groove(160, 72, 36, lit) if on else groove(160, 72, 36))
    side = 1 if on else -1
    canvas.place(glyph("check" if on else "close"), -36 * side, -1, 0.52 if on else 0.42)
    canvas.place(knob(COLORS["green"] if on else _DISABLED), 42 * side, -1, 1.05)
    return canvas
