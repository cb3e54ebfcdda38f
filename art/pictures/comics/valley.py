"""The storm, and leaving the valley."""

from kit.shapes import moved, stroke
from pictures.comics import cast, land, props, set_pieces, settings
from pictures.comics.cast import BEHIND, CHEER, DANCE, POINT, RUN, STAFF, TRUDGE, WALK, WARM, WAVE
from pictures.comics.scene import Scene
from sprites.buildings import houses
from sprites.characters import gear
from sprites.obstacles import wilds


def last_calm_evening():
    scene = settings.village(1, "dusk", [(300, 200, 460)])
    land.clouds(scene, [(1520, 130, 800), (1300, 205, 560)], "#4c447c", "#241c48")
    scene.put(props.hearth(), 800, 670, 1.05)
    scene.light(800, 600, 520)
    scene.put(cast.villager(DANCE, "laugh"), 450, 690, 0.62)
    scene.put(cast.woodcutter(WARM, "content"), 1290, 760, 0.76, True)
    scene.put(cast.worker(WARM, "content"), 250, 810, 0.85)
    scene.put(cast.orla(STAFF, "content", in_far=props.stick()), 590, 870, 0.95)
    scene.put(cast.pim(POINT, "worry", (0.8, -0.9), far=(0.75, -0.66, "point"), nod=-0.2), 1010, 875, 1)
    land.motes(scene, 36, "#ffd070", (660, 170, 940, 520), 3)
    settings.fringe(scene)
    return scene.finish()


def storm():
    scene = settings.outdoors(2, "storm")
    settings.cloudy(scene, "storm", [(200, 250, 800), (1400, 270, 800), (800, 170, 1000)])
    settings.valley_ridges(scene, "storm")
    land.lightning(scene, 1090, 480)
    scene.light(700, 640, 800, "#b8c0e8", 0.45)
    land.ground(scene, [590, 575, 585, 600, 590, 570], "#84b858", "#2c7048")
    for x, y, size in ((1340, 600, 0.9), (1580, 610, 1.3)):
        scene.put(set_pieces.windswept_palm(), x, y, size * 0.5, haze=0.25)
    scene.put(houses.hut(2), 1400, 650, 1.2, turn=-0.07, haze=0.1)
    scene.put(props.hearth(0), 800, 670)
    smoke = [(800, 610), (770, 540), (680, 500), (600, 440), (480, 430)]
    scene.paint(stroke(smoke, "#c0c4e0", 34, 0.5), blur=9)
    scene.put(props.pumpkin(), 700, 330, 1.1, turn=0.8)
    scene.put(props.pack(), 880, 230, 0.6, turn=-1.1)
    scene.put(set_pieces.windswept_palm(), 520, 850, 1.25)
    clinging = cast.worker(
        CHEER,
        "alarm",
        near=(-0.5, -1.15, "fist"),
        far=(0.45, -1.15, "fist"),
        turn=0.2,
        feet=((-0.4, 0, 0.9), (0.3, -0.2, 0.9)),
        nod=-0.15,
    )
    scene.put(clinging, 186, 690, 0.85, turn=1.36, shadow=False)
    scene.put(cast.villager(RUN, "alarm"), 1390, 840, 0.85, True)
    scene.put(cast.orla(TRUDGE, "strain", hug=(props.pot(0), 52, 66)), 1110, 860, 1.05, True)
    land.streaks(scene, 420, -70, 60)
    settings.fringe(scene)
    return scene.finish(0.45)


def last_ember():
    scene = Scene(3, "#4c5498", "#242c64")
    land.sky(scene, "#0c1034", "#1e2860", "#44508c")
    land.stars(scene, 300)
    settings.valley_ridges(scene, "night")
    land.hills(scene, [600, 590, 600, 610, 590], "#24385c", "#101c38")
    scene.light(840, 560, 460, strength=0.55)
    scene.put(houses.hut(1), 1450, 620, 1.6, turn=0.1, haze=0.3, blur=4)
    scene.put(props.hearth(0), 190, 640, 1.4, haze=0.25, blur=4)
    scene.glow(820, 560, 420, "#e07030", 0.4)
    scene.put(
        cast.pim(mood="awe", gaze=(0.9, 0.6), far=(0.45, 0.3, "open"), lean=0.16), 1190, 1040, 2.7, True
    )
    scene.put(
        cast.orla(mood="tender", gaze=(0.7, 0.8), hug=(props.pot(0.24), 70, 60), lean=0.1, nod=0.08),
        530,
        1040,
        2.5,
    )
    land.motes(scene, 12, "#ffd070", (740, 440, 880, 660), 3)
    land.streaks(scene, 40, -6, 50)
    return scene.finish(0.5)


