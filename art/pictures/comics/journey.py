"""The first snow, and the mountain."""

from math import pi

from kit.canvas import Canvas
from kit.color import WHITE, WOOD, tone
from kit.shapes import box, corner, ellipse, moved, patch, stroke, tube
from pictures.comics import cast, land, props, set_pieces, settings
from pictures.comics.cast import AKIMBO, BEHIND, LEAP, POINT, SHRUG, SIT, STAFF, TRUDGE, WALK, WARM, WAVE
from pictures.comics.scene import Scene
from sprites.characters import beasts, gear
from sprites.characters.creatures import Action
from sprites.characters.rig import YAWS


def _snowflake(x, y, size):
    arm = ([(0, 0), (0, -1)], [(-0.26, -0.8), corner(0, -0.55), (0.26, -0.8)])
    return "".join(
        stroke(moved(line, x, y, size, i * pi / 3 + x), WHITE, size * 0.13) for i in range(6) for line in arm
    )


def first_snowflake():
    scene = Scene(11, "#f0f0ff", "#ccd8f4")
    land.sky(scene, "#6c88d0", "#b8c4ec", "#fce4e0")
    settings.snowfield(scene, "#6c80c4", "#ccd4f4", "#88a4c8")
    scene.row(
        [("fir_tree_snow", 130, 640, 1.3), ("el_1_snow", 830, 640, 0.9), ("el_2_snow", 1540, 660, 1.5)],
        haze=0.25,
        blur=1.5,
    )
    scene.put(cast.warden(SHRUG, "awe", (0.2, -1), nod=-0.12), 1330, 770, 0.95, True)
    scene.put(cast.orla(mood="laugh", hug=(props.pot(), 36, 64)), 1020, 820, 1.15, True)
    scene.put(cast.pim(SHRUG, "taste", (0.6, -1), nod=-0.3, lean=-0.05), 480, 1000, 2.5)
    scene.glow(640, 170, 90, "#ffffff", 0.5)
    scene.paint(
        "".join(
            _snowflake(*flake)
            for flake in ((640, 170, 50), (200, 190, 26), (900, 150, 22), (1180, 230, 18), (130, 480, 18))
        )
    )
    land.motes(scene, 110, WHITE, size=4)
    return scene.finish(0.22)


def blizzard():
    scene = Scene(12, "#b0bce8", "#8c9cd0")
    land.sky(scene, "#303c78", "#7080bc", "#b0bce4")
    settings.snowfield(scene, "#48548c", "#8c9cd0", "#5c70a4", (790, 740, 700, 660, 610, 560))
    scene.paint(patch(box(0, 0, 1600, 900), "#8c9cd0", 0.45, 0))
    for x, y, size in ((180, 770, 1), (800, 690, 0.9), (1500, 590, 1.3)):
        scene.put("el_2_snow", x, y, size, turn=-0.2, haze=0.5, blur=1.5)
    land.streaks(scene, 260, -130, 34, WHITE, 3)
    scene.put(cast.jester(TRUDGE, "ouch"), 170, 860, 0.92)
    scene.put(cast.shaman(TRUDGE, "strain", far=(0.6, 0.1, "fist"), in_far=props.staff()), 370, 850, 0.98)
    scene.put(
        cast.warden(TRUDGE, "strain", near=(-0.1, 0.7, "fist"), far=(0.7, -0.1, "fist")), 1060, 800, 1.25
    )
    scene.put(props.shield(120), 1370, 520, 1.2, turn=0.3)
    scene.put(
        cast.orla(TRUDGE, "worry", (0.6, 0.8), hug=(props.pot(0.34, -0.6), 52, 58), lean=0.18), 770, 850, 1.2
    )
    scene.put(cast.pim(TRUDGE, "ouch", far=(0.9, 0.3, "fist")), 590, 880, 1.1)
    land.streaks(scene, 90, -190, 50, WHITE, 4)
    land.motes(scene, 150, WHITE)
    return scene.finish(0.4)


def northern_lights():
    scene = settings.outdoors(13, "night")
    land.aurora(scene)
    scene.rim(800, -400, "#60ffc8", 0.35)
    land.mountains(
        scene,
        [(560, 390, 300), (1400, 310, 380), (150, 330, 340), (1000, 420, 280)],
        640,
        "#2c3c84",
        "#4868a8",
        "#88b0dc",
    )
    land.hills(scene, [540, 580, 610, 600, 570, 530], "#1c3468", "#385c98", "fir")
    land.ground(scene, [660, 645, 660, 665, 650, 640], "#ffffff", "#b0c4f0", "ripples")
    scene.row([("fir_tree_snow", 90, 700, 1.4), ("el_2_snow", 1530, 710, 1.5)], haze=0.1)
    scene.light(760, 740, 560, strength=0.55)
    scene.put(cast.warden(SIT, "asleep", nod=0.22, lean=-0.12), 290, 780, 0.92)
    scene.put(cast.shaman(WARM, "serene"), 1420, 780, 0.9, True)
    scene.put(cast.orla(WARM, "tender"), 530, 810, 1)
    scene.put(set_pieces.sleeping_wolf(), 1040, 770, 1.1)
    scene.put(props.pot(0.5), 770, 770, 1.2)
    scene.put(cast.pim(SIT, "awe", (0.3, -1), far=(0.7, -0.7, "point"), nod=-0.22), 1230, 880, 1, True)
    land.motes(scene, 40, WHITE, size=2.5)
    return scene.finish()


