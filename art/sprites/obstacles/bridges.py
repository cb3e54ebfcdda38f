"""Four builds of bridge, each across the screen ("left") and up it ("right"), from wreck to whole."""

from dataclasses import dataclass
from functools import partial

import numpy as np

from kit.canvas import Canvas
from kit.color import BONE, CUT_WOOD, DARK_WOOD, GOLD, RED, TEAL, tone
from kit.materials import pole
from kit.shapes import ellipse, moved, stroke, tube
from sprites.obstacles.props import PLANK, ball, block, drift, lashing, pebbles, plank, rope, tusk

MASONRY = "#9aa2b8"
RED_OCHRE = "#c9502f"
FAR, NEAR = -1, 1


@dataclass(frozen=True)
class Span:
    """Where a bridge lies. `gap` is the missing share of its deck; `framed` says that beams cross the gap."""

    across_screen: bool
    gap: float = 0
    framed: bool = False
    arch: float = 10

    def at(self, along, side, height=0):
        """The point `along` the deck and to one `side` of it, both from -1 to 1."""
        lift = height + self.arch * (1 - along * along)
        if self.across_screen:
            return np.array([along * 118, side * 37 - lift + 4])
        # Seen end-on, upright rails would hide behind their own posts, so they splay outward.
        return np.array([side * (48 + 0.36 * max(0, height)), along * 98 - lift + 4])

    def stretches(self, whole=False):
        """The parts of the length that are standing."""
        return [(-1, 1)] if whole or not self.gap else [(-1, -self.gap), (self.gap, 1)]

    def courses(self, count):
        """Where the deck's pieces lie, and for each whether it is at the edge of the gap."""
        places = [t for t in np.linspace(-0.93, 0.93, count) if abs(t) >= self.gap]
        return [(t, bool(self.gap) and abs(t) < self.gap + 1.86 / (count - 1)) for t in places]

    def posts(self, count):
        return [t for t in np.linspace(-0.94, 0.94, count) if abs(t) >= self.gap]


def _beams(canvas, span, width=15):
    for side in (-0.72, 0.95 if span.across_screen else 0.72):
        for start, end in span.stretches(span.framed):
            spine = [span.at(t, side, -9) for t in np.linspace(start, end, 5)]
            canvas.part(tube(spine, [width]), tone(CUT_WOOD, -0.15) if span.framed else DARK_WOOD)
        if span.gap and not span.framed:  # Snapped, each beam hangs from one bank into the water.
            bank = np.sign(side)
            tip = span.at(-bank * 0.04, side * 0.8, -30)
            plank(canvas, span.at(bank * span.gap, side, -9), tip, width * 0.85, DARK_WOOD, True)


def _boards(canvas, span, colors):
    for i, (t, at_edge) in enumerate(span.courses(11)):
        skew = canvas.rng.uniform(-0.05, 0.05) * (1 if span.gap else 0.2)
        side = 1 if t < 0 else -1
        start, end = span.at(t + skew, -side), span.at(t - skew, side * (0.2 if at_edge else 1))
        plank(canvas, start, end, 20 if span.across_screen else 16, colors[i % len(colors)], at_edge)


def _hand_rope(canvas, span, side, posts, height, color):
    """A rope that sags from post to post. Where the bridge is down, the near one has parted and dangles."""
    if span.gap and side == NEAR:
        for t in (posts[0], posts[-1]):
            points = [span.at(t, side, height), span.at(t * 0.85, side * 1.1, height * 0.6)]
            rope(
                canvas,
                [*points, span.at(t * 0.82, side * 1.2, 6), span.at(t * 0.7, side * 1.3, -6)],
                5,
                color,
            )
        return
    for start, end in zip(posts, posts[1:]):
        middle = span.at((start + end) / 2, side * 1.08, height * 0.6)
        rope(canvas, [span.at(start, side, height), middle, span.at(end, side, height)], 5.5, color)


def _plank_deck(canvas, span):
    _beams(canvas, span)
    _boards(canvas, span, [PLANK])


