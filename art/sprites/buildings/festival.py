"""The stage and the tables of a village feast."""

from functools import partial

from kit.color import BONE, DARK_WOOD, GOLD, LIME, ORANGE, RED, TEAL, VIOLET, WOOD, tone
from kit.materials import pole
from kit.shapes import corner, ellipse, star, stroke, tube
from sprites.buildings.frames import deck, zigzag
from sprites.buildings.props import WEATHERED, basket, bunting, drum, fish, fruit, pot, spiral
from sprites.buildings.site import Site


def stage(decked=True):
    site = Site(150, 112)
    wood = WOOD if decked else WEATHERED
    if decked:
        site.part([(-80, -140), (80, -140), (80, -24), (-80, -24)], "#5a48b0", 3)
        site.part(star(0, -84, 38, 0.68, 10), GOLD, 2, detail=spiral(0, -84, 18, RED, 4))
    for x in (-88, 0, 88):
        pole(site, (x, 16), (x, 38), 14, tone(wood, -0.3))
    deck(site, 0, 16, 196, 52, wood)
    for side in (-1, 1):
        if decked:
            site.part(
                [
                    corner(side * 30, -142),
                    (side * 48, -104),
                    corner(side * 76, -72),
                    corner(side * 62, -28),
                    corner(side * 88, -28),
                    corner(side * 88, -142),
                ],
                RED,
                cast=4,
            )
        pole(site, (side * 88, -22), (side * 88, -154), 12, wood)
    pole(site, (-100, -144), (100, -144), 11, wood)
    if decked:
        bunting(site, (-88, -142), (88, -142), (GOLD, TEAL, BONE, LIME))
        bunting(site, (-94, 20), (94, 20), (RED, GOLD, TEAL), 4)
        drum(site, -44, -4)
        drum(site, 48, -6, 0.8, TEAL)
        for side in (-1, 1):
            fruit(site, side * 88, -164, 11, "#ffd84a")
            site.glow(side * 88, -164, 34, "#ffe27a")
    return site


def table(feast=0):
    """Bare, or laid with a roast (1) or with fish and fruit (2)."""
    site = Site(152, 84)
    for x in (-52, 52):
        pole(site, (x, 16), (x, -20), 15, DARK_WOOD)
    deck(site, 0, -18, 144, 38)
    if not feast:
        return site
    hem = stroke(zigzag((i * 9, -6 - 6 * (i % 2)) for i in range(-7, 8)), (RED, TEAL)[feast - 1], 4)
    site.part(
        [(-54, -58), (54, -58), (60, -18), (60, 2), (-60, 2), (-60, -18)],
        BONE,
        3,
        cast=3,
        detail=hem,
        shade=0.4,
    )
    pot(site, 46, -38, 0.9, (TEAL, VIOLET)[feast - 1])
    basket(site, -42, -36, 0.85)
    site.part(ellipse(2, -30, 33, 12), "#e3ac58", cast=2)
    if feast == 1:
        site.part(tube([(6, -46), (18, -56), (28, -66)], [8, 7, 13]), BONE)
        site.part(ellipse(-2, -42, 23, 16, turn=-0.4), "#c8582a", cast=2)
    else:
        fish(site, 2, -36, 1.3, 0, ORANGE)
    return site


def register(atlas):
    atlas.add("holiday_scene", partial(stage, False), tappable=True)
    atlas.add("holiday_scene_on", stage, tappable=True)
    atlas.add("holiday_table", table, tappable=True)
    for feast in (1, 2):
        atlas.add(f"holiday_table_{feast}_on", partial(table, feast), tappable=True)
