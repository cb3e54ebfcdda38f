"""Rivers, lakes, ice, lava and chasms, and the stepping stones on which roads cross them."""

import numpy as np

from kit.color import blend, rgb, tone
from kit.shapes import ellipse
from levels.curves import distances, point_at
from levels.kinds import SPANS
from levels.paint import marks
from levels.paint.easel import on_easel, shifted
from levels.paint.looks import LIQUIDS
from levels.terrain import smoothstep

_BANK_HEIGHT = 17
_STRIDE = 58  # From one stepping stone to the next.


def paint_waters(easel):
    for stuff, field in easel.terrain.liquids.items():
        easel.begin(stuff)
        shore = easel.shoreline(field)
        if stuff == "chasm":
            _paint_chasm(easel, shore)
        else:
            _paint_liquid(easel, stuff, shore)


def _paint_liquid(easel, stuff, shore):
    look, liquid = easel.look, LIQUIDS[stuff]
    beach = "#382a34" if stuff == "lava" else look.shore
    off_road = smoothstep(-4, 4, easel.road)
    easel.wash(tone(look.shaded, -0.15), smoothstep(35, 26, shore) * off_road * 0.45)
    easel.wash(beach, smoothstep(26, 24, shore + easel.fine * 2) * off_road)
    easel.wash(blend(beach, look.rock, 0.7), smoothstep(12, 7, shore) * 0.7)
    easel.wash(tone(look.rock, -0.4), smoothstep(4, 2, shore))
    if liquid.glow:
        easel.shine(liquid.glow, smoothstep(150, -20, shore) ** 2 * 0.42)

    edge = np.maximum(shore, shifted(shore, 5, _BANK_HEIGHT))
    surface = smoothstep(1, -1, edge)
    easel.wash(liquid.shallow, surface)
    easel.wash(liquid.middle, smoothstep(-4, -28, edge))
    easel.wash(liquid.deep, smoothstep(-24, -76, edge + easel.fine * 4) * 0.9)
    veins = smoothstep(0.14, 0.04, abs(easel.noise(48, 1.9))) * smoothstep(-0.4, 0.8, easel.medium)
    easel.wash(liquid.foam, surface * veins * (0.4 if liquid.flows else 0))
    if stuff == "lava":
        _paint_crust(easel, edge, surface)
    else:
        easel.wash(tone(liquid.deep, -0.4), surface * smoothstep(-6, 6, shifted(edge, 14, 16)) * 0.25)
        easel.wash(liquid.foam, surface * smoothstep(-6, -4, edge + easel.grain * 1.2) * 0.8)
        lapping = smoothstep(2, 0.6, abs(edge + 16 + easel.fine * 2)) * smoothstep(-0.2, 0.5, easel.fine)
        easel.wash(liquid.foam, lapping * 0.5)
    if liquid.flows:
        easel.flow = np.maximum(easel.flow, smoothstep(-2, -16, edge))
    else:
        _paint_cracks(easel, edge, surface)


def _paint_crust(easel, edge, surface):
    cooling = (edge < -8) & (easel.noise(90) + edge / 110 > 0.05)
    with easel.pen(surface) as pen:
        for _, outline in marks.slabs(easel, 44, cooling, 0.76):
            pen.shape(outline, easel.pick(["#5a2228", "#742a24", "#8f3020"]), outline="#d83a14")


def _paint_cracks(easel, edge, surface):
    gleam = smoothstep(0.55, 0.7, np.sin((easel.x + easel.y * 1.2) / 34) * np.sin((easel.x + easel.y) / 91))
    easel.wash("#ffffff", surface * gleam * 0.25)
    with easel.pen(surface) as pen:
        for _, outline in marks.slabs(easel, 120, edge < 30, 1):
            pen.line(outline[:4] + (1, 2), "#4a94d4", 2.5, 0.5)
            pen.line(outline[:4], "#ffffff", 2, 0.8)


def _paint_chasm(easel, shore):
    """Tiers of rock that step down into the dark. The near wall is hidden behind its own brink."""
    look, rng = easel.look, easel.rng
    shore = shore + easel.fine * 3 + easel.grain * 1.5
    hole = smoothstep(1, -1, shore)
    dark = blend(look.gloom, "#140a28", 0.75)
    easel.wash(tone(look.rock, 0.25), smoothstep(17, 14, shore + easel.grain * 2) * 0.8)
    easel.wash(dark, smoothstep(4, 2, shore))
    facing = shifted(shore, 0, -12) < shore + 5
    for inset, drop, gloom in ((40, 230, 0.74), (22, 160, 0.48), (2, 92, 0.12)):
        with easel.pen(hole) as pen:
            for x, y in easel.spaced_spots((abs(shore + inset) < 2) & facing, 42):
                color = blend(tone(look.rock, rng.uniform(-0.15, 0.1)), dark, gloom)
                marks.crag(pen, rng, x, y + drop * rng.uniform(0.85, 1.1), rng.uniform(42, 66), 116, color)
    easel.wash(dark, hole * smoothstep(-8, -70, shifted(shore, 0, 40)) * 0.7)
    easel.wash(tone(look.rock, -0.8), smoothstep(4, 1.5, abs(shore)))


def paint_fords(easel):
    """Stepping stones wherever a road meets water that no bridge spans."""
    easel.begin("fords")
    spans = [thing for thing in easel.level.things if thing.kind.family in SPANS]
    taken = [(on_easel(*thing.at), thing.kind.width * 0.55) for thing in spans]
    stones = []
    for first, second in easel.level.roads:
        line = np.array([on_easel(*first.at), on_easel(*second.at)])
        for distance in np.arange(0, distances(line)[-1], 5):
            spot = point_at(line, distance)
            if easel.at(easel.wet, *spot) < 8 and all(np.hypot(*(spot - at)) > gap for at, gap in taken):
                taken.append((spot, _STRIDE))
                stones.append(spot)
    if not stones:
        return
    color = rgb(blend(easel.look.rock, "#d8d4cc", 0.62))
    with easel.pen() as pen:
        for x, y in sorted(stones, key=lambda spot: spot[1]):
            outline = np.array(ellipse(x, y, 32, 25, 7, jitter=0.12, rng=easel.rng))
            pen.dot(x + 2, y + 12, 37, 27, "#1a1838", 0.3)
            marks.flagstone(pen, outline, color * easel.rng.uniform(0.95, 1.1), 10)
            easel.flow *= np.hypot(easel.x - x, easel.y - y) > 46
