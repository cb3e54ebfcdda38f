"""A painted hide of each land, laced into a frame, for the window that opens a level; the last level has its
own."""

from functools import partial

from kit.canvas import Canvas
from kit.color import BONE, WOOD
from kit.materials import pole
from kit.render import Rendered
from kit.shapes import box, ellipse, tube
from pictures.comics import cast
from pictures.comics.props import hearth, pack, pot, staff
from pictures.scenery.landforms import along, birds, cloud, hill, mountain, plume, ribbon, road, sky, specks
from pictures.scenery.landforms import stalactites, sun, volcano, water
from pictures.scenery.painting import Painting, ease
from pipeline.atlas import Atlas
from sprites.buildings import houses, landmarks
from sprites.obstacles import tinkering

_SIZE = (600, 720)


def _slope(left, middle, right):
    return [(-310, left), (0, middle), (310, right)]


def _valley(painting):
    sky(painting, {-360: "#3c9ce8", -160: "#a4e0f4", -40: "#fff4cc"})
    sun(painting, -170, -220, 30)
    cloud(painting, 1, 130, -190, 280)
    for seed, x, size in ((0, -190, 0.46), (2, 20, 0.34), (1, 220, 0.42)):
        painting.stamp(mountain(seed), x, -20, size, haze=("#c0dcf0", 0.4))
    line = hill(painting, _slope(-50, -25, -45), "#9cd484", "#5cb070", 90)
    painting.stamp_all(along(line, 1, ["tree_1", "tree_2"], 40, 0.15), haze=("#cfe8ec", 0.3))
    hill(painting, _slope(10, 30, 15), "#b0dc54", "#44a03c", 330, 3)
    water(
        painting,
        painting.mask(ribbon([(40, 36), (0, 70), (130, 130), (200, 220), (380, 300)], [20, 70, 150])),
    )
    road(painting, painting.mask(ribbon([(-130, 90), (-110, 160), (-30, 250), (-60, 400)], [40, 130, 260])))
    props = [(houses.hut(2), -135, 90, 0.62), (houses.hut(1), 130, 70, 0.42), ("palm_2", 270, 130, 1.05)]
    props += [
        ("tree_3", -260, 110, 0.7),
        (cast.pim(cast.WAVE, "glad", (0, 0), 0.4), -40, 282, 0.86),
        ("green", 240, 370, 0.7),
    ]
    painting.stamp_all(props + [("flowers_bush_1", -220, 310, 1.2), ("flowers_bush_6", 100, 310, 0.9)])


def _sands(painting):
    sky(painting, {-360: "#38a8d8", -190: "#b4e4dc", -30: "#ffd890"})
    sun(painting, 110, -170, 46)
    birds(painting, [(-40, -250, 16), (0, -228, 12)], "#7c5c54")
    painting.stamp_all([("mount_2", -130, 0, 0.62), ("mount_2", 230, -5, 0.4, True)], haze=("#ffd0a0", 0.35))
    hill(painting, _slope(-10, -15, -25), "#f8d08c", "#e0a060", 70)
    painting.stamp("rock3", 70, 25, 0.42, haze=("#ffd0a0", 0.15))
    hill(painting, _slope(10, 55, 30), "#fcd884", "#dc9850", 150, 3)
    water(painting, painting.mask(ellipse(-150, 115, 110, 30, 40)), bank="#8cc844")
    painting.stamp_all(
        [("dl_palm02", -235, 110, 0.95), ("dl_bush01", -45, 110, 0.5), ("desert", 200, 110, 0.5)]
    )
    hill(painting, _slope(215, 170, 150), "#ffe094", "#e09c50", 220, 5)
    warden = cast.warden(cast.WALK, "bold", pack=pack(), near=(0.1, 0.6, "fist"))
    painting.stamp_all(
        [(warden, 20, 280, 0.66), ("dl_cactus01", 225, 290, 1.15), ("dl_cactus02", -215, 325, 1.1)]
    )