def setting_out():
    scene = settings.outdoors(4, "dawn")
    land.sun(scene, 980, 440, 56)
    settings.cloudy(scene, "dawn", [(420, 190, 520), (900, 280, 280)])
    land.volcano(scene, 1330, 310, 0.42, "#9470a8", "#f0c0ac", "#b890b8")
    land.hills(scene, [440, 470, 500, 520, 510, 500], "#b4a4b4", "#f0d0a8")
    land.hills(scene, [470, 520, 560, 570, 545, 530], "#7ca884", "#d0d490", "round")
    land.ground(scene, [620, 610, 625, 620, 605, 615], "#b4d458", "#449440")
    land.ribbon(
        scene,
        [(1290, 612, 12), (1180, 650, 60), (1130, 710, 130), (760, 800, 330), (380, 950, 520)],
        "#f4d494",
        "#d8a05c",
        "#a89848",
    )
    scene.row(
        [(houses.hut(2), 130, 640, 1.2), ("palm_1", 420, 630, 1), ("tree_1", 1620, 650, 1.1)], haze=0.15
    )
    scene.row([(wilds.fallen_wood(3), 1230, 660, 0.8), (wilds.stones(2), 1130, 760, 1.1)])
    scene.put(
        cast.woodcutter(mood="worry", far=(0.55, 0.1, "fist"), in_far=props.sized(gear.axe(), 2.4, 0.2)),
        210,
        810,
        0.95,
    )
    scene.put(cast.worker(WALK, "smile", in_far=props.sized(gear.pick(), 2.4, 0.5)), 420, 780, 0.88)
    scene.put(
        cast.orla(
            POINT,
            "bold",
            (0.9, -0.3),
            near=(0.3, 0.62, "loose"),
            in_near=props.sized(props.pot(), 1, y=-44, x=6),
        ),
        850,
        830,
        1.25,
    )
    scene.put(cast.pim(WALK, "glad", pack=props.sized(props.pack(), 0.75)), 635, 880, 1.12)
    land.birds(scene, [(1080, 220, 0.7), (1150, 180, 0.5), (1030, 160, 0.45)], "#7c5c94")
    settings.fringe(scene)
    return scene.finish()


def farewell():
    scene = settings.outdoors(5, "day")
    land.sun(scene, 1380, 110, 46)
    settings.cloudy(scene, "day", [(330, 200, 520), (980, 230, 420)])
    settings.valley_ridges(scene, "day")
    land.ground(scene, [560, 550, 570, 575, 555, 545], "#a8d854", "#449c40")
    river = [(770, 566, 24), (700, 610, 60), (760, 690, 110), (760, 790, 190), (680, 960, 330)]
    land.ribbon(scene, river, "#a8ecf4", "#1ea4dc", "#e4cc8c", glints="#ffffff")
    scene.row(
        [
            ("tree_3", 540, 580, 0.8),
            (houses.hut(1), 380, 585, 0.85),
            ("iva_1", 960, 590, 0.9),
            ("palm_2", 1270, 580, 0.9),
        ],
        haze=0.22,
    )
    scene.row(
        [("tree_2", 20, 620, 1.4), (houses.hut(2), 170, 620, 1.15), ("tree_1", 1570, 620, 1.4)], haze=0.08
    )
    scene.row([("water_lily_1", 640, 870, 1.5), ("water_stone_2", 900, 880, 1.6)])
    scene.put(set_pieces.footbridge(False), 760, 750, 0.95)
    scene.put(cast.pim(WAVE, "laugh", pack=props.sized(props.pack(), 0.75)), 770, 698, 0.92, True)
    scene.put(set_pieces.footbridge(True), 760, 750, 0.95)
    scene.put(cast.baker(WAVE, "tender"), 390, 770, 0.84)
    scene.put(cast.villager(WAVE, "glad"), 200, 830, 0.92)
    scene.put(cast.worker(WALK, "glad", pack=props.pack()), 1390, 790, 0.88)
    scene.put(cast.orla(WALK, "content", hug=(props.pot(), 44, 64)), 1160, 820, 1)
    settings.fringe(scene, scale=1.1)
    return scene.finish()


