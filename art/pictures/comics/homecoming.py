"""The flame comes home, leans toward a cave, and lights a second hearth."""

from kit.canvas import Canvas
from kit.color import GOLD, RED, TEAL, WHITE
from kit.shapes import box, corner, ellipse, moved, patch, stroke, tube
from pictures.comics import cast, land, props, set_pieces, settings
from pictures.comics.cast import AKIMBO, CHEER, DANCE, LEAP, POINT, SHRUG, SIT, WALK, WARM, WAVE
from pictures.comics.scene import Scene
from sprites.buildings import festival, houses
from sprites.characters import beasts
from sprites.characters.creatures import Action
from sprites.characters.rig import YAWS


def _garland(scene, start, end, sag, lanterns=False):
    """A line of pennants, or of firefly lanterns."""
    line = [
        (
            start[0] + (end[0] - start[0]) * i / 12,
            start[1] + (end[1] - start[1]) * i / 12 + sag * i * (12 - i) / 36,
        )
        for i in range(13)
    ]
    svg = stroke(line, "#a87858", 3)
    for i, (x, y) in enumerate(line[1:-1]):
        color = (GOLD, RED, TEAL)[i % 3]
        if lanterns:
            color = ("#ffe070", "#8cfff0")[i % 2]
            svg += "".join(patch(ellipse(x, y + 16, size), color, 0.1) for size in (22, 29, 38))
            svg += (
                patch(ellipse(x, y + 16, 12, 15), color)
                + patch(ellipse(x, y + 17, 6, 9), WHITE)
                + patch(ellipse(x, y + 2, 9, 4), "#86502c")
            )
        else:
            tilt = 22 * (line[i + 2][1] - line[i][1]) / (line[i + 2][0] - line[i][0])
            svg += patch([(x - 22, y - tilt), (x + 22, y + tilt), (x, y + 52)], color, 0.9, 3)
    scene.paint(svg)


def mother_fire():
    scene = Scene(21, "#c08890", "#c04c40")
    land.sky(scene, "#2c1030", "#8c2838", "#f07030")
    land.mountains(
        scene,
        [(60, 60, 380), (420, 260, 300), (1560, 40, 380), (780, 380, 300), (1240, 330, 300)],
        700,
        "#441c3c",
        "#e05830",
    )
    land.rays(scene, 1060, 440, "#ffc060", 0.13)
    land.lake(scene, 680, "#ffd858", "#f0501c", "#fff0a0", "#8c2c2c")
    scene.glow(1140, 420, 400, "#ff8020", 0.55)
    spirit = cast.mother_fire(
        mood="content", near=(-0.7, 0.2, "open"), far=(0.9, 0.16, "open"), lean=0.08, nod=0.1
    )
    scene.put(spirit, 1190, 900, 1.8, True, shadow=False, lit=False)
    for x, y, size in (
        (1010, 900, 1.3),
        (1380, 900, 1.4),
        (1090, 940, 1.9),
        (1290, 940, 1.9),
        (1195, 980, 2.1),
    ):
        scene.put(props.blaze(size), x, y, flip=x % 20 > 0)
    for i in range(4):
        scene.put(props.blaze(0.36 - i * 0.04), 810 - i * 44, 530 - 30 * i + 13 * i * i, turn=0.5 - i * 0.2)
    scene.row([("rock3_vulcan", 1640, 940, 1.4), ("rock2_vulcan", 30, 720, 1.4)], dark=0.2, shadow=False)
    scene.light(900, 520, 700, strength=0.6)
    land.ground(scene, [730, 715, 720, 740, 930, 1100, 1200, 1300], "#6c4860", "#241430", "stones")
    scene.put(cast.warden(mood="awe", gaze=(0.9, -0.6), nod=-0.12), 140, 810, 0.82)
    scene.put(
        cast.orla(
            mood="tender", gaze=(0.9, -0.5), near=(0.42, 0.3, "fist"), far=(-0.05, 0.3, "fist"), nod=-0.1
        ),
        330,
        840,
        0.95,
    )
    scene.put(
        cast.pim(WALK, "glad", (0.9, -0.6), hug=(props.pot(0.55, size=0.75), 84, 14), nod=-0.18, lean=-0.02),
        530,
        790,
        1.15,
    )
    land.motes(scene, 90, "#ffd070", size=3)
    return scene.finish()