def _plank_rail(canvas, span, side):
    _hand_rope(canvas, span, side, span.posts(3), 32, "#f0d291")
    for t in span.posts(3):
        lean = canvas.rng.uniform(-9, 9) * bool(span.gap)
        pole(canvas, span.at(t, side, -8), span.at(t, side, 40) + [lean, 0], 15, DARK_WOOD)
        lashing(canvas, *(span.at(t, side, 31) + [lean * 0.8, 0]), 14)


def _log_deck(canvas, span):
    _beams(canvas, span, 19)
    for t, at_edge in span.courses(12):
        skew = 0.07 * (at_edge and not span.framed)
        start, end = span.at(t - skew, -0.92), span.at(t + skew, 0.92)
        pole(canvas, start, end, 19, tone("#e6be7c", canvas.rng.uniform(-0.15, 0.2)), cast=2)
        canvas.part(ellipse(*end, *((8, 8) if span.across_screen else (6, 8))), CUT_WOOD, line=1)


def _log_rail(canvas, span, side):
    posts = span.posts(4 if span.across_screen else 3)
    for t in posts:
        pole(canvas, span.at(t, side, -10), span.at(t, side, 28), 15, DARK_WOOD)
    if span.gap:
        for t in (posts[0], posts[-1]):
            end = span.at(np.sign(t) * span.gap, side, 28 if span.framed else -2)
            pole(canvas, span.at(t, side, 28), end, 10, RED_OCHRE)
    else:
        pole(canvas, span.at(-1, side, 28), span.at(1, side, 28), 11, RED_OCHRE)
    for t in posts:
        canvas.part(ellipse(*span.at(t, side, 30), 8.5), GOLD, line=1.1, cast=2)


def _arch_face(canvas, span):
    """The near side of a stone bridge, with the opening that the river runs through."""
    for start, end in span.stretches():
        places = np.linspace(start, end, 13)
        under = [span.at(t, 1, -14 - 26 * min(1, abs(t) / 0.66) ** 3) for t in places]
        joints = "".join(
            stroke([span.at(t, 1), span.at(t * 0.9, 1, -44)], "#5d566e", 1.6) for t in np.linspace(-1, 1, 12)
        )
        canvas.part([span.at(t, 1, 2) for t in places[::-1]] + under, tone(MASONRY, -0.3), 3, detail=joints)


def _stone_deck(canvas, span):
    if span.framed:
        _beams(canvas, span, 13)
        for t in np.arange(-span.gap + 0.1, span.gap, 0.34):
            pole(canvas, span.at(t, -0.9, -4), span.at(t, 0.95, -4), 7, PLANK)
    elif span.gap:
        pebbles(
            canvas,
            [(*span.at(t, side, -26), width) for t, side, width in ((-0.24, -0.4, 30), (0.24, 0.5, 34))],
            MASONRY,
        )
    if span.across_screen:
        _arch_face(canvas, span)
    for start, end in span.stretches():
        count = max(1, round((end - start) / 0.23))
        edges = np.linspace(start, end, count + 1)
        for row, (a, b) in enumerate(zip(edges, edges[1:])):
            joints = (-1, -0.33, 0.33, 1) if row % 2 else (-1, -0.6, 0, 0.6, 1)
            for u, v in zip(joints, joints[1:]):
                slab = [span.at(a, u), span.at(b, u), span.at(b, v), span.at(a, v)]
                if span.gap and not span.framed and span.gap in (-b, a):
                    slab = moved(slab, *(canvas.rng.uniform(-7, 7) for _ in "xy"))
                canvas.part(moved(slab, 0, 7), tone(MASONRY, -0.45), 4, line=1, shade=0, light=0)
                canvas.part(slab, tone("#e2cfa8", canvas.rng.uniform(-0.14, 0.2)), 5, line=0.9, shade=0.4)


