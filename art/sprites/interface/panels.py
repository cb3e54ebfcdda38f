"""Boards, parchment, bubbles and bars. Whatever lies outside a piece's corners is made to be stretched."""

from kit.canvas import Canvas
from kit.color import GOLD, RED, WHITE, WOOD, tone
from kit.shapes import box, corner, ellipse, moved, patch, stroke, tube
from sprites.interface.paint import CREAM, INK, ROPE, band, blurred, disc, framed, slab

PARCHMENT = "#fdebc0"
BUBBLE_LINE = "#7a4424"
_SCORCH = "#d9a257"


def _grain(canvas, count, color=WOOD, upright=False):
    """Long tapering streaks of lighter and darker wood over the whole frame."""
    vary = canvas.rng.uniform
    left, top, width, height = canvas.frame
    if upright:
        left, top, width, height = top, left, height, width
    svg = ""
    for i in range(count):
        start, across = vary(left - 80, left + width - 60), top + height * (i + vary(0, 1)) / count
        step = vary(35, 75)
        spine = [(start + k * step, across + vary(-1.6, 1.6)) for k in range(5)]
        streak = tube([point[::-1] for point in spine] if upright else spine, [0.3, vary(2.4, 4.4), 0.3])
        svg += patch(streak, tone(color, (-0.45, 0.35, -0.35)[i % 3]), 0.5)
    return svg


def _board(canvas, radius, grain, color=WOOD, margin=0):
    """A bevelled board that fills the frame."""
    m = margin
    slab(canvas, (m, m + 5, m, m), radius + 4, "#2a1020", opacity=0.35)
    slab(canvas, (m, m, m, m + 5), radius + 4, INK)
    slab(
        canvas, (m + 4, m + 4, m + 4, m + 9), radius, tone(color, 0.6), tone(color, -0.3), tone(color, -0.55)
    )
    face = (m + 7, m + 9, m + 7, m + 18)
    slab(canvas, face, radius - 4, tone(color, 0.14), color, tone(color, -0.12), detail=grain)


def _sheet(canvas, inset, radius):
    """Parchment, browned toward its edges."""
    edge = blurred(canvas, band(canvas, inset, radius, _SCORCH, 26, 0.55), 10)
    slab(canvas, inset, radius, "#fff3d2", PARCHMENT, "#f9e2b0", detail=edge)


def _peg(canvas, x, y, radius=8):
    disc(canvas, x, y + 1, radius + 2, INK)
    disc(canvas, x, y, radius, "#fbe3ac", "#c98f4a")


def _corners(canvas, ornament, inset, raised=5):
    """Sets an ornament, drawn by `ornament(canvas, x, y, side_x, side_y)`, in each corner."""
    left, top, _, _ = canvas.frame
    for side_x in (-1, 1):
        for side_y in (-1, 1):
            ornament(
                canvas,
                -side_x * (left + inset),
                -side_y * (top + inset) - raised * (side_y > 0),
                side_x,
                side_y,
            )


def _corner_stone(canvas, x, y, side_x, side_y):
    """An angle of stone with a carved spiral, lashed to the beams."""

    def at(points):
        return [(x - side_x * u, y - side_y * v) for u, v in points]

    for along in (66, 77):
        for ends in (
            ((along, -19), (along + 2, 3), (along, 24)),
            ((-19, along), (3, along + 2), (24, along)),
        ):
            canvas.part(tube(at(ends), [10]), ROPE, line=1.8, cast=3)
    spiral = at([(3, 4), (8, 0), (3, -6), (-6, -2), (-6, 9), (5, 14), (16, 8), (18, -4), (30, -6), (40, 0)])
    carving = stroke(moved(spiral, 1, 1.6), WHITE, 3.6, 0.6) + stroke(spiral, "#85756e", 3.6)
    block = at([(-27, -18), (-16, -28), (52, -25), (57, 27), (31, 31), (27, 57), (-25, 52)])
    canvas.part(block, "#cfc5b4", 10, line=3, cast=5, detail=carving, shade=0.7)


