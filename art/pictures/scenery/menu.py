"""The main menu: morning in the Green Valley, as a sky, clouds that drift, the land and its fire."""

from functools import partial

from kit.render import Rendered
from kit.shapes import ellipse
from pictures.comics import cast
from pictures.comics.props import pot, staff
from pictures.scenery.landforms import along, birds, cloud, hill, mountain, plume, ribbon, road, sky, specks
from pictures.scenery.landforms import sun, volcano, water, waterfall
from pictures.scenery.painting import SCREEN_SCALE, Painting, curve, ease
from pictures.scenery.hearths import GREAT_HEARTH_BED, fire, great_hearth
from pipeline.atlas import Atlas
from pipeline.target import picture
from sprites.buildings import farms, houses, market, trees, workshops
from sprites.obstacles.bridges import bridge

FIRE = (0, 250)  # The menu plays the clip "menu_fire" here.

_HEARTH_SIZE = 1.25
_CLOUD_SCALE = 0.75
_HAZE = "#cfe8ec"
_CANOPY = ["tree_1", "tree_1", "tree_2", "palm_2", "iva_1"]


def draw_sky():
    painting = Painting(scale=SCREEN_SCALE / 2)
    sky(painting, {-768: "#2a86dc", -480: "#5cbcf0", -240: "#b4e6f4", -60: "#fff0c4"})
    sun(painting, -800, -400, 58)
    for seed, x in enumerate((-1150, -420, 180, 1200)):
        cloud(painting, seed, x, -90, 900, "#fff8e4", "#d4e6f0", 0.24)
    return painting.image()


def _distance(painting):
    plume(painting, 800, -420, 0.85, "#ffe0c0", "#b8b4d8")
    ranges = [(-1260, 0.9), (-560, 0.75), (-950, 0.95), (-280, 0.55), (120, 0.42), (330, 0.58), (1290, 0.8)]
    for seed, (x, size) in enumerate(ranges):
        painting.stamp(mountain(seed), x, -40, size, haze=("#b4d4f0", 0.4))
    painting.stamp(volcano(), 800, -30, 0.95, haze=("#b8c0e8", 0.24))
    painting.light(ease(-220, -20, painting.y) * 0.6, "#f4ecd0")
    crest = [(-1400, -110), (-800, -60), (-350, -95), (0, -45), (380, -75), (800, -45), (1400, -95)]
    line = hill(painting, crest, "#a4d4b8", "#6cb4a0", 120)
    painting.stamp_all(along(line, 9, _CANOPY, 260, 0.1, (4, 60)), haze=("#a8d4cc", 0.62))
    crest = [(-1400, -70), (-900, -20), (-400, 10), (50, 0), (500, 30), (950, 0), (1400, -50)]
    line = hill(painting, crest, "#a0d478", "#5cb070", 140, 3)
    for seed, span in enumerate(((-1400, -150), (220, 1400))):
        painting.stamp_all(along(line, seed, _CANOPY, 90, 0.2, (0, 70), span), haze=(_HAZE, 0.36))