def mountain_ahead():
    scene = settings.ashlands(14)
    land.volcano(scene, 980, 220, 0.95, "#48284c", "#b85458", "#482448")
    scene.rim(980, 200, "#ff9850", 0.7)
    land.hills(scene, [560, 620, 660, 668, 650, 600], "#5c2c4c", "#84384c")
    land.ribbon(
        scene,
        [(1010, 672, 10), (1130, 720, 36), (1040, 790, 70), (1260, 930, 170)],
        "#ffd858",
        "#ff6420",
        "#7c2430",
        False,
        "#fff0a0",
    )
    scene.glow(1130, 800, 260, "#ff7030", 0.4)
    scene.row([("rock3_vulcan", 1480, 800, 1.2), ("garden_tress_burnen_1_4", 860, 740, 0.7)], haze=0.2)
    land.ground(scene, [690, 700, 720, 760, 900, 1100, 1200], "#74546c", "#2c1c38", "stones")
    scene.put("charred_tree", 50, 740, 1.8, dark=0.4)
    scene.put(cast.warden(AKIMBO, away=True), 240, 800, 0.76, dark=0.15)
    scene.put(cast.shaman(STAFF, away=True, in_far=props.staff()), 400, 830, 0.74, dark=0.15)
    scene.put(cast.orla(BEHIND), 570, 850, 0.8, dark=0.1)
    scene.put(cast.pim(POINT, away=True, far=(0.8, -0.6, "point")), 700, 865, 0.8, dark=0.1)
    land.motes(scene, 60, "#ffa850", size=2.6)
    return scene.finish()


def _stepping_stone(width):
    canvas = Canvas()
    top = moved([(-1, 0), (-0.55, -0.24), (0.5, -0.26), (1, -0.02), (0.55, 0.24), (-0.5, 0.24)], scale=width)
    seams = "".join(stroke([(u * width, 0), (u * width, 130)], "#241830", 3) for u in (-0.5, 0.55))
    heat = "".join(patch(ellipse(0, 130, width * 1.6, reach), "#ff6420", 0.22) for reach in (36, 52, 70))
    canvas.part(
        [(-width, 0), (width, 0), (width, 90), (width * 0.55, 116), (-width * 0.5, 116), (-width, 92)],
        "#4c3854",
        6,
        detail=seams + heat,
    )
    canvas.part(top, "#8c7490", 8)
    wash = [(-width - 8, 88), (-width * 0.5, 114), (width * 0.55, 114), (width + 8, 86)]
    canvas.air(stroke(wash, "#ff9028", 22, 0.8) + stroke(wash, "#ffe070", 7), moved(wash, y=16, scale=1.1))
    return canvas


def hot_crossing():
    scene = settings.ashlands(15)
    scene.light(600, 600, 700, strength=0.3)
    land.volcano(scene, 1180, 200, 0.7, "#5c3050", "#c85c58", "#542850")
    settings.crags(scene)
    land.lake(scene, 600, "#ffc848", "#f0481c", "#fff0a0", "#7c2830")
    scene.glow(800, 640, 600, "#ff8030", 0.3)
    scene.rim(800, 1600, "#ffc060", 0.7)
    scene.row([("rock2_vulcan", 40, 660, 1.2), ("rock3_vulcan", 1560, 660, 1.2)], haze=0.25, shadow=False)
    scene.row(
        [
            (_stepping_stone(width), x, y, 1)
            for width, x, y in ((150, 250, 730), (90, 590, 770), (80, 920, 740), (190, 1310, 750))
        ]
    )
    scene.put(
        cast.warden(
            mood="worry",
            gaze=(0.7, 0.9),
            near=(0.36, 0.22, "fist"),
            far=(0.55, 0.5, "open"),
            feet=((-0.1, 0, 0), (0.15, 0, 0)),
            hip=0.88,
            lean=0.08,
        ),
        240,
        735,
        1.05,
    )
    scene.paint(stroke([(600, 740), (570, 690), (610, 650), (580, 600)], "#fff0e8", 20, 0.6), blur=6)
    scene.put(cast.jester(LEAP, "ouch"), 610, 660, 1, shadow=False)
    scene.put(cast.pim(SHRUG, "bold", feet=((0, 0, 0), (0.7, -0.35, -0.3)), lean=-0.1), 920, 742, 1.05)
    scene.put(cast.orla(WALK, "serene", hug=(props.pot(), 44, 62)), 1310, 760, 1.12)
    land.motes(scene, 70, "#ffc860", size=3)
    return scene.finish()


