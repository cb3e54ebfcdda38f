"""Show-pieces for the gallery."""

from kit.shapes import stroke
from pictures.comics import cast, land, props, set_pieces, settings
from pictures.comics.cast import AKIMBO, DANCE, LEAP, POINT, RUN, SHRUG, SIT, STAFF, WARM, WAVE
from pictures.comics.scene import Scene
from sprites.buildings import houses, workshops
from sprites.characters import beasts, chest, gear, giants
from sprites.characters.creatures import Action
from sprites.characters.rig import YAWS
from sprites.obstacles import tinkering


def company():
    scene = settings.village(41, "day")
    land.rays(scene, 800, 420, "#fffbe0", 0.1)
    ahead = {"gaze": (0, 0), "turn": 0.3}
    scene.put(cast.warden(AKIMBO, "laugh", **ahead), 560, 770, 1.15)
    scene.put(cast.shaman(STAFF, "smile", in_far=props.staff(), **ahead), 1020, 770, 1.15)
    scene.put(
        cast.worker(AKIMBO, "glad", far=(0.6, -0.1, "fist"), in_far=props.sized(gear.hammer(), 2.4), **ahead),
        330,
        820,
        1.1,
        True,
    )
    scene.put(cast.jester(DANCE, "laugh", **ahead), 1330, 820, 1.1)
    scene.put(cast.orla(mood="glad", hug=(props.pot(), 6, 66), **ahead), 800, 850, 1.35)
    scene.put(cast.pim(AKIMBO, "bold", **ahead), 570, 880, 1.15)
    scene.put(cast.apprentice(WAVE, "glad", near=AKIMBO.near, **ahead), 1060, 880, 1.1)
    settings.fringe(scene, scale=1.1)
    return scene.finish()


def bestiary():
    scene = settings.outdoors(42, "day")
    settings.cloudy(scene, "day", [(420, 200, 480), (1250, 230, 460)])
    settings.valley_ridges(scene, "day")
    land.ground(scene, [560, 570, 580, 575, 555], "#a8d854", "#3c9440")
    scene.row(
        [
            ("mount_1", 1330, 590, 1.2),
            ("palm_2", 330, 590, 1.1),
            ("tree_2", 40, 640, 1.6),
            ("tree_1", 1590, 640, 1.5),
        ],
        haze=0.18,
    )
    facing = YAWS["se"]
    scene.put(beasts.BEASTS["bird"](facing, Action(1, stride=1, gape=0.4)), 1110, 380, 2, True, shadow=False)
    scene.put(giants.troll(), 760, 690, 2.4)
    scene.put(beasts.raptor(facing, Action(gape=0.5)), 430, 690, 2.2)
    scene.put(beasts.BEASTS["snake"](facing, Action()), 1110, 710, 2.1, True)
    scene.put(beasts.BEASTS["lion"](facing, Action(gape=0.3)), 230, 840, 2.5)
    scene.put(beasts.BEASTS["wolf"](facing, Action()), 1390, 820, 2.4, True)
    scene.put(beasts.snatcher(facing, Action(arms_up=0.6)), 560, 860, 2)
    scene.put(chest.chest(facing), 1090, 870, 1.7, True)
    scene.put(cast.pim(SHRUG, "laugh", turn=0.2), 830, 880, 1)
    return scene.finish()


def lakeside_dusk():
    scene = settings.outdoors(43, "dusk")
    land.stars(scene, 220)
    land.sun(scene, 800, 400, 70, halo="#ffb070")
    settings.cloudy(scene, "dusk", [(330, 220, 520), (1230, 170, 560)])
    settings.valley_ridges(scene, "dusk")
    land.lake(scene, 570, "#ffbc88", "#503c90", "#ffe8b8")
    scene.glow(800, 620, 170, "#ffe0a0", 0.6)
    land.ground(scene, [560, 590, 680, 980, 1100, 960, 640, 570], "#94c050", "#2c7044")
    scene.row(
        [
            ("tree_2", 60, 600, 1.2),
            (workshops.workshop("mill", 3), 250, 600, 0.9),
            ("iva_1", 1560, 610, 1.3),
            (houses.hut(2), 1440, 680, -1.1),
            (houses.hut(3), 70, 700, 1.1),
        ]
    )
    for x, y in ((130, 700), (1430, 650)):
        scene.light(x, y, 220)
    scene.row(
        [("water_lily_1", 760, 820, 1.3), ("water_lily_2", 900, 860, 1.5), ("water_stone_2", 1060, 840, 1.6)]
    )
    rod = props.sized(props.stick(230, 20), 0.8, 1.0)
    scene.put(cast.orla(SIT, "serene"), 330, 835, 0.85)
    scene.put(props.pot(), 240, 810, 0.8)
    scene.put(cast.pim(SIT, "content", far=(0.6, 0.3, "fist"), in_far=rod), 480, 840, 0.85)
    scene.paint(stroke([(686, 706), (692, 760), (694, 820)], "#fff3d6", 1.5))
    land.birds(scene, [(930, 290, 0.7), (1000, 260, 0.5), (880, 240, 0.45)], "#583070")
    land.motes(scene, 40, "#fff090", (0, 480, 1600, 860), 2.6)
    return scene.finish()