def _village(painting):
    crest = [(-1400, 50), (-900, 110), (-400, 95), (100, 80), (600, 115), (1000, 90), (1400, 30)]
    line = hill(painting, crest, "#b0dc54", "#4ca83c", 620, 5)
    course = [(560, 116), (650, 150), (590, 205), (700, 290), (640, 420), (420, 600), (380, 860)]
    water(painting, painting.mask(ribbon(course, [26, 70, 120, 170, 260, 400])))
    for x, flip in ((500, False), (650, True)):
        painting.stamp("mount_1", x, 122, 0.6, flip, haze=(_HAZE, 0.16))
    waterfall(painting, 578, -18, 122, 62)
    lanes = [ribbon([(0, 340), (-90, 470), (-20, 600), (-160, 860)], [130, 200, 340])]
    lanes += [
        ribbon([(0, 320), (320, 330), (560, 318)], [110, 80]),
        ribbon([(800, 318), (1000, 290), (1250, 230)], [90, 50]),
    ]
    road(painting, painting.mask(ellipse(0, 305, 400, 125, 48), *lanes))

    for seed, span in enumerate(((-1400, -560), (760, 1400))):
        painting.stamp_all(along(line, seed, _CANOPY, 34, 0.42, (0, 90), span), haze=(_HAZE, 0.14))
    props = [
        (houses.hut(3), -250, 190, 0.92),
        (houses.hut(2), 250, 190, 0.85),
        (houses.hut(1), -450, 250, 0.85),
        (houses.hut(1), 60, 135, 0.55),
        (market.market(), 440, 265, 0.8),
        (workshops.workshop("mill", 2), 860, 230, 0.95),
        (farms.farm("pumpkin"), 900, 400, 0.85),
        (bridge(3), 685, 322, 1.05),
        (trees.fruit_tree(1), -90, 140, 0.5),
        ("tree_3", 375, 140, 0.55),
        ("palm_1", -400, 140, 0.6),
        (great_hearth(), FIRE[0], FIRE[1] - (GREAT_HEARTH_BED + 6) * _HEARTH_SIZE, _HEARTH_SIZE),
        (cast.shaman(cast.STAFF, "content", in_far=staff()), -290, 385, 0.46),
        (cast.jester(cast.DANCE, "laugh"), 250, 410, 0.46, True),
        (cast.warden(cast.AKIMBO, "laugh"), 385, 385, 0.46, True),
        ("water_lily_1", 570, 480, 1),
        ("water_stone_2", 690, 440, 1.1),
    ]
    meadow = curve([(-500, 440), (330, 470)])
    flowers = ["flowers_bush_5", "flowers_bush_6", "flowers_bush_8", "fern_bush_1"]
    for seed, span in enumerate(((-480, -220), (90, 330))):
        props += along(meadow, seed, flowers, 6, 0.75, (0, 150), span)
    grass = ["bush_02_green", "fern_bush_1", "stone_1", "flowers_bush_2"]
    for seed, span in enumerate(((-420, -200), (110, 200))):
        props += along(meadow, seed + 5, grass, 5, 0.6, (20, 240), span)
    painting.glow(*FIRE, 560, "#ffb040", 0.3, 0.45)
    painting.stamp_all(props)


def _foreground(painting):
    west = hill(
        painting,
        [(-1400, 330), (-950, 390), (-560, 490), (-330, 660), (-230, 860)],
        "#8ccc40",
        "#1f7a48",
        380,
        7,
    )
    east = hill(painting, [(500, 860), (660, 620), (950, 470), (1400, 390)], "#7cc03c", "#1f7a48", 360, 9)
    painting.stamp("tree_2", -1400, 470, 2.5, tint="#d0e4dc")
    painting.stamp("palm_1", 1310, 520, 3.4, tint="#d0e4dc")
    painting.stamp(cast.orla(cast.STAND, "glad", (0.1, 0), 0.4, hug=(pot(0.6), 24, 72)), -810, 485, 1.65)
    painting.stamp(cast.pim(cast.WAVE, "glad", (0, 0), 0.4), -575, 505, 1.42)
    blooms = ["flowers_bush_1", "flowers_bush_6", "flowers_bush_7", "garden_bush_2_color_2", "fern_bush_2"]
    props = along(west, 1, blooms, 6, 1.4, (40, 150), (-1300, -1000))
    props += along(west, 4, blooms[:3], 5, 1.2, (150, 200), (-980, -450))
    painting.stamp_all(props + along(east, 2, blooms, 12, 1.3, (30, 130), (700, 1300)))
    for x, size in ((-1250, 1.7), (-850, 1.1), (-480, 0.8), (640, 0.8), (930, 1.2), (1290, 1.6)):
        painting.stamp("green", x, 810, size, x > 0, tint="#a8c4c8")
    specks(painting, 2, 26, (-1200, 60, 1200, 600), "#fff0a0", 3.5, blur=5)


def draw_land():
    painting = Painting()
    _distance(painting)
    _village(painting)
    painting.glow(-800, -300, 1300, "#ffd070", 0.3)
    _foreground(painting)
    birds(painting, [(-700, -520, 20), (-640, -490, 15), (-760, -480, 13)], "#3c6ca4")
    painting.shade(ease(480, 800, painting.y) * 0.6, "#5c8098")
    return painting.image()


def _drifting_cloud(seed, width, height):
    painting = Painting((width * 1.2, width * 0.55), _CLOUD_SCALE)
    cloud(painting, seed, 0, width * 0.16, width, height=height)
    image = painting.image()
    return Rendered(image, (image.width / 2, image.height / 2))


def _atlas():
    atlas = Atlas("menu", scale=_CLOUD_SCALE)
    for number, shape in enumerate(((560, 0.3), (420, 0.34), (640, 0.2), (300, 0.28)), 1):
        atlas.add(f"menu_cloud_{number}", partial(_drifting_cloud, number, *shape))
    atlas.animation("menu_fire", partial(fire, 210), 14, 16)
    return atlas


TARGETS = [
    picture("Pictures/menu_sky.webp", draw_sky, quality=92),
    picture("Pictures/menu_land.webp", draw_land, quality=88),
    _atlas(),
]
