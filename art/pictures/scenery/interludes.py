"""The pictures between the scenes: the opening card, the loading screen and the wall behind the comics."""

import json
import random
from math import cos, pi, sin

import numpy as np

from kit.shapes import ellipse, moved, tube
from pictures.comics import cast, props
from pictures.scenery.landforms import along, birds, hill, mountain, plume, sky, specks, streaks, sun, volcano
from pictures.scenery.painting import Painting, curve, ease, ramp
from pipeline import ASSETS
from pipeline.target import Target, picture
from sprites.characters import gear
from sprites.interface.ember import ember_pot


def _marchers():
    """From the last of the line to Orla at its head: a drawing, its x, and how the ember lights it."""
    hammer = props.sized(gear.hammer(), 2.3, 0.3)
    staff_arm = (0.62, 0.25, "fist")
    return [
        (cast.jester(cast.DANCE, "laugh"), -800, "#d8b4d0"),
        (cast.shaman(cast.WALK, "content", in_far=props.staff(), far=staff_arm), -560, "#e4bcd0"),
        (cast.warden(cast.WALK, "smile", pack=props.pack(heaped=True)), -230, "#f0c8cc"),
        (cast.worker(cast.WALK, "bold", in_far=hammer, far=staff_arm), 70, "#f8d4c8"),
        (cast.pim(cast.RUN, "glad", pack=props.sized(props.pack(), 0.7)), 345, "#ffe4cc"),
        (cast.orla(cast.WALK, "smile", hug=(props.pot(0.6, -0.2), 62, 62)), 580, "#fff0e0"),
    ]


def _dusk(painting):
    sky(painting, {-768: "#241c5c", -480: "#5c3488", -230: "#d05884", -40: "#ff9c58", 130: "#ffdc88"})
    specks(painting, 1, 120, (-1366, -768, 1366, -400), "#d8d0ff", 3.4)
    sun(painting, 170, -10, 100, "#ffb060")
    streaks(painting, 3, -500, 0, "#ffc890", "#d06488")
    plume(painting, 830, -335, 1.1, "#f08c70", "#5c3c80")
    for seed, (x, size) in enumerate(((-1230, 1.1), (-850, 0.8), (-480, 0.6), (1330, 0.9))):
        painting.stamp(mountain(seed), x, 190, size, tint="#ffb0b8", haze=("#b05890", 0.5))
    painting.stamp(volcano(), 830, 180, 1.28, haze=("#70387c", 0.2))
    painting.light(ease(-20, 220, painting.y) * 0.45, "#ff9070")
    birds(painting, [(-150, -190, 22), (-80, -225, 16), (-215, -235, 14)], "#5c2c64")
    for seed, (y, light, dark, size) in enumerate(
        ((150, "#b0588c", "#dc7c84", 0.25), (250, "#643878", "#94487c", 0.42))
    ):
        crest = [(x, y + 36 * sin(x / 330 + seed * 2)) for x in range(-1400, 1401, 200)]
        line = hill(painting, crest, light, dark, 170, seed)
        trees = along(line, seed, ["el_1", "el_2", "fir_tree", "sosna_1"], 46, size, (6, 20))
        painting.stamp_all(trees, haze=(light, 0.92))


def draw_loading():
    painting = Painting()
    _dusk(painting)
    crest = [(-1400, 440), (-800, 395), (-200, 365), (400, 330), (900, 350), (1400, 420)]
    line = hill(painting, crest, "#5c7848", "#14243c", 300, 7)
    path = painting.mask(line + [0, 48], width=62)
    painting.fill(ease(-2, 2, painting.depth(path) + 5 * painting.noise(8, 50, 14)) * 0.8, "#94645c")
    tufts = ["bush_02_yellow", "flowers_bush_7", "stone_3", "bush_01_green"]
    painting.stamp_all(along(line, 3, tufts, 26, 0.6, (4, 12)), tint="#a88090")
    painting.glow(480, 380, 620, "#ff9c30", 0.55, 0.16)
    painting.glow(650, 220, 400, "#ff9c30", 0.6)
    for drawing, x, tint in _marchers():
        painting.stamp(drawing, x, np.interp(x, *line.T) + 52, 1.05, tint=tint)
    verge = along(line, 5, ["fern_bush_1", "bush_02_green", "flowers_bush_7"], 22, 0.9, (120, 150))
    painting.stamp_all(verge, tint="#686890")
    specks(painting, 4, 40, (-900, -60, 1000, 420), "#ffb040", 4, blur=7)
    for name, x, y, size in (
        ("sosna_2", -1270, 560, 2.6),
        ("el_2", 1290, 600, 2.2),
        ("green", -1150, 800, 1.4),
        ("green", 1120, 800, 1.3),
    ):
        painting.stamp(name, x, y, size, haze=("#1c1438", 0.74))
    painting.vignette("#6c6098", 0.8)
    return painting.image()


