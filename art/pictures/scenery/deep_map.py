"""The second map: down from the cave's mouth, round the glowing lake, to the tinkerers' hearth."""

import numpy as np

from kit.canvas import Canvas
from kit.materials import rock
from kit.shapes import ellipse, patch
from pictures.scenery.charting import ground, layout, plateau, region, sight_lines, trail, woods
from pictures.scenery.landforms import road, specks, stalactites, waterfall
from pictures.scenery.painting import Painting, ease, ramp
from pipeline.target import picture
from sprites.buildings import houses, shrines, workshops
from sprites.obstacles import tinkering
from sprites.obstacles.bridges import bridge

# fmt: off
SPOTS = [
    (-740, -290), (-850, -50), (-690, 190), (-470, 390), (-220, 330),
    (200, 370), (480, 420), (740, 280), (780, 20), (560, -150),
]
DECORATIONS = [(53, "map_hearth", -800, 340), (57, "map_hearth", 500, 240), (60, "map_great_hearth", 340, -255)]
_ROUTE = [
    (-640, -440), SPOTS[0], (-735, -165), SPOTS[1], (-835, 90), SPOTS[2], (-625, 330), SPOTS[3], (-345, 395),
    SPOTS[4], (-10, 348), SPOTS[5], (330, 440), SPOTS[6], (590, 335), SPOTS[7], (830, 150), SPOTS[8],
    (630, -35), SPOTS[9], (450, -225),
]
_WEST = [
    (-1600, -620), (-900, -560), (-420, -520), (-330, -330), (-520, -170), (-540, 30), (-370, 170),
    (-130, 220), (-85, 350), (-170, 510), (-520, 580), (-950, 520), (-1300, 600), (-1650, 300),
]
_EAST = [
    (1600, -620), (800, -600), (200, -560), (0, -400), (70, -200), (320, -90), (450, 50), (330, 190),
    (110, 250), (70, 380), (200, 530), (600, 590), (1000, 510), (1300, 580), (1650, 300),
]
_LAMPS = [(-150, 275), (150, 305), (-900, -190), (900, 40), (690, -150)]
_LIGHTS = [
    ("magic_tree", -1080, 200, 1.05, "#30c8ff"), ("purple_crystal", -470, -310, 0.8, "#d060ff"),
    ("crystal_tree", -60, -15, 1.05, "#ff70e0"), ("magic_tree", 1010, -90, 1.15, "#30c8ff"),
    ("green_crystal", 930, 400, 1, "#30f0b0"), ("blue_crystal", -610, -30, 0.8, "#50c0ff"),
    ("magic_tree_small", -420, 250, 0.8, "#ff70e0"), ("green_crystal", -1040, -270, 1, "#30f0b0"),
    ("purple_crystal", 1200, 300, 0.9, "#d060ff"), ("magic_tree_small", 540, 110, 0.7, "#ff70e0"),
]
# fmt: on


def _lake(painting, land):
    swell = -painting.lowered(land, 70) + 10 * painting.noise(1, 70)
    painting.fill(1, ramp(swell, {0: "#8afff0", 26: "#28d0dc", 90: "#1a86c4", 240: "#1c3c94"}))
    for distance in (14, 44, 84):
        broken = ease(-0.4, 0.1, painting.noise(distance, 70))
        painting.light(ease(4, 1.5, abs(swell - distance)) * broken * 0.45, "#c0fff8")
    painting.light(ease(0.9, 1.05, painting.noise(2, 40, 6)) * 0.4, "#a0f8ff")
    painting.shade(ease(-150, -560, painting.y), "#282060")


def _cave_mouth():
    canvas = Canvas(2)
    valley = patch(ellipse(-40, 0, 110, 75), "#a4dc5c") + patch(ellipse(60, 14, 100, 60), "#78c240")
    canvas.part(
        [(-90, 10), (-84, -110), (0, -185), (84, -110), (90, 10)], "#fff4c0", 40, detail=valley, shade=0
    )
    for angle in sorted(np.linspace(0, np.pi, 9), key=lambda angle: -np.sin(angle)):
        rock(canvas, 112 * np.cos(angle), 22 - 178 * np.sin(angle), 84, 74, "#7862b8")
    return canvas