def downhill():
    scene = settings.outdoors(22, "day")
    land.sun(scene, 1400, 130, 50)
    settings.cloudy(scene, "day", [(980, 210, 440)])
    land.volcano(scene, 180, 190, 0.5, "#8c80b8", "#c4dcf0", "#b0b0d4")
    land.mountains(
        scene, [(620, 300, 340), (1050, 400, 300), (1480, 420, 300)], 700, "#84a4dc", "#d4ecf4", WHITE
    )
    land.hills(scene, [430, 470, 600, 660, 640, 620], "#6cbc84", "#b4e090", "round")
    scene.row([(houses.hut(1), 1300, 712, 0.36), (houses.hut(3), 1400, 730, 0.45)], haze=0.3)
    land.ground(scene, [440, 530, 620, 720, 820, 920], "#ffffff", "#a8c4f0", "ripples")
    scene.row(
        [("el_2_snow", 20, 500, 0.8), ("el_1_snow", 1240, 860, 0.8), ("fir_tree_snow", 1500, 960, 0.7)],
        haze=0.1,
    )
    land.clouds(scene, [(250, 690, 460), (420, 750, 420)], WHITE, "#d0e0f8", 2)
    scene.paint(patch(moved(ellipse(0, 0, 340, 26), 760, 820, turn=0.22), "#6c84c8", 0.4), blur=10)
    land.streaks(scene, 40, -200, -50, WHITE, 4)
    riders = Canvas()
    riders.place(
        cast.warden(SIT, "alarm", near=(-0.7, -0.55, "open"), far=(0.5, 0.3, "fist"), lean=-0.2),
        -165,
        -24,
        0.92,
    )
    riders.place(cast.orla(SIT, "laugh", near=(-0.7, 0.1, "open"), far=(0.5, 0.5, "fist")), 0, -30)
    riders.place(cast.pim(mood="bold", hug=(props.pot(0.6, -0.5, 0.7), 62, 40), lean=0.08, hip=0.8), 150, -24)
    riders.place(props.sled())
    scene.put(riders, 780, 730, 1.4, turn=0.2, shadow=False)
    land.motes(scene, 70, WHITE, (60, 520, 440, 800), 6)
    return scene.finish(0.2)


def hearth_relit():
    scene = settings.village(23, "dusk")
    land.rays(scene, 800, 500)
    scene.put(props.hearth(3.4), 800, 690, 1.1)
    scene.light(800, 600, 600)
    scene.row([(cast.worker(CHEER, "laugh"), 440, 690, 0.6), (cast.baker(CHEER, "laugh"), 1230, 700, -0.62)])
    scene.row(
        [(cast.warden(CHEER, "laugh"), 190, 850, 0.88), (cast.villager(LEAP, "glad"), 1400, 830, -0.88)]
    )
    scene.put(
        cast.orla(mood="content", near=(0.42, 0.3, "fist"), far=(-0.05, 0.3, "fist")), 1070, 885, 1, True
    )
    scene.put(
        cast.pim(
            WALK, "glad", (0.9, -0.7), hug=(props.sized(props.pot(0, size=0.75), 1, 0.6), 76, 30), nod=-0.15
        ),
        570,
        880,
        1.05,
    )
    land.motes(scene, 70, "#ffd070", (560, 60, 1040, 520))
    settings.fringe(scene, scale=1)
    return scene.finish()


def feast():
    scene = settings.village(24, "night", [])
    land.sun(scene, 1280, 70, 36, "#fff8e0", "#5868b8")
    scene.put(props.hearth(2.8), 800, 650, 0.95)
    scene.light(800, 680, 720, strength=0.95)
    _garland(scene, (-20, 170), (760, -10), 90)
    _garland(scene, (840, -10), (1620, 190), 90)
    scene.put(festival.table(2), 1290, 700, 1.4)
    scene.put(cast.warden(SIT, "asleep", lean=-0.25, nod=0.2), 130, 830, 0.9)
    scene.put(cast.pim(LEAP, "laugh"), 400, 880, 0.95)
    scene.put(cast.orla(DANCE, "laugh"), 630, 880, 1.0)
    scene.put(cast.jester(DANCE, "laugh"), 1020, 880, 0.95, True)
    scene.put(props.pumpkin(), 1470, 835, 1.6, turn=0.5)
    scene.put(beasts.snatcher(YAWS["se"], Action(1, stride=1, gape=0.4)), 1370, 880, 1.7)
    land.motes(scene, 50, "#ffd070", (600, 150, 1000, 500), 3)
    return scene.finish()


