"""Every trophy on its plinth: as won, as a dull shape not yet won, and on a medallion when it is awarded."""

from functools import partial
from math import pi

from kit.color import GOLD, WHITE, WOOD, tone
from kit.render import render
from kit.shapes import corner, ellipse, patch, stroke
from pipeline.atlas import Atlas
from sprites.interface import trophy_deeds as deeds
from sprites.interface import trophy_journey as journey
from sprites.interface.paint import ICON_RING, blurred, disc, framed, polar, stone_rim, twinkle
from sprites.interface.treatments import dulled

TROPHIES = {
    "sinker": deeds.split_boulder,  # An obstacle cleared.
    "builder": deeds.windmill,  # A workshop built.
    "third_seed": deeds.tall_house,  # The workers' house at its largest.
    "first_seed": deeds.cave_painting,
    "music_lover": deeds.sabre_tooth,
    "second_seed": deeds.bagged_snatcher,
    "wizard": deeds.altar,
    "time_masters": deeds.frozen_hourglass,  # The three boosts.
    "pupil": deeds.winged_boot,
    "boatman": deeds.busy_tools,
    "fourth_seed": journey.palm,  # The five lands.
    "fifth_seed": journey.cactus,
    "sixth_seed": journey.snowy_peak,
    "seventh_seed": journey.volcano,
    "expert04": journey.glowing_mushrooms,
    "all_trophies": journey.home_fire,  # The flame brought home.
    "gardener": journey.golden_shell,  # The find of level 58.
    "expert01": partial(journey.star_cup, "#d9853f", 1),  # Three stars on 15, 30 and 50 levels.
    "expert02": partial(journey.star_cup, "#c4d2e4", 2),
    "expert03": partial(journey.star_cup, GOLD, 3),
    "architect": journey.starry_crystals,  # Three stars throughout the Glowing Deep.
    "fathers_daughter": journey.chief_crown,  # Every other trophy.
}


def _trophy(draw):
    canvas = framed(200, 216)
    zigzag = [corner(x, 89 - x * x / 420 + (3.5 if i % 2 else -3.5)) for i, x in enumerate(range(-72, 73, 9))]
    side = [corner(-74, 60), corner(74, 60), corner(76, 82), (44, 96), (0, 100), (-44, 96), corner(-76, 82)]
    canvas.part(side, tone(WOOD, -0.2), detail=stroke(zigzag, GOLD, 3))
    canvas.part(ellipse(0, 60, 75, 19), "#e8b874", shade=0.5)
    canvas.place(draw(), 0, 56)
    return canvas


def _not_won(draw):
    return dulled(render(_trophy(draw), ring=ICON_RING), (112, 90, 76), (206, 188, 164))


def _medallion():
    canvas = framed(280, 280)
    canvas.mark(blurred(canvas, patch(ellipse(0, 0, 124), "#ffe25a"), 6))
    stone_rim(canvas, 116, 102, 14, "#ffd23e")
    disc(canvas, 0, 0, 103, "#7a3a14")
    disc(canvas, 0, 0, 100, "#1a6a92", "#25a8b4")
    for i in range(12):
        canvas.mark(patch([(0, 0), polar(100, i * pi / 6), polar(100, (i + 0.5) * pi / 6)], WHITE, 0.14, 0))
    canvas.mark(blurred(canvas, patch(ellipse(0, -8, 56), "#fff6c0", 0.85), 16))
    return canvas


def _awarded(draw):
    canvas = _medallion()
    canvas.place(_trophy(draw), 0, 2, 0.9)
    for angle, size in ((-2.3, 19), (-0.6, 14), (0.6, 10)):
        twinkle(canvas, *polar(110, angle), size)
    return canvas


def _atlas():
    atlas = Atlas("trophies", scale=1)
    for name, draw in TROPHIES.items():
        atlas.add(name, partial(_trophy, draw), ring=ICON_RING)
        atlas.add(f"{name}_dis", partial(_not_won, draw))
        atlas.add(f"{name}_alt", partial(_awarded, draw), ring=None)
    return atlas


TARGETS = [_atlas()]