def _reach(painting):
    sky(painting, {-360: "#1c2c74", -170: "#4c74c0", 0: "#f4d0dc"})
    wave = painting.y + 200 + 50 * painting.noise(2, 170, 2000) + painting.x * 0.15
    curtain = ease(8, -6, wave) * ease(-130, 0, wave) * (0.7 + 0.25 * painting.noise(3, 10, 400))
    painting.light(curtain.clip(0, 1) * 0.8, "#50ffb8")
    for seed, x, size in ((0, -200, 0.62), (2, 230, 0.55), (1, 30, 0.76)):
        painting.stamp(mountain(seed), x, 50, size, haze=("#b0c0f0", 0.15))
    line = hill(painting, _slope(20, 45, 25), "#e4eefc", "#9cb4e4", 130)
    painting.stamp_all(along(line, 1, ["el_1_snow", "el_2_snow"], 20, 0.22), haze=("#b0c0f0", 0.3))
    painting.glow(140, 130, 130, "#ffb040", 0.7, 0.4)
    painting.stamp_all([(houses.hut(2, True), 150, 125, 0.62), ("snow_dino", -160, 130, 0.45)])
    hill(painting, _slope(150, 175, 200), "#f4faff", "#98b4e8", 240, 5)
    props = [
        (cast.shaman(cast.STAFF, "smile", in_far=staff()), -40, 282, 0.72),
        ("el_2_snow", -280, 290, 1.1),
    ]
    painting.stamp_all(props + [("el_1_snow", 270, 300, 0.95), ("bush_07_snow", 160, 320, 0.9)])
    specks(painting, 1, 90, (-300, -360, 300, 360), "#ffffff", 3.6)


def _mother_fire(painting):
    sky(painting, {-360: "#341c50", -170: "#a03c60", 20: "#ffa050"})
    painting.glow(60, -170, 240, "#ff7830", 0.7)
    plume(painting, 60, -175, 0.5, "#ff9c60", "#4c2c5c")
    painting.stamp(volcano(), 60, 90, 0.64)
    hill(painting, _slope(60, 85, 70), "#70485c", "#38243c", 120)
    flow = painting.mask(ribbon([(-70, 84), (20, 115), (170, 140), (180, 200), (350, 260)], [26, 70, 110]))
    painting.light(painting.blurred(flow, 26), "#ff5020")
    water(painting, flow, "#ff7020", "#ffd040", "#3a2030")
    painting.stamp_all([("rock3_vulcan", -240, 140, 0.66), ("charred_tree", 255, 125, 0.6)])
    hill(painting, _slope(190, 225, 300), "#80586c", "#2c1c38", 170, 5)
    painting.glow(-85, 160, 210, "#ffa030", 0.55)
    painting.stamp(
        cast.orla(cast.WALK, "awe", (0.8, -0.8), hug=(pot(0.6), 62, 62), nod=-0.15), -120, 284, 0.82
    )
    painting.stamp_all([("bush_08", 90, 320, 0.9), ("rock2_vulcan_small", 220, 345, 1.2)])
    specks(painting, 2, 40, (-300, -340, 300, 200), "#ff9030", 3, blur=5)