def leaning_flame():
    scene = settings.outdoors(25, "dawn")
    land.sun(scene, 760, 330, 44)
    settings.cloudy(scene, "dawn", [(330, 170, 440), (1150, 190, 500)])
    settings.valley_ridges(scene, "dawn")
    land.ground(scene, [570, 580, 590, 585, 570, 560], "#b4d458", "#449440")
    land.ribbon(
        scene,
        [(1430, 584, 40), (1330, 640, 90), (820, 730, 520), (600, 850, 560), (500, 960, 500)],
        "#ecc484",
        "#d09a58",
        "#a89848",
    )
    scene.put(set_pieces.cave(), 1430, 588, 0.36, haze=0.25)
    scene.row(
        [("tree_2", 30, 620, 1.3), (houses.hut(3), 300, 620, 1.2), ("tree_3", 560, 596, 0.8)],
        haze=0.3,
        blur=1,
    )
    scene.put(props.hearth(2.7, 1), 960, 760, 1.1)
    scene.put(cast.shaman(SHRUG, "worry", (0.9, -0.3), lean=0.16, nod=0.25), 150, 840, 1.05)
    scene.put(cast.orla(AKIMBO, "wry", lean=0.14, nod=0.25), 400, 870, 1.2)
    scene.put(cast.pim(AKIMBO, "awe", lean=0.22, nod=0.3), 610, 885, 1.15)
    land.motes(scene, 26, "#ffb040", (1200, 480, 1440, 550))
    settings.fringe(scene, scale=1.1)
    return scene.finish()


def cave_mouth():
    scene = settings.outdoors(26, "dusk")
    settings.cloudy(scene, "dusk", [(330, 200, 500)])
    settings.valley_ridges(scene, "dusk")
    land.ground(scene, [620, 630, 650, 660, 650], "#94c450", "#2c7844")
    land.ribbon(scene, [(1160, 700, 260), (960, 780, 330), (500, 940, 460)], "#c8a4b0", "#d09a58", "#889048")
    scene.row([("tree_1", 330, 640, 1), ("tree_2", 40, 680, 1.5)], haze=0.2)
    scene.put(set_pieces.cave(), 1160, 700)
    scene.row(
        [
            (props.peering_eyes(), x, y, size)
            for x, y, size in ((1050, 540, 1.1), (1230, 490, 0.85), (1310, 590, 1.25), (1150, 630, 0.8))
        ],
        lit=False,
    )
    scene.row(
        [("purple_crystal", 1500, 760, 0.9), ("mushroom01", 910, 760, 1.3), ("mushroom02", 1390, 750, 1.3)]
    )
    scene.put(
        cast.warden(mood="alarm", near=(0.3, 0.35, "fist"), far=(0.1, 0.4, "fist"), hip=0.8, lean=0.12),
        210,
        840,
        1.05,
    )
    scene.put(cast.orla(WALK, "smile", hug=(props.pot(0.5, 1), 50, 62)), 430, 860, 1.15)
    scene.put(cast.pim(WAVE, "glad", lean=0.1), 710, 860, 1.15)
    land.motes(scene, 30, "#c8a0ff", (860, 300, 1500, 760), 2.6)
    settings.fringe(scene, scale=1)
    return scene.finish()


def cold_hearth():
    scene = settings.deep(27, False)
    scene.light(1130, 740, 440, "#c0c8c0", 0.65)
    scene.light(450, 600, 380, strength=0.4)
    scene.put(props.deep_hearth(0), 1080, 660, 1.2)
    scene.put(cast.orla(mood="tender", hug=(props.pot(0.5, 0.9), 50, 62)), 290, 860, 1.3)
    scene.put(cast.pim(mood="worry", far=(0.6, 0.4, "open")), 540, 870, 1.25)
    scene.put(cast.elder(SHRUG, "sad"), 850, 870, 1.2, True)
    scene.put(cast.apprentice(POINT, "awe"), 1180, 890, 1.05, True)
    scene.put(
        cast.tinkerer(mood="sad", hug=(props.sized(props.cog(44), 1, y=20), 10, 46)), 1390, 850, 1.2, True
    )
    land.motes(scene, 30, "#80e8ff", size=2.2)
    settings.fringe(scene, "bush_09", 1.5)
    return scene.finish(0.45)