def _stone_rail(canvas, span, side):
    for t in np.linspace(-0.94, 0.94, 9):
        is_pillar = abs(t) > 0.9
        if span.gap and abs(t) < span.gap + 0.08 and not is_pillar:
            continue
        x, y = span.at(t, side, -4)
        height = (24 if span.gap and not span.framed else 36) if is_pillar else 15
        depth = 9 if span.across_screen else 12
        width = 27 if span.across_screen or is_pillar else 17
        block(canvas, x - 3, y, width, height, tone(MASONRY, canvas.rng.uniform(-0.2, 0)), depth)
        if is_pillar and not span.gap:
            ball(canvas, x, y - height - 11, 9, TEAL)


def _tusk_deck(canvas, span):
    _beams(canvas, span, 7)
    _boards(canvas, span, ["#ecd09a", "#2fb0aa", "#ecd09a", "#e0603a"])


def _tusk_rail(canvas, span, side):
    if not span.gap:
        for t in np.linspace(-0.6, 0.6, 5):
            top = span.at(t, side * (1.08 - 0.08 * t * t), 28 + 21 * t * t)
            rope(canvas, [span.at(t, side), top], 3.5, BONE)
    _hand_rope(canvas, span, side, span.posts(2), 46, RED)
    for t in span.posts(2):
        x, y = span.at(t, side, -8)
        out, (knot_x, knot_y) = np.sign(x), span.at(t, side, 46)
        spine = [(x, y), ((x + knot_x) / 2 + out * 6, y - 26), (knot_x + out * 2, knot_y)]
        tusk(canvas, [*spine, (knot_x - out * 13, knot_y - 24)], 20, TEAL)
        ball(canvas, knot_x, knot_y, 6, GOLD)


# Each build: its deck, its rail and how high it arches.
_BUILDS = {
    1: (_plank_deck, _plank_rail, 12),
    2: (_log_deck, _log_rail, 3),
    3: (_stone_deck, _stone_rail, 14),
    4: (_tusk_deck, _tusk_rail, -7),
}
# Each build's stages of repair: the mark in the name, the gap, and whether beams cross it.
_STAGES = {
    1: [("", 0.3, False)],
    2: [("", 0.36, False), ("_01", 0.27, True)],
    3: [("", 0.34, False), ("_01", 0.34, True), ("_02", 0.17, True)],
    4: [("", 0.3, False)],
}


def bridge(build, across_screen=True, gap=0, framed=False, snow=False):
    deck, rail, arch = _BUILDS[build]
    canvas, span = Canvas(build), Span(across_screen, gap, framed, arch)
    if not gap:
        canvas.shadow(*((4, 36, 112, 34) if across_screen else (16, 10, 64, 84)))
    if across_screen:
        rail(canvas, span, FAR)
    deck(canvas, span)
    for t, side, width in (
        ((-0.84, -0.55, 42), (0.8, 0.4, 46), (0.86, -0.6, 30), (-0.7, 0.5, 28)) if snow else ()
    ):
        drift(canvas, *span.at(t, side, 2), width)
    if not across_screen:
        rail(canvas, span, FAR)
    canvas.place(near_rail(build, span))
    return canvas


def near_rail(build, span):
    canvas = Canvas(10 + build)
    _BUILDS[build][1](canvas, span, NEAR)
    return canvas


def _add_build(atlas, build, across_screen, snow):
    side, ending = "_left" if across_screen else "_right", "_snow" if snow else ""
    names = [f"obst_bridge0{build}{mark}{side}" for mark, _, _ in _STAGES[build]]
    for name, (_, gap, framed) in zip(names, _STAGES[build]):
        draw = partial(bridge, build, across_screen, gap, framed, snow)
        atlas.add(f"{name}_broken{ending}", draw, tappable=True, snow=snow)

    whole = {ending: partial(bridge, build, across_screen, snow=snow)}
    if across_screen:
        whole[f"_front{ending}"] = partial(near_rail, build, Span(True, arch=_BUILDS[build][2]))
    for suffix, draw in whole.items():
        atlas.add(names[-1] + suffix, draw, snow=snow)
        for name in names[:-1]:
            atlas.alias(name + suffix, names[-1] + suffix)


def add_sprites(atlas):
    for build in _BUILDS:
        for snow in (False, True):
            for across_screen in (True, False):
                _add_build(atlas, build, across_screen, snow)
