"""The open ground, the roads across it, and what grows on it."""

import numpy as np

from kit.color import blend, rgb, tone
from levels.paint import marks
from levels.paint.easel import shifted
from levels.terrain import smoothstep

_PATCH_COLORS = {"sand": "#ecca84", "grass": "#7fbd42", "snow": "#f0f7ff", "scorch": "#4a3a40"}


def paint_ground(easel):
    easel.begin("ground")
    look = easel.look
    easel.pixels += rgb(look.ground).astype("f4")[:, None, None]
    easel.wash(look.sunlit, smoothstep(-0.5, 1.6, easel.broad) * 0.75)
    easel.wash(look.shaded, smoothstep(0.1, 1.7, easel.noise(240) * 0.6 - easel.broad * 0.7) * 0.7)
    _paint_accents(easel)
    if look.surface != "dunes":  # A little warmer or cooler from one level to the next.
        easel.pixels *= (1 + easel.rng.uniform(-1, 1) * np.array([0.09, 0.01, -0.08], "f4"))[:, None, None]
    {"grass": _paint_turf, "dunes": _paint_dunes, "slabs": _paint_bedrock}[look.surface](easel)
    easel.wash(look.sunlit, smoothstep(80, 0, easel.road) * 0.32)
    if easel.level.land in ("savanna", "desert") and "water" in easel.terrain.liquids:
        reach = easel.enlarged(easel.terrain.liquids["water"]) + easel.fine * 9 + easel.medium * 16
        easel.wash("#7fb840", smoothstep(130, 60, reach) * 0.55 + smoothstep(72, 68, reach) * 0.3)
    for feature in easel.level.features:
        if feature.shape == "patch":
            _paint_patch(easel, feature)


def _paint_accents(easel):
    blots = easel.noise(210) + easel.fine * 0.2 + easel.grain * 0.08
    if easel.level.land == "thaw":
        blots += easel.wild - smoothstep(50, 0, easel.road)
        easel.wash("#4f7f86", smoothstep(0.55, 0.65, shifted(blots, 2, 6)) * 0.6)
        easel.wash("#cfe2f6", smoothstep(0.58, 0.64, blots))
        easel.wash(easel.look.accent, smoothstep(0.62, 0.8, shifted(blots, -2, -5)) * (blots > 0.62))
    else:
        easel.wash(easel.look.accent, smoothstep(0.4, 1.5, blots) * 0.4 + smoothstep(0.9, 0.98, blots) * 0.22)


def _paint_turf(easel):
    blots = easel.medium + easel.fine * 0.35 + easel.grain * 0.16
    easel.wash(easel.look.sunlit, smoothstep(0.75, 0.85, blots) * 0.34)
    easel.wash(easel.look.shaded, smoothstep(0.85, 0.95, -blots) * 0.3)


def _paint_dunes(easel):
    """Each dune climbs gently into the light and falls away in a sharp crest."""
    look = easel.look
    slant = easel.rng.uniform(-0.3, 0.3)
    phase = (easel.y + easel.x * slant + easel.noise(300, 1) * 52 + easel.medium * 5) / 200
    rise = phase % 1
    tall = smoothstep(-1.1, 0.5, easel.noise(260)) * smoothstep(0, 70, easel.road)
    easel.wash(look.shaded, smoothstep(0.5, 0, rise) * smoothstep(0, 0.015, rise) * tall * 0.85)
    easel.wash(look.sunlit, smoothstep(0.55, 1, rise) * tall * 0.85)
    ripples = smoothstep(0.45, 0.9, np.sin(phase * 62 + easel.fine * 1.1))
    easel.wash(look.shaded, ripples * smoothstep(0, 1, easel.medium) * 0.36)


def _paint_bedrock(easel):
    bare = easel.noise(260) + easel.wild * 0.8
    seams = "#ff5a14" if easel.level.land == "ash" else "#35e0d0"
    stones = [
        (outline, easel.at(easel.pixels, *centre) * easel.rng.uniform(0.93, 1.12), easel.at(bare, *centre))
        for centre, outline in marks.slabs(easel, 74, (bare > 0.15) & (easel.road > 24), 0.92)
    ]
    heat = smoothstep(1.15, 1.9, bare) * smoothstep(50, 110, easel.road)
    easel.wash(easel.look.gloom, smoothstep(0.1, 0.8, bare) * smoothstep(20, 60, easel.road) * 0.25)
    easel.wash(seams, heat * 0.9)
    with easel.pen() as pen:
        for outline, color, _ in stones:
            marks.flagstone(pen, outline, color, 3)
    easel.shine(seams, heat * 0.1)