def window():
    canvas = framed(720, 560, seed=4)
    posts = canvas.new_id()
    strips = "".join(f'<rect x="{x}" y="-230" width="50" height="455"/>' for x in (-355, 305))
    beams = canvas.new_id()
    rails = "".join(f'<rect x="-360" y="{y}" width="720" height="55"/>' for y in (-280, 220))
    grain = f'<clipPath id="{posts}">{strips}</clipPath><clipPath id="{beams}">{rails}</clipPath>'
    grain += f'<g clip-path="url(#{posts})">{_grain(canvas, 190, upright=True)}</g>'
    grain += f'<g clip-path="url(#{beams})">{_grain(canvas, 170)}</g>'
    _board(canvas, 26, grain, margin=8)
    slab(canvas, (48, 48, 48, 55), 22, tone(WOOD, -0.5), tone(WOOD, 0.5))
    slab(canvas, (51, 51, 51, 58), 20, INK)
    _sheet(canvas, (55, 55, 55, 62), 17)
    canvas.mark(band(canvas, (68, 68, 68, 75), 12, _SCORCH, 2.5, 0.55))
    _corners(canvas, _corner_stone, 32)
    return canvas


def header():
    """A red-stained plank with notched ends and a lashing at each."""
    canvas = framed(560, 130, seed=7)
    color = "#a9512c"
    end = [(268, -58), (277, -34), (262, -22), (275, -10), (274, 16), (260, 26), (273, 36), (266, 56)]
    outline = end + [(-x, -y - 2) for x, y in end]
    canvas.mark(patch(moved(outline, 0, 9), "#2a1020", 0.35, 6))
    bevel = patch(box(-280, 45, 560, 20), tone(color, -0.6), 0.7, 0)
    bevel += patch(box(-280, -60, 560, 8), tone(color, 0.6), 0.7, 0)
    canvas.mark(stroke([corner(*point) for point in outline + outline[:1]], INK, 6))
    canvas.part(outline, color, 3, line=0, detail=_grain(canvas, 26, color) + bevel, shade=0.1, light=0.3)
    for side in (-1, 1):
        for x in (226, 238):
            turn = [(side * x, -57), (side * (x + 3), -20), (side * (x + 3), 20), (side * x, 56)]
            twist = "".join(
                stroke([(side * x - 8, y), (side * x + 8, y + 7)], tone(ROPE, -0.45), 1.8)
                for y in range(-54, 54, 11)
            )
            canvas.part(tube(turn, [11]), ROPE, line=2, cast=3, detail=twist)
    return canvas


def wood():
    canvas = framed(640, 160, seed=3)
    _board(canvas, 26, _grain(canvas, 30))
    _corners(canvas, lambda c, x, y, *_: _peg(c, x, y, 5), 25, raised=9)
    return canvas


def parchment():
    canvas = framed(240, 200)
    slab(canvas, (0, 4, 0, 0), 22, "#2a1020", opacity=0.3)
    slab(canvas, (0, 0, 0, 4), 22, BUBBLE_LINE)
    _sheet(canvas, (3, 3, 3, 7), 19)
    return canvas


def groove(width, height, radius, colors=("#3a1b10", "#5a3020", "#673a26")):
    """A hollow cut into wood: dark above, with a lit lower lip."""
    canvas = framed(width, height)
    slab(canvas, (0, 3, 0, 0), radius, "#f3c07c", opacity=0.85)
    slab(canvas, (0, 0, 0, 3), radius, "#2e140c")
    slab(canvas, (3, 5, 3, 5), radius - 3, *colors)
    return canvas