def _far_wall(painting):
    """The back of the cavern, and the doorway through which daylight falls."""
    wall = -560 - painting.y + 30 * painting.noise(3, 150, 900) + 40
    colors = ramp(painting.noise(4, 34, 300) * 0.3 + wall / 200, {-0.2: "#4a3890", 1.2: "#1c1444"})
    painting.fill(ease(-1, 1, wall), colors)
    painting.stamp_all([("rocks", x, -480, size) for x, size in ((-900, 0.9), (-390, 0.7), (1150, 0.9))])
    painting.stamp(_cave_mouth(), -640, -450)
    waterfall(painting, -140, -768, -490, 160, "#2498dc", "#b8fff8")
    painting.glow(-140, -490, 260, "#30d8f0", 0.4, 0.7)


def _town():
    lamp = tinkering.lamp()
    # fmt: off
    return [
        (houses.hut(3), 330, -420, 0.8), (houses.hut(2), 140, -350, 0.66),
        (workshops.workshop("mine", 3), 560, -380, 0.85), (workshops.workshop("mill", 3), 770, -290, 0.8),
        (tinkering.cogs(), 150, -235, 0.7), (tinkering.glyph_stone(), -610, -175, 0.6),
        (houses.hut(2), -900, 330, 0.56), (workshops.workshop("mine", 1), 610, 235, 0.5),
        ("trolley", -680, 460, 0.7), (bridge(3), -10, 348, 0.95), (tinkering.skeleton(), 700, 490, 0.7),
        (shrines.portal(shrines.PORTAL_COLORS["violet"]), 1000, 210, 0.6),
        *((lamp, x, y, 0.62) for x, y in _LAMPS),
    ]
    # fmt: on


def draw():
    painting = Painting()
    outlines = (
        _WEST,
        _EAST,
        [(-230, -20), (-130, -75), (20, -70), (120, -20), (40, 20), (-40, 50), (-130, 15)],
    )
    land = np.max([region(painting, outline, seed) for seed, outline in enumerate(outlines)], axis=0)
    _lake(painting, land)
    floor = ground(painting, 10, "#3e3084", "#5c48a4", "#7c62bc")
    moss = ease(0.45, 0.52, painting.noise(14, 170, 90) + 0.25 * painting.noise(15, 20, 12))[..., None]
    floor += (ground(painting, 16, "#2a6c9c", "#3490a8", "#48b8b4") - floor) * moss * 0.7
    painting.light(plateau(painting, land, floor, "#4c3c94", 74) * 0.12, "#30e0e0")
    _far_wall(painting)

    square = painting.mask(ellipse(340, -260, 150, 75, 40))
    road(painting, square, "#b094cc")
    path = trail(painting, _ROUTE, "#b094cc")
    for _, x, y, size, color in _LIGHTS:
        painting.glow(x, y, 230 * size, color, 0.5, 0.55)
    yards = painting.mask(*(ellipse(x, y - 20, 70, 50, 24) for _, _, x, y in DECORATIONS))
    clearance = -painting.depth(path + square + yards + sight_lines(painting, _town())) - 12
    props = _town() + [light[:4] for light in _LIGHTS]
    floor_area = (land > 22) & (painting.y > -480)
    rim = floor_area & (abs(painting.x) > 1060)
    big = ["rocks", "rocks", "bush_09", "magic_tree_small", "crystal_tree"]
    props += woods(painting, 1, rim, clearance, big, 0.7, 135, props)
    small = ["mushroom01", "mushroom02", "tentacles_01", "tentacles_02", "green_crystal_small", "stone_5"]
    props += woods(painting, 2, floor_area, clearance, small, 0.52, 82, props)
    painting.stamp_all(props, tint="#e4dcff")

    for _, x, y, size, color in _LIGHTS:
        painting.glow(x, y - 150 * size, 230 * size, color, 0.3)
    for x, y in _LAMPS:
        painting.glow(x, y - 45, 110, "#ffd860", 0.45)
    beam = painting.mask([(-690, -590), (-600, -590), (-520, -220), (-930, -220)])
    painting.light(painting.blurred(beam, 18) * ease(-200, -560, painting.y) * 0.4, "#ffe9a0")
    stalactites(painting, 1, -740, 210, "#1a1240")
    for x, size in ((-1280, 1.4), (-1020, 0.9), (-700, 0.6), (760, 0.6), (1050, 0.95), (1300, 1.4)):
        painting.stamp("rocks", x, 820, size, tint="#6a64a0")
    specks(painting, 3, 110, (-1366, -600, 1366, 700), "#70ffd8", 4, blur=7)
    painting.vignette("#484080")
    return painting.image()


TARGETS = [picture("Pictures/map_2.webp", draw), layout(2, 51, SPOTS, DECORATIONS)]