def _paint_patch(easel, feature):
    inside = easel.enlarged(easel.terrain.area(feature)) + easel.fine * 6 + easel.medium * 9
    if feature.stuff in _PATCH_COLORS:
        color = _PATCH_COLORS[feature.stuff]
        easel.wash(color, smoothstep(50, -10, inside) * 0.4 + smoothstep(2, -2, inside) * 0.5)
        easel.wash(tone(color, -0.2), smoothstep(0.7, 0.85, easel.fine) * (inside < -6) * 0.35)
        return
    with easel.pen() as pen:
        if feature.stuff == "paving":
            stone = rgb(blend(easel.look.rock, "#d8d0c0", 0.6))
            for _, outline in marks.slabs(easel, 52, inside < 0):
                marks.flagstone(pen, outline, stone * easel.rng.uniform(0.88, 1.08))
        else:
            for x, y in easel.spots(inside < 0, (inside < 0).sum() / 330):
                marks.flower(pen, x, y, easel.pick(easel.look.blossoms or ("#ffffff", "#ff9db8")))


def paint_roads(easel):
    easel.begin("roads")
    road, color = easel.road, easel.look.road
    paved = smoothstep(1, -1, road)
    easel.wash(tone(easel.look.shaded, -0.15), smoothstep(10, 1, road) * 0.55)
    easel.wash(color, paved)
    easel.wash(tone(color, 0.36), smoothstep(-6, -32, road + easel.fine * 3) * 0.85)
    wear = easel.noise(44, 2) + easel.grain * 0.25
    easel.wash(tone(color, -0.2), paved * smoothstep(0.9, 1.1, wear) * 0.25)
    easel.wash(tone(color, 0.6), paved * smoothstep(0.9, 1.1, -wear) * 0.35)
    easel.wash(tone(color, -0.45), paved * smoothstep(-3, 3, shifted(road, 3, 8)) * 0.55)
    with easel.pen() as pen:
        for x, y in easel.spots(road < -8, (road < -8).sum() / 1500):
            marks.pebble(pen, x, y, easel.rng.uniform(2, 5.5), color)
        if easel.look.surface != "grass":
            kerb = (abs(road - 2) < 3) & (easel.medium + easel.fine > 0.3)
            stone = "#e2eefa" if easel.level.land == "snow" else blend(color, easel.look.rock, 0.6)
            for x, y in easel.spots(kerb, kerb.sum() / 90):
                marks.pebble(pen, x, y, easel.rng.uniform(3.5, 9), stone)


def paint_growth(easel):
    """Tufts, flowers and grit on the open ground, and a fringe of grass along the roads and the shores."""
    easel.begin("growth")
    look, rng = easel.look, easel.rng
    land = (easel.road > 8) & (easel.wet > 32)
    tall = 1.3 if easel.level.land == "savanna" else 1
    with easel.pen() as pen:
        for x, y in easel.spots(land & (easel.fine + easel.medium > 0.2), look.tufts):
            shade = easel.pick([(0.74, 0.84, 0.82), (0.8, 0.88, 0.85), (1.16, 1.12, 1.18)])
            marks.tuft(pen, rng, x, y, rng.uniform(0.7, 1.25) * tall, easel.at(easel.pixels, x, y) * shade)
        if look.surface == "grass":
            verge = (abs(np.minimum(easel.road, easel.wet - 26) - 4) < 2) & (easel.wet > 20)
            for x, y in easel.spots(verge, verge.sum() / 26):
                color = rgb(look.ground) * rng.uniform(0.8, 1.02)
                marks.tuft(pen, rng, x, y + 4, rng.uniform(0.6, 1.1), color)
        elif easel.level.land == "snow":
            for x, y in easel.spots(land, 500):
                pen.dot(x, y, *[rng.uniform(1.2, 2.6)] * 2, "#ffffff")
        else:
            for x, y in easel.spots(land & (easel.fine > 0.8), 420):
                marks.pebble(pen, x, y, rng.uniform(2, 6), look.ground)
        for x, y in easel.spots(land & (easel.road > 44) & (easel.wet > 60), 60 if look.blossoms else 0):
            color = easel.pick(look.blossoms)
            for _ in range(rng.integers(2, 6)):
                marks.flower(pen, x + rng.uniform(-32, 32), y + rng.uniform(-18, 18), color)


def paint_thicket(easel):
    """The dark undergrowth, or the rubble, from which the trees of the rim rise."""
    easel.begin("thicket")
    look, rng = easel.look, easel.rng
    wall = easel.enlarged(easel.terrain.wall)
    room = (easel.wet > 62) & (easel.road > 90) & (wall + shifted(wall, 0, -34) + shifted(wall, 0, 30) == 0)
    sparse = 0.3 if look.surface == "dunes" else 0.12
    thick = room & (easel.wild + easel.medium * sparse > 0.7 + sparse)
    with easel.pen() as pen:
        for x, y in easel.spaced_spots(thick, 50 if look.surface == "grass" else 74):
            size, color = rng.uniform(36, 58), easel.pick(look.thicket)
            if look.surface == "grass":
                marks.bush(pen, rng, x, y, size, color)
            elif easel.level.land == "snow":
                marks.drift(pen, rng, x, y, size, color)
            else:
                marks.crag(pen, rng, x, y, size * rng.uniform(1, 2), size * rng.uniform(0.7, 1.5), color)