def parting_gifts():
    scene = settings.outdoors(6, "day")
    settings.cloudy(scene, "day", [(520, 220, 520), (1150, 170, 420)])
    settings.valley_ridges(scene, "day")
    land.ground(scene, [600, 590, 600, 610, 595], "#a8d854", "#449c40")
    land.ribbon(
        scene,
        [(900, 606, 30), (900, 680, 220), (800, 790, 680), (700, 960, 1000)],
        "#f4d494",
        "#d8a05c",
        "#a89848",
    )
    scene.row(
        [
            ("tree_3", 1130, 620, 1.3),
            (houses.hut(2), 60, 630, 1.5),
            ("palm_2", 1520, 640, 1.7),
            ("flowers_bush_1", 480, 630, 1.3),
        ],
        haze=0.2,
        blur=2,
    )
    scene.put(
        cast.baker(WALK, "laugh", hug=(props.sized(props.pumpkin(1.15), 1, y=20), 60, 52)), 300, 850, 1.4
    )
    scene.put(cast.pim(TRUDGE, "strain", lean=0.2, pack=props.pack(True)), 730, 850, 1.42)
    drum = props.sized(gear.drum(), 2.3, -0.2, 10, 4)
    scene.put(
        cast.jester(
            DANCE,
            "laugh",
            near=(0.12, 0.5, "loose"),
            far=(0.7, -0.5, "fist"),
            in_near=drum,
            in_far=props.sized(gear.drumstick(), 2.4, -0.7),
        ),
        1230,
        850,
        1.4,
        True,
    )
    settings.fringe(scene, scale=1.1)
    return scene.finish()


def edge_of_the_sands():
    scene = Scene(7, "#fff0dc", "#fadcb0")
    land.sky(scene, "#48a0dc", "#b4dce4", "#ffecb8", horizon=440)
    land.sun(scene, 1080, 170, 54)
    land.clouds(scene, [(560, 190, 380), (1420, 270, 340)], "#ffffff", "#f4dcc8")
    land.volcano(scene, 1300, 350, 0.2, "#c0a0b8", "#fadcb0", "#d0b8c8")
    land.hills(scene, [440, 425, 445, 430, 450, 435, 440], "#f8d8a0", "#f4c488")
    scene.row([("mount_2", 780, 480, 0.5), ("mount_2", 1510, 490, -0.6), ("rock3", 1010, 470, 0.3)], haze=0.5)
    land.hills(scene, [520, 490, 530, 480, 520, 550, 500], "#fcd484", "#e09c5c", depth=130)
    land.hills(scene, [600, 620, 570, 620, 590, 560, 610], "#f8c868", "#d88c4c", depth=160)
    land.ribbon(
        scene,
        [(1240, 572, 4), (1120, 620, 12), (1260, 690, 24), (1080, 780, 44), (1100, 930, 80)],
        "#fff0c0",
        "#ffe4a4",
        "#e0a058",
    )
    scene.row(
        [
            ("tree", 930, 650, 0.5),
            ("dl_palm03", 1440, 700, 0.6),
            ("desert", 1320, 780, 0.6),
            ("dl_cactus01", 960, 760, 0.5),
        ],
        haze=0.18,
    )
    land.ground(scene, [700, 690, 700, 720, 790, 960, 1100, 1200], "#8cc448", "#2c7840")
    scene.put("tree_2", 20, 760, 2.1, dark=0.25)
    scene.put(cast.worker(BEHIND, pack=props.pack()), 290, 800, 0.9)
    scene.put(cast.orla(BEHIND, far=(0.65, 0.25, "fist"), in_far=props.stick()), 490, 820, 1)
    scene.put(cast.pim(POINT, away=True), 700, 830, 1)
    land.birds(scene, [(880, 280, 0.7), (950, 250, 0.5)], "#a07c78")
    scene.put("green", 40, 1000, 1.4, dark=0.45, blur=3)
    return scene.finish()


def sunset_march():
    scene = Scene(8, "#e0a8a4", "#e87868")
    land.sky(scene, "#482c7c", "#e05c78", "#ffc860", horizon=640)
    land.sun(scene, 830, 520, 250, "#fff0b0", "#ffb858")
    land.clouds(scene, [(260, 250, 520), (1380, 200, 560)], "#a84c8c", "#ffa878")
    scene.row([("mount_2", 60, 640, 0.9), ("rock3", 1440, 640, 0.9)], haze=0.65)
    land.hills(scene, [610, 640, 620, 650, 610, 630], "#e07860", "#a84c60")
    land.ground(scene, [760, 715, 685, 675, 690, 730], "#f0a060", "#743858", "ripples")
    scene.put("tree", 1490, 750, 1.5, dark=0.55)
    march = [
        (cast.pim(TRUDGE, "strain", pack=props.pack(True), lean=0.2), 300, 735, 0.72),
        (cast.woodcutter(WALK, "smile", pack=props.pack()), 520, 712, 0.72),
        (cast.jester(DANCE, "laugh"), 720, 698, 0.72),
        (cast.worker(WALK, "glad", pack=props.pack()), 930, 692, 0.72),
        (cast.orla(WALK, "serene", hug=(props.pot(), 48, 62)), 1130, 700, 0.78),
    ]
    shadows = [moved([(0, 6), ((x - 830) * 0.5, 230)], x, y) for _, x, y, _ in march]
    scene.paint("".join(stroke(line, "#401c48", 54, 0.35) for line in shadows), blur=9)
    scene.row(march)
    settings.fringe(scene, "bush_05", 1.7, 0.6)
    return scene.finish()