def _deep(painting):
    sky(painting, {-360: "#1c1448", -120: "#3c3494", 40: "#30a0cc"})
    stalactites(painting, 2, -250, 170, "#342878", 50)
    painting.stamp_all([("rocks", x, 40, 0.6) for x in (-220, -50, 210)], haze=("#3c70b8", 0.55))
    water(painting, ease(30, 32, painting.y), "#70fff0", "#20a8d4", "#3c58a8")
    painting.glow(0, -40, 200, "#ff70e0", 0.4)
    painting.stamp("crystal_tree", -10, 70, 0.66)
    painting.stamp("bush_09", -10, 84, 0.4)
    hill(painting, _slope(110, 150, 115), "#8464c8", "#2c2068", 230, 5)
    stalactites(painting, 1, -320, 150, "#1a1240", 70)
    painting.glow(0, 270, 220, "#ffc060", 0.4, 0.35)
    props = [
        ("magic_tree", -200, 170, 1.05),
        ("purple_crystal", 225, 190, 0.75),
        (tinkering.lamp(), 180, 270, 0.8),
    ]
    props += [
        (cast.tinkerer(cast.WAVE, "glad"), 50, 284, 0.72, True),
        (cast.jester(cast.DANCE, "laugh"), -105, 280, 0.66),
    ]
    painting.stamp_all(props + [("mushroom02", -200, 320, 1.2), ("green_crystal_small", 235, 325, 1.2)])
    painting.glow(-200, -70, 190, "#30c8ff", 0.3)
    painting.glow(180, 205, 110, "#ffe070", 0.5)
    specks(painting, 3, 36, (-300, -260, 300, 300), "#70ffd8", 3, blur=5)


def _castle_hearth(painting):
    """The tinkerers' castle over its glowing moat, and the cold hearth before it, with Pim bringing the flame."""
    sky(painting, {-360: "#140e3c", -130: "#2c2a88", 30: "#2c90c4"})
    stalactites(painting, 3, -250, 170, "#2a2070", 50)
    painting.stamp(landmarks.castle(), 0, 60, 0.78, haze=("#3c58a8", 0.3))
    painting.glow(0, -40, 190, "#ffd070", 0.35)
    water(painting, ease(84, 86, painting.y), "#70fff0", "#20a8d4", "#3c58a8")
    hill(painting, _slope(140, 125, 150), "#8464c8", "#2c2068", 230, 5)
    stalactites(painting, 2, -320, 150, "#1a1240", 70)
    painting.glow(0, 220, 200, "#ffb040", 0.5, 0.35)
    painting.stamp(hearth(0), 0, 232, 0.42)
    props = [(tinkering.lamp(), -225, 255, 0.8), (tinkering.lamp(), 225, 255, 0.8, True)]
    props += [
        (cast.pim(cast.WALK, "glad", (0.7, 0.4), hug=(pot(0.6, size=0.75), 58, 50)), -95, 300, 0.82),
        (cast.tinkerer(cast.CHEER, "laugh"), 120, 296, 0.72, True),
    ]
    painting.stamp_all(props + [("mushroom02", -240, 335, 1.1), ("purple_crystal", 235, 335, 0.75)])
    specks(painting, 4, 40, (-300, -260, 300, 300), "#ffd890", 3, blur=5)


def _frame():
    canvas = Canvas(6)
    for side in (-1, 1):
        pole(canvas, (side * 268, -340), (side * 268, 340), 30, WOOD, cast=6)
    for side in (-1, 1):
        pole(canvas, (-280, side * 326), (280, side * 326), 30, WOOD, cast=6)
    for x in (-268, 268):
        for y in (-326, 326):
            for lean, shift in ((1, -4), (1, 4), (-1, -4), (-1, 4)):
                cord = [(x + shift + lean * t, y + t) for t in (-15, 0, 15)]
                canvas.part(tube(cord, [7]), BONE, line=1, cast=2)
    return canvas


def _postcard(paint):
    painting = Painting(_SIZE, 1)
    paint(painting)
    painting.vignette("#a098c0", 0.6)
    painting.crop(painting.mask(box(-268, -326, 536, 652)))
    painting.stamp(_frame(), 0, 0)
    return Rendered(painting.image(), (_SIZE[0] / 2, _SIZE[1] / 2))


def _atlas():
    atlas = Atlas("start_pictures", scale=1)
    for number, paint in enumerate((_valley, _sands, _reach, _mother_fire, _deep), 1):
        atlas.add(f"sp_world{number:02}", partial(_postcard, paint))
    atlas.add("sp_level60", partial(_postcard, _castle_hearth))
    return atlas


TARGETS = [_atlas()]