def oasis():
    scene = Scene(44, "#fff8ec", "#fae4bc")
    land.sky(scene, "#2c94e0", "#98d8ec", "#fff0c0", horizon=500)
    land.sun(scene, 900, 110, 56)
    land.hills(scene, [470, 440, 480, 450, 480, 440], "#fcdc9c", "#f0b878")
    scene.row([("mount_2", 560, 490, 0.6), ("rock3", 1130, 490, 0.6)], haze=0.5)
    land.ground(scene, [540, 520, 545, 530, 515, 535], "#fcd888", "#e09c54", "ripples")
    shore = [
        (900, 566, 30),
        (910, 584, 260),
        (930, 630, 410),
        (1000, 720, 480),
        (1060, 830, 560),
        (1100, 960, 600),
    ]
    land.ribbon(scene, shore, "#98f0ec", "#18a0d8", "#84c050", glints="#e8ffff")
    scene.row(
        [
            ("dl_palm01", 1330, 590, 1.3),
            ("fern_bush_1", 620, 590, 1.2),
            ("dl_bush01", 1190, 585, 0.9),
            ("water_stone_2", 660, 700, 1.5),
        ],
        haze=0.12,
    )
    scene.row(
        [
            ("dl_palm02", 130, 690, 2),
            ("dl_palm02", 1600, 700, -1.8),
            ("water_lily_1", 1440, 850, 1.6),
            ("water_lily_3", 700, 850, 1.5),
        ]
    )
    scene.put(
        cast.warden(SIT, "asleep", near=(-0.6, 0.5, "loose"), lean=-0.3), 1230, 750, 0.95, True, shadow=False
    )
    scene.put(props.sled(), 1170, 770, 0.85)
    scene.paint(
        "".join(
            stroke([(1170 - half, y - 14), (1170, y), (1170 + half, y - 14)], "#ffffff", 6, 0.7)
            for half, y in ((170, 808), (220, 828))
        )
    )
    scene.put(cast.pim(LEAP, "laugh"), 850, 620, 1.2, turn=0.3, shadow=False)
    scene.put(cast.jester(RUN, "laugh"), 470, 690, 0.85)
    scene.put(cast.orla(SIT, "wry", hug=(props.pot(), 40, 56), lean=-0.14), 230, 860, 1.25)
    return scene.finish(0.22)


def snow_day():
    scene = settings.outdoors(45, "dawn")
    land.sun(scene, 820, 260, 50)
    settings.cloudy(scene, "dawn", [(330, 170, 460), (1250, 130, 420)])
    settings.snowfield(scene, "#9c90cc", "#f4d4d0", "#8c94bc")
    scene.row(
        [
            ("fir_tree_snow", 90, 660, 1.4),
            (houses.hut(2, True), 560, 630, 0.8),
            ("el_2_snow", 1550, 680, 1.5),
        ],
        haze=0.25,
    )
    scene.put(set_pieces.snow_warden(), 1050, 840, 1.2)
    scene.put(cast.warden(AKIMBO, "wry", nod=0.1), 1370, 850, 1.15, True)
    scene.put(cast.pim(WAVE, "laugh", far=(0.9, -0.2, "open")), 720, 870, 1.2)
    scene.put(
        cast.orla(
            POINT,
            "bold",
            near=(-0.8, -0.5, "loose"),
            far=(0.8, 0.1, "open"),
            in_near=props.sized(set_pieces.snowball(), 1.3, y=-22),
            lean=-0.1,
        ),
        360,
        860,
        1.25,
    )
    land.motes(scene, 70, "#ffffff")
    return scene.finish(0.22)


def workshop():
    scene = settings.deep(46, True)
    scene.light(800, 520, 520, "#a0fff0", 0.3)
    scene.put(set_pieces.scaffold([(640, 330), (930, 220), (1010, 470)], 700), 0, 0, haze=0.15)
    for x, y, radius, color in (
        (640, 330, 190, tinkering.SLATE),
        (930, 220, 130, tinkering.COPPER),
        (1010, 470, 150, "#b9733a"),
        (740, 590, 100, tinkering.COPPER),
    ):
        scene.put(props.sized(props.cog(radius / 1.6, color, radius // 14), 1.6), x, y, haze=0.12)
    scene.row(
        [
            (tinkering.echo_horn(4), 1270, 740, 1.7),
            (tinkering.lamp(), 400, 700, 1.5),
            (tinkering.lever(), 830, 850, 2),
        ]
    )
    scene.put(
        cast.tinkerer(SIT, "laugh", far=(0.7, -0.5, "fist"), in_far=props.sized(gear.hammer(), 1.8, 0.4)),
        620,
        160,
        0.6,
        shadow=False,
    )
    scene.put(cast.pim(POINT, "glad", far=(0.95, 0.2, "point"), lean=0.1), 590, 870, 1.3)
    scene.put(cast.elder(LEAP, "alarm"), 1090, 870, 1.25, True)
    scene.put(cast.apprentice(WARM, "laugh"), 250, 870, 1.1)
    land.motes(scene, 50, "#a0fff0", size=2.6)
    settings.fringe(scene, "bush_09", 1.5)
    return scene.finish()