def _tub():
    canvas = Canvas()
    canvas.shadow(0, 0, 270, 34)
    staves = "".join(stroke([(x, -170), (x * 0.9, 30)], tone(WOOD, -0.5), 3) for x in range(-210, 211, 60))
    hoops = "".join(stroke([(-260, y - 22), (0, y), (260, y - 22)], "#f0d291", 12) for y in (-84, -14))
    canvas.part(
        [corner(-250, -150), (0, -124), corner(250, -150), corner(222, -10), (0, 20), corner(-222, -10)],
        WOOD,
        detail=staves + hoops,
        line=2.5,
    )
    canvas.place(_suds(236, 110), 0, -146)
    return canvas


def _suds(half, count):
    canvas = Canvas(count)
    vary = canvas.rng.uniform
    for _ in range(count):
        canvas.part(ellipse(vary(-half, half), vary(-18, 18), vary(10, 27)), "#f4f8ff", line=0.3, shade=0.4)
    return canvas


def bath_time():
    scene = settings.ashlands(16)
    land.volcano(scene, 1330, 230, 0.65, "#5c3050", "#c85c58", "#542850")
    settings.crags(scene)
    land.ground(scene, [620, 610, 630, 625, 605], "#94708c", "#402c4c", "stones")
    scene.light(800, 480, 600, "#ffe8d0", 0.4)
    scene.row([("rock2_vulcan", 90, 660, 1.3)], haze=0.2)
    bucket = props.sized(gear.bucket(False), 2.8, 1.9, 84, -6)
    scene.put(beasts.BEASTS["lion"](YAWS["se"], Action(gape=0.3)), 790, 745, 4.1, shadow=False)
    scene.put(_suds(34, 14), 900, 352)
    scene.put(cast.warden(AKIMBO, "laugh", far=(0.62, -0.92, "fist"), in_far=bucket), 370, 820, 1.3)
    pour = [(650, 300), (690, 318), (718, 360), (734, 430)]
    scene.paint(patch(tube(pour, [44, 36, 46]), "#70d4f4", 0.9) + stroke(moved(pour, 4), WHITE, 5, 0.8))
    scene.put(_suds(44, 16), 730, 440)
    scene.put(_tub(), 820, 850, 1.2)
    scene.put(
        cast.pim(
            WAVE,
            "laugh",
            far=(0.95, -0.4, "fist"),
            lean=0.12,
            in_far=props.sized(_suds(16, 8), 0.6, x=20, y=-16),
        ),
        1340,
        865,
        1.5,
        True,
    )
    vary, bubbles = scene.rng.uniform, ""
    for _ in range(18):
        x, y, size = vary(560, 1300), vary(100, 480), vary(8, 26)
        bubbles += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{size:.0f}" fill="#d8f0ff" fill-opacity=".2" stroke="#f0f8ff" stroke-width="2"/>'
        bubbles += patch(ellipse(x - size * 0.4, y - size * 0.4, size * 0.22), WHITE)
    scene.paint(bubbles)
    settings.fringe(scene, "thorns", 2)
    return scene.finish()


def handing_over():
    scene = settings.ashlands(17)
    land.volcano(scene, 1290, 170, 1.2, "#48284c", "#a84c58", "#482448")
    land.mountains(scene, [(100, 480, 300), (480, 540, 260)], 760, "#74385c", "#d86c58")
    scene.rim(1290, 150, "#ff9850", 0.6)
    land.ground(scene, [800, 770, 740, 720, 660, 600], "#84607c", "#34203c", "stones")
    scene.row([("rock2_vulcan", 60, 830, 1.2), ("bush_08", 1420, 800, 2)], haze=0.1)
    scene.put(
        cast.orla(
            mood="tender",
            gaze=(0.9, 0.3),
            near=(-0.55, 0.4, "fist"),
            far=(0.85, 0.35, "open"),
            in_near=props.stick(70, 130),
            lean=0.12,
            nod=0.08,
        ),
        540,
        890,
        2.05,
    )
    scene.put(
        cast.pim(mood="awe", gaze=(0.7, 0.8), hug=(props.pot(0.36, size=0.75), 58, 50)), 1070, 880, 2.15, True
    )
    land.motes(scene, 50, "#ffa850", size=3)
    return scene.finish(0.4)