def passing_the_flame():
    scene = settings.deep(28, False)
    scene.glow(800, 520, 460, "#e07848", 0.45)
    scene.light(800, 560, 520, strength=0.5)
    scene.put(
        cast.orla(mood="content", near=(0.42, 0.3, "fist"), far=(-0.05, 0.3, "fist")), 200, 900, 1.5, blur=1.5
    )
    scene.put(cast.elder(CHEER, "awe"), 1400, 860, 1.45, True, blur=1.5)
    scene.put(
        cast.pim(WALK, "tender", (0.9, 0.5), hug=(props.pot(0.46, 0.5, 0.75), 74, 46), lean=0.1),
        520,
        950,
        2.35,
    )
    taper = Canvas()
    taper.mark(stroke([(-10, 8), (52, -22)], "#86502c", 6))
    taper.place(props.blaze(0.24), 52, -20)
    scene.put(
        cast.apprentice(
            mood="awe", gaze=(1, 0), far=(0.7, 0.1, "fist"), near=(0.3, 0.4, "fist"), in_far=taper
        ),
        1150,
        930,
        2.3,
        True,
    )
    land.motes(scene, 24, "#ffd070", (700, 280, 940, 600), 3)
    return scene.finish(0.45)


def deep_aglow():
    scene = settings.deep(29, True)
    land.rays(scene, 800, 380)
    for start, end in (((-20, 60), (680, -10)), ((920, -10), (1620, 150))):
        _garland(scene, start, end, 110, True)
    scene.put(props.deep_hearth(2.5), 800, 700, 1.2)
    scene.light(800, 520, 620, strength=0.6)
    scene.put(cast.warden(CHEER, "laugh"), 230, 850, 0.95)
    scene.put(cast.apprentice(LEAP, "laugh"), 480, 850, 0.95)
    scene.put(cast.pim(DANCE, "laugh"), 680, 880, 0.95)
    scene.put(cast.tinkerer(DANCE, "laugh"), 920, 880, 0.95, True)
    scene.put(cast.elder(CHEER, "content"), 1150, 860, 1, True)
    scene.put(cast.orla(AKIMBO, "laugh"), 1370, 860, 1.02, True)
    land.motes(scene, 80, "#ffe090", (0, 60, 1600, 620), 3)
    return scene.finish()


def _bedrock(scene):
    """The ground in section: strata, stones, roots and an old skeleton."""
    vary, svg = scene.rng.uniform, ""
    for level, top, bottom in (
        (470, "#68384c", "#40244c"),
        (580, "#4c2c58", "#2c1c4c"),
        (720, "#38245c", "#1c1440"),
    ):
        land.hills(scene, [level + vary(-24, 24) for _ in range(9)], top, bottom, depth=160)
    for _ in range(90):
        svg += patch(
            ellipse(vary(0, 1600), vary(440, 900), vary(8, 24), vary(5, 12), 6, jitter=0.2, rng=scene.rng),
            "#9c74a0",
            0.25,
            5,
        )
    for x in range(240, 1600, 46):
        svg += patch(
            tube([(x + vary(-9, 9), 416 + i * vary(9, 16)) for i in range(4)], [6, 1]), "#b08060", 0.6
        )
    scene.paint(svg)
    scene.put("desert", 120, 840, 0.7, turn=0.2, shadow=False)


def _stairway(scene):
    """The way from the cave's mouth down to the Deep, with a visitor on it."""
    treads = [
        point for i in range(14) for point in ((30 + i * 32, 440 + i * 30), (62 + i * 32, 440 + i * 30))
    ]
    roof = [(480, 810), (460, 640), (330, 540), (220, 460), (150, 404), (30, 408)]
    scene.paint(land.graded(treads + roof, "#48288c", "#b060b8", "#e890b0", radius=5, span=(455, 880)))
    scene.paint(patch(treads[16:] + [(478, 876), (286, 876)], "#20184a", radius=5))
    scene.paint("".join(patch(box(x - 4, y - 3, 40, 11), "#d8a070", radius=4) for x, y in treads[::2]))
    visitor = cast.baker(WALK, "glad", hug=(props.sized(props.pumpkin(1.4), 1, y=14), 60, 56))
    scene.put(visitor, 304, 678, 0.38, lit=False, shadow=False)