def inset():
    canvas = framed(160, 96)
    slab(canvas, (0, 3, 0, 0), 22, "#fffbea")
    slab(canvas, (0, 0, 0, 3), 22, "#cfa262", "#e0bc80")
    slab(canvas, (2, 5, 2, 5), 20, "#f0d59e", "#f3daa6")
    return canvas


def selected():
    canvas = framed(160, 96)
    canvas.mark(blurred(canvas, band(canvas, 8, 20, GOLD, 9), 2.5))
    for color, width in (("#a85a12", 10), ("#ffc526", 6.5), ("#fff3a8", 2)):
        canvas.mark(band(canvas, 8, 20, color, width))
    return canvas


def bubble(width, height, radius, rim=None):
    """A cream bubble, with a coloured `rim` if it is a warning."""
    canvas = framed(width, height)
    slab(canvas, 0, radius, tone(rim, -0.8) if rim else BUBBLE_LINE)
    if rim:
        slab(canvas, 3, radius - 3, tone(rim, 0.25), tone(rim, -0.15))
    edge = 10 if rim else 4
    slab(canvas, edge, radius - edge, "#ffffff", "#f0d6a0")
    slab(canvas, (edge + 2, edge + 3, edge + 2, edge + 5), radius - edge - 2, CREAM, "#fdefcb")
    return canvas


def popup_tail():
    """Points down. Its upper 10 units lie over the bubble and hide the bubble's line."""
    canvas = framed(56, 40)
    canvas.mark(patch([(-25, -14), (25, -14), (0, 22)], BUBBLE_LINE, radius=4))
    canvas.mark(patch([(-24, -20), (24, -20), (0, 14)], "#f0d6a0", radius=2))
    canvas.mark(patch([(-20, -20), (20, -20), (0, 8)], "#fdefcb", radius=1))
    return canvas


def warning():
    return bubble(160, 112, 30, RED)


def picture_frame():
    canvas = framed(240, 200)
    for depth, color, width in (
        (26, "#2a102040", 8),
        (14, INK, 24),
        (14, tone(WOOD, -0.25), 17),
        (12, WOOD, 11),
        (7.5, tone(WOOD, 0.55), 3),
        (21, GOLD, 2.5),
    ):
        canvas.mark(band(canvas, depth, max(4, 26 - depth), color, width))

    def boss(canvas, x, y, *_):
        canvas.part(box(x - 16, y - 16, 32, 32), "#cfc5b4", 9, line=2.5, cast=2)
        canvas.part(ellipse(x, y, 6.5), "#1fb2b4")

    _corners(canvas, boss, 19, raised=0)
    return canvas


def input_field():
    canvas = framed(200, 104)
    slab(canvas, 0, 26, INK)
    slab(canvas, 3, 23, tone(WOOD, 0.35), tone(WOOD, -0.2))
    slab(canvas, 9, 18, "#c9a36a", "#f5e6c4")
    slab(canvas, (11, 16, 11, 10), 15, "#fffaf0", WHITE)
    return canvas


def fill(width, height, color):
    """A glossy rod that runs in a groove."""
    canvas = framed(width, height)
    short = min(width, height)
    slab(canvas, 0, short, tone(color, -0.65))
    slab(canvas, 2, short, tone(color, 0.4), color, tone(color, -0.28))
    slab(canvas, (short * 0.28, short * 0.15, short * 0.28, height - short * 0.4), short, WHITE, opacity=0.45)
    return canvas


def scroll_thumb():
    canvas = framed(36, 96)
    slab(canvas, 0, 18, INK)
    slab(canvas, 3, 15, "#ffb63c", "#f0841c")
    slab(canvas, (9, 12, 21, 14), 3, WHITE, opacity=0.45)
    return canvas


def divider():
    """The carved line between two boosts."""
    canvas = Canvas()
    canvas.mark(
        stroke([(2, -48), (2, 50)], "#f3c07c", 5, 0.8) + stroke([(0, -50), (0, 48)], INK, 5),
        box(-4, -54, 10, 108),
    )
    return canvas