def draw_splash():
    painting = Painting((1600, 900), 1)
    reach = np.hypot(painting.x / 1.25, painting.y + 20)
    painting.fill(1, ramp(reach, {0: "#c8641c", 130: "#7c2c1c", 280: "#301020", 480: "#08040c"}))
    slab = ease(165, 215, painting.y + 5 * painting.noise(1, 120))
    painting.shade(slab * 0.6, "#201020")
    painting.glow(0, 228, 400, "#d06020", 0.6, 0.17)
    painting.shade((painting.halo(0, 226, 170, 0.2) * 1.5).clip(0, 1), "#200810")
    painting.stamp(ember_pot(), 0, 0, 2.35, tint="#fff0e0")
    painting.shade(ease(60, 260, painting.y) * painting.halo(0, 200, 260) * 0.8, "#905060")
    painting.glow(0, -70, 230, "#ffa030", 0.5)
    specks(painting, 5, 26, (-190, -360, 190, -90), "#ff9830", 3.2, blur=5)
    painting.shade(ease(0.62, 0.98, np.hypot(painting.x / 800, painting.y / 450)), "#000000")
    return painting.image()


def _write_splash_list():
    (ASSETS / "Splash").mkdir(exist_ok=True)
    splashes = {"splashes": [{"pic": "hearthward.webp", "time": 1, "clickable": 1}]}
    (ASSETS / "Splash/splashes.txt").write_text(json.dumps(splashes) + "\n")


def _handprint():
    fingers = [
        tube([(r * cos(angle), r * sin(angle)) for r in (20, length * 0.7, length)], [15, 12])
        for angle, length in ((-3.0, 52), (-2.05, 66), (-1.62, 72), (-1.2, 67), (-0.75, 55))
    ]
    return [ellipse(0, 0, 28, 31, 20), *fingers]


def _spiral():
    return [tube([(5 * t * cos(t), 5 * t * sin(t)) for t in np.arange(1, 14, 0.2)], [11])]


def _sun_sign():
    angles = [i * pi / 5 for i in range(10)]
    rays = [tube([(r * cos(a), r * sin(a)) for r in (44, 56, 70)], [12, 7]) for a in angles]
    return [ellipse(0, 0, 28, points=24), *rays]


def _deer():
    lines = [
        ([(-45, 0), (0, 2), (40, -4)], [34, 38, 28]),
        ([(38, -6), (54, -30), (62, -42), (82, -36)], [22, 16, 10]),
        ([(-48, 6), (-62, 34), (-84, 52)], [18, 6]),
        ([(-36, 10), (-34, 38), (-46, 62)], [16, 6]),
        ([(30, 6), (40, 36), (34, 62)], [14, 6]),
        ([(40, 0), (66, 20), (76, 46)], [14, 6]),
        ([(60, -46), (46, -72), (18, -86)], [6, 4]),
        ([(48, -68), (58, -82), (56, -98)], [5, 4]),
    ]
    return [tube(curve(spine, steps=4), widths) for spine, widths in lines]


def draw_comic_table():
    """A cave wall by firelight, with faded ochre paintings around its edge."""
    painting = Painting()
    relief = painting.noise(1, 420, 260) + 0.3 * painting.noise(2, 110, 70) + 0.05 * painting.noise(3, 24)
    strata = sum(ease(level, level + 0.05, relief) for level in (-0.7, -0.25, 0.2, 0.65))
    value = 0.3 * relief + 0.35 * (strata - painting.lowered(strata, 7)) + 0.07 * painting.noise(4, 5)
    painting.fill(1, ramp(value, {-1: "#2a1a1c", 0: "#46302a", 1: "#644636"}))

    vary = random.Random(3).uniform
    places = [(x, y) for y in (-670, 675) for x in range(-1200, 1201, 300)]
    places += [(x, y) for x in (-1220, 1220) for y in (-400, -130, 130, 400)]
    signs = (_deer(), _handprint(), _spiral(), _deer(), _sun_sign())
    wear = ease(-1.3, 0.6, painting.noise(5, 9) + painting.noise(6, 70))
    for first, color in enumerate(("#c8703c", "#d8b484")):
        shapes = []
        for i, (x, y) in list(enumerate(places))[first::2]:
            pose = (x + vary(-30, 30), y + vary(-14, 14), vary(0.85, 1.1), vary(-0.25, 0.25), x > 0)
            shapes += [moved(shape, *pose) for shape in signs[i % len(signs)]]
        painting.fill(painting.mask(*shapes) * wear * 0.4, color)
    painting.glow(0, 700, 1400, "#a04818", 0.22, 0.7)
    painting.vignette("#584c68", 0.8)
    return painting.image()


TARGETS = [
    picture("Pictures/loading.webp", draw_loading, quality=88),
    picture("Pictures/comic_table.webp", draw_comic_table),
    picture("Splash/hearthward.webp", draw_splash, quality=95),
    Target("Splash/splashes", ["Splash/splashes.txt"], _write_splash_list),
]