def two_hearths():
    scene = settings.outdoors(30, "night", 360)
    land.sun(scene, 1330, 90, 36, "#fff8e0", "#5868b8")
    land.mountains(
        scene,
        [(200, 130, 300), (620, 190, 260), (1080, 170, 280), (1500, 150, 280)],
        360,
        "#283078",
        "#5058a4",
    )
    land.ground(scene, [350, 340, 345, 355, 345, 335], "#94c850", "#3c8040")
    scene.row(
        [
            (set_pieces.cave(), 70, 385, 0.26),
            (houses.hut(3), 290, 372, 0.7),
            (houses.hut(1), 900, 372, 0.65),
            ("tree_3", 1060, 368, 0.65),
            (houses.hut(2), 1220, 372, 0.7),
            ("palm_2", 1480, 368, 0.7),
        ]
    )
    scene.put(props.hearth(), 560, 365, 0.62)
    scene.light(560, 300, 380)
    scene.row(
        [(cast.villager(DANCE, "laugh"), 420, 395, 0.42), (cast.tinkerer(WARM, "content"), 740, 390, -0.5)]
    )
    land.hills(scene, [412, 402, 416, 406, 414, 400, 410], "#5c3448", "#1c1038", depth=300)
    _bedrock(scene)
    hollow = [
        (400, 850),
        (360, 700),
        (480, 560),
        (700, 480),
        (1000, 455),
        (1300, 480),
        (1500, 580),
        (1560, 740),
        (1500, 860),
        (950, 880),
    ]
    scene.paint(
        stroke(hollow + hollow[:2], "#341c58", 36) + land.graded(hollow, "#48288c", "#b060b8", "#e890b0")
    )
    drips = (
        patch(
            [(x - 30, y - 20 * (x > 1000)), (x + 30, y - 20 * (x < 1000)), (x, y + 60 + x % 40)],
            "#341c58",
            radius=6,
        )
        for x, y in ((560, 510), (680, 476), (790, 458), (1220, 458), (1330, 486), (1430, 526))
    )
    scene.paint(
        "".join(drips)
        + land.graded(
            [
                corner(392, 830),
                (700, 800),
                (1200, 800),
                corner(1526, 830),
                (1440, 876),
                (950, 890),
                (470, 872),
            ],
            "#8c60c0",
            "#341c58",
        )
    )
    _stairway(scene)
    scene.light(1000, 720, 520, "#ffd0a0")
    scene.row([("magic_tree", 540, 825, 0.7), ("purple_crystal", 1420, 830, 0.7)])
    scene.put(props.deep_hearth(), 1000, 820, 0.7)
    scene.row(
        [
            (cast.pim(DANCE, "laugh"), 730, 850, 0.58),
            (cast.apprentice(LEAP, "laugh"), 1220, 850, -0.55),
            (cast.elder(WAVE, "content"), 1330, 855, -0.55),
        ]
    )
    land.motes(scene, 30, "#ffd070", (460, 40, 660, 240), 2.4)
    return scene.finish()


def well_earned_nap():
    scene = settings.village(31, "dusk")
    scene.put(props.hearth(), 1080, 690, 0.95)
    scene.light(900, 640, 640, strength=0.8)
    scene.put(
        cast.pim(AKIMBO, "content", far=(0.7, 0.1, "fist"), in_far=props.stick(110, 118)), 830, 810, 1.05
    )
    scene.put(cast.apprentice(WARM, "glad"), 1370, 820, 1.05, True)
    scene.put("tree_2", 150, 860, 2.6, dark=0.1)
    scene.light(400, 640, 320, strength=0.4)
    scene.put(
        cast.orla(SIT, "serene", near=(0.3, 0.66, "loose"), far=(0.3, 0.7, "loose"), lean=-0.24, nod=0.12),
        340,
        860,
        1.55,
    )
    scene.put(props.flower_pot(), 650, 810, 1.5)
    snore = [corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)]
    scene.paint(
        "".join(
            stroke(moved(snore, x, y, size, -0.2), "#fff3d6", size * 0.42)
            for x, y, size in ((490, 490, 11), (535, 430, 16), (585, 355, 22))
        )
    )
    land.motes(scene, 40, "#ffe890", (0, 200, 1600, 700), 2.6)
    return scene.finish()
