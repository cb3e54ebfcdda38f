"""The first map: from the Green Valley over the sands and the snows to the Mother Fire."""

import numpy as np

from kit.shapes import ellipse
from pictures.scenery.charting import ground, layout, plateau, region, sight_lines, trail, woods
from pictures.scenery.landforms import cloud, mountain, road, specks, volcano, water, waterfall
from pictures.scenery.painting import Painting, curve, ease, ramp
from pipeline.target import picture
from sprites.buildings import farms, houses, landmarks, market, shrines, workshops
from sprites.characters.beasts import BEASTS
from sprites.characters.creatures import Action
from sprites.characters.rig import YAWS
from sprites.obstacles.bridges import bridge

# fmt: off
SPOTS = [
    (-870, 320), (-790, 430), (-660, 475), (-535, 435), (-490, 312),
    (-255, 290), (-215, 412), (-105, 482), (22, 445), (55, 320),
    (172, 258), (290, 320), (335, 442), (460, 485), (590, 462),
    (720, 482), (848, 428), (895, 302), (812, 198), (680, 170),
    (550, 122), (420, 88), (285, 72), (150, 78), (20, 45),
    (-95, -92), (-222, -128), (-450, -118), (-578, -88), (-708, -108),
    (-830, -162), (-890, -285), (-840, -410), (-715, -465), (-590, -425),
    (-465, -460), (-345, -520), (-215, -505), (-105, -430),
    (35, -385), (105, -272), (225, -208), (360, -185), (495, -150),
    (632, -138), (768, -168), (800, -292), (672, -350), (545, -362), (625, -468),
]
DECORATIONS = [
    (51, "map_great_hearth", -690, 335), (6, "map_hearth", -95, 375), (11, "map_hearth", 185, 455),
    (15, "map_hearth", 725, 370), (21, "map_hearth", 745, 62), (26, "map_hearth", -150, -235),
    (31, "map_hearth", -735, -225), (37, "map_hearth", -240, -385), (46, "map_hearth", 865, -92),
    (40, "map_crater", 620, -597),
]
_COAST = [
    (-1600, -900), (-1520, -480), (-1230, -330), (-1120, -130), (-1170, 50), (-1070, 200), (-1100, 400),
    (-960, 550), (-700, 610), (-450, 570), (-150, 620), (150, 560), (400, 620), (750, 610), (1010, 520),
    (1070, 340), (1040, 180), (1160, 40), (1270, -190), (1520, -330), (1600, -900), (0, -1100),
]
_SAVANNA = [(130, 800), (110, 420), (110, 200), (500, -100), (1400, -200), (1400, 800)]
_DESERT = [(370, 800), (400, 420), (430, 240), (700, 180), (950, 40), (1400, 0), (1400, 800)]
_STEPPE = [(-190, 0), (-60, 125), (200, 165), (480, 185), (640, 105), (900, 40), (1300, -150), (300, -400)]
_SNOWS = [
    (-1500, -900), (-1420, -560), (-1130, -370), (-1030, -110), (-820, -25), (-560, -5), (-340, -25),
    (-130, -15), (20, -110), (150, -350), (300, -900), (-600, -1000),
]
_ASHES = [
    (-120, -900), (-70, -680), (10, -570), (-35, -400), (10, -230), (170, -85), (420, -70), (660, -50), (930, -75),
    (1140, -200), (1400, -430), (1500, -900), (700, -1000),
]
_PEAKS = [
    (-1290, -570, 0.7), (-1090, -470, 0.6), (-1040, -660, 0.6), (-840, -570, 0.66), (-620, -590, 0.52),
    (-440, -630, 0.44), (-230, -610, 0.48), (-1200, -730, 0.6), (-70, -690, 0.5), (-540, -750, 0.5), (-920, -760, 0.5), (-720, -730, 0.6), (-330, -740, 0.5),
    (170, -620, 0.46), (350, -670, 0.4), (1000, -570, 0.56), (1240, -540, 0.6), (1130, -700, 0.5),
]
_RIVER = [(-400, -270), (-338, -195), (-335, -110), (-350, 0), (-355, 110), (-385, 200), (-372, 300),
          (-380, 420), (-340, 520), (-360, 640)]
_LAVA_FLOWS = [
    [(900, -400), (975, -365), (1010, -315), (1070, -290)],
    [(400, -330), (320, -320), (255, -365), (190, -400), (170, -470)],
]
# fmt: on


def _sea(painting, land):
    swell = -painting.lowered(land, 26) + 12 * painting.noise(20, 90)
    painting.fill(1, ramp(swell, {0: "#9af0e0", 50: "#3cc8dc", 130: "#1f9ad4", 330: "#1a62b4"}))
    for distance, strength in ((10, 0.9), (34, 0.5), (68, 0.25)):
        broken = ease(-0.5, 0, painting.noise(distance, 60))
        painting.light(ease(4.5, 2, abs(swell - distance)) * broken * strength, "#ffffff")
    waves = []
    for x, y in np.random.default_rng(1).uniform((-1366, -400), (1366, 768), (420, 2)):
        if swell[painting.pixel(x, y)] > 95:
            waves += [curve([(x, y), (x + side * 9, y + 7), (x + side * 22, y + 7)]) for side in (-1, 1)]
    painting.light(painting.mask(*waves, width=3.5) * 0.4, "#ffffff")


def _lowlands(painting, land):
    """Paints the valley, the sands and the steppe, and returns where each lies."""
    colors = ground(painting, 30, "#479e3c", "#7cc23e", "#b0dc52")
    dunes = (painting.y / 62 + 0.9 * painting.noise(34, 170, 200) + painting.x / 400) % 1
    sand = ramp(dunes, {0: "#fbe09a", 0.68: "#f5c870", 0.71: "#e2a258", 1: "#fbe09a"})
    zones = {"valley": land > 0}
    for name, outline, field in (
        ("savanna", _SAVANNA, ground(painting, 35, "#b4ac40", "#d8c254", "#eed874")),
        ("desert", _DESERT, sand),
        ("steppe", _STEPPE, ground(painting, 40, "#74a078", "#a0b878", "#c8cc8c")),
    ):
        inside = region(painting, outline, len(name), 26)
        colors += (field - colors) * (0.5 * ease(-50, 40, inside) + 0.5 * ease(-2, 2, inside))[..., None]
        zones = {key: zone & (inside < 0) for key, zone in zones.items()} | {name: inside >= 0}
    colors += (np.float32([0.98, 0.89, 0.64]) - colors) * ease(24, 20, land)[..., None]
    plateau(painting, land, colors, "#c08a5a", 30)
    return {name: zone & (land > 34) for name, zone in zones.items()}


def _highlands(painting):
    snows, ashes = region(painting, _SNOWS, 50), region(painting, _ASHES, 52)
    plateau(painting, snows, ground(painting, 54, "#bcd6f2", "#e6f2fc", "#ffffff"), "#8a9cd0", 66)
    plateau(painting, ashes, ground(painting, 58, "#54405c", "#7a5c6c", "#a07c78"), "#74506e", 60)
    thaw = ease(170, -90, painting.x) * 1.8 - 0.7 + painting.noise(59, 60, 24) * 0.6
    painting.fill(
        ease(0.4, 0.46, thaw) * ease(-40, -30, ashes) * (snows > 0) * ease(-150, -260, painting.y), "#e2eefb"
    )
    cracks = ease(0.05, 0.01, abs(painting.noise(62, 70, 40))) * ease(0.1, 0.6, painting.noise(63, 160))
    flows = painting.mask(*map(curve, _LAVA_FLOWS), width=24)
    flows = np.maximum(flows, painting.mask(ellipse(185, -490, 85, 36, 40), ellipse(1070, -290, 70, 30, 40)))
    heat = painting.depth(flows) + 5 * painting.noise(64, 26)
    painting.light(ease(-60, 0, heat) * ease(0, 20, ashes) * 0.45, "#ff5020")
    painting.fill(cracks * ease(10, 30, ashes) * ease(90, 160, painting.x), "#ff7a30")
    painting.fill(ease(-6, -4, heat), ramp(heat, {-3: "#3a2030", 0: "#f0481c", 9: "#ffa828", 26: "#ffe880"}))
    return snows, ashes, heat


def _waters(painting, land):
    pools = [(-450, -290, 135, 56), (-355, 92, 72, 38), (545, 335, 78, 36)]
    mask = painting.mask(*(ellipse(*pool, 40) for pool in pools))
    mask = np.maximum(mask, painting.mask(curve(_RIVER), width=46) * (painting.lowered(land, 30) > 0))
    painting.fill(ease(0.05, 0.3, painting.blurred(mask, 24)) * (painting.x > 0), "#8cc844")
    water(painting, ease(0.3, 0.7, painting.blurred(mask, 8)), bank="#d8dcc0")
    waterfall(painting, -352, -24, 60, 64)
    return mask


def _ranges(painting):
    """The peaks along the north, their feet lost in mist. Returns their mask."""
    peaks = [mountain(seed) for seed in range(4)]
    crags = [mountain(seed, "#a87870", snow=False) for seed in (7, 8)]
    covered = []
    for i, (x, y, size) in enumerate(sorted(_PEAKS, key=lambda peak: peak[1])):
        painting.stamp(peaks[i % 4] if x < 0 else crags[i % 2], x, y, size)
        mist = painting.halo(x, y + 14 * size, 330 * size, 0.2) * 2
        painting.fill(mist.clip(0, 1), "#e2eefb" if x < 0 else "#6a5266")
        covered.append([(x - 220 * size, y - 25), (x, y - 330 * size), (x + 220 * size, y - 25)])
    return painting.mask(*covered)


def _landmarks():
    hut, snowy_hut, tent = houses.hut(1), houses.hut(1, True), houses.jester_tent(1)
    # fmt: off
    return [
        (houses.hut(3), -700, 215, 0.5), (hut, -810, 225, 0.4), (houses.hut(2), -590, 245, 0.42),
        (workshops.workshop("mill", 2), -965, 250, 0.48), (farms.farm("corn"), -965, 440, 0.42),
        (hut, -140, 275, 0.38), (houses.hut(2), -50, 255, 0.4), ("mount_1", -190, 150, 0.42),
        ("tree_3", -480, 190, 0.4), (bridge(1), -372, 300, 0.46), (bridge(2), -336, -124, 0.46),
        (houses.warden_lodge(1), 170, 390, 0.38), ("tree", 250, 545, 0.36), ("dl_palm03", 335, 235, 0.32),
        ("dl_palm02", 465, 335, 0.4), ("dl_palm01", 600, 300, 0.38), (market.market(), 690, 310, 0.4),
        (tent, 790, 345, 0.34), ("mount_2", 980, 170, 0.5), ("rock3", 985, 420, 0.36),
        ("desert", 640, 575, 0.42), (landmarks.wharf(), 1125, 400, 0.55),
        (landmarks.fish_net(), -1050, 330, 0.4), (hut, 835, 70, 0.36),
        (shrines.standing_stones(1), 640, 62, 0.34), (shrines.statue(), 245, 205, 0.34),
        (snowy_hut, -225, -235, 0.38), (snowy_hut, -75, -225, 0.34),
        (houses.hut(2, True), -750, -290, 0.42), (snowy_hut, -650, -225, 0.36),
        ("snow_dino", -600, -300, 0.34), (landmarks.signal_tower(True), -310, -365, 0.4),
        (landmarks.station(1, winter=True), -985, -165, 0.36),
        (landmarks.castle(), 300, -430, 0.56),
        ("dl_palm02", 1265, 215, 0.4), ("mount_2", 1200, 600, 0.32), ("dl_palm01", 1265, 625, 0.36),
        (houses.warden_lodge(2), 945, -135, 0.38),
        ("rock2_vulcan", 1090, -370, 0.45), (BEASTS["bird"](YAWS["e"], Action()), -1260, 60, 0.6),
    ]
    # fmt: on


def _wilderness(painting, zones, clearance, taken):
    thick = (painting.noise(80, 210) > -0.15) | (abs(painting.x) > 900)
    firs = ["el_1_snow", "el_2_snow", "fir_tree_snow"]
    burnt = ["rock3_vulcan", "rock2_vulcan", "charred_tree", "garden_tress_burnen_1_4", "crater"]
    props = []
    for seed, (allowed, names, size, gap) in enumerate(
        (
            (zones["valley"], ["tree_1", "tree_1", "tree_2", "iva_1", "palm_1", "palm_2"], 0.27, 36),
            (zones["savanna"], ["tree", "tree", "dl_palm03"], 0.27, 80),
            (zones["desert"], ["dl_cactus01", "dl_cactus01", "dl_palm01", "mount_2"], 0.28, 95),
            (zones["steppe"], ["el_1", "iva_2", "sosna_1", "fir_tree"], 0.25, 48),
            (zones["snows"] & thick, firs, 0.24, 46),
            (zones["ashes"], burnt, 0.28, 72),
            (zones["valley"], ["flowers_bush_1", "flowers_bush_3", "fern_bush_1", "flowers_bush_6"], 0.3, 40),
            (zones["valley"], ["garden_bush_1_color_1", "flowers_bush_2", "flowers_bush_5"], 0.22, 34),
            (zones["savanna"] | zones["desert"], ["dl_bush01", "bush_02_yellow", "dl_cactus03"], 0.27, 52),
            (zones["steppe"], ["bush_01_red", "bush_01_yellow", "flowers_bush_7"], 0.27, 40),
            (zones["snows"], ["bush_07_snow", "blue_crystal", "el_1_snow"], 0.2, 60),
            (zones["ashes"], ["bush_08", "stone_4", "rock3_vulcan_small"], 0.3, 55),
        )
    ):
        props += woods(painting, seed, allowed, clearance, names, size, gap, taken + props)
    return props


def draw():
    painting = Painting()
    land = region(painting, _COAST, 10, 20)
    for seed, islet in enumerate(((-1260, 500, 75, 42), (1265, 215, 62, 34), (1220, 610, 90, 44))):
        land = np.maximum(land, region(painting, ellipse(*islet), seed, 20))
    _sea(painting, land)
    zones = _lowlands(painting, land)
    snows, ashes, heat = _highlands(painting)
    high = np.maximum(snows, ashes)
    low = (high < 0) & (painting.lowered(high, 80) < 0)
    zones = {name: zone & low for name, zone in zones.items()}
    cone = painting.mask([(530, -640), (710, -640), (1030, -230), (620, -150), (250, -230)])
    zones |= {"snows": (snows > 14) & (ashes < -10), "ashes": (ashes > 14) & (heat < -25)}
    wet = _waters(painting, land)
    peaks = _ranges(painting)

    yards = painting.mask(*(ellipse(x, y - 14, 50, 34, 24) for _, _, x, y in DECORATIONS[1:-1]))
    green = painting.mask(ellipse(-695, 290, 135, 85, 40))
    road(painting, green)
    painting.stamp(volcano(from_above=True), 620, -245, 0.88)
    scree = ease(0.4, 1, painting.halo(620, -175, 620, 0.13) * 1.3 + 0.15 * painting.noise(3, 30, 14))
    painting.fill(scree * ease(5, 30, ashes), "#6e5066")
    path = trail(painting, [(-770, 300), *SPOTS])
    props = _landmarks()
    clearance = -painting.depth(path + wet + peaks + cone + yards + green + sight_lines(painting, props))
    painting.stamp_all(props + _wilderness(painting, zones, clearance, props))

    specks(painting, 1, 50, (200, -760, 1200, -350), "#ff8a30", 3.5, blur=6)
    painting.vignette("#8a94c8", 0.7)
    for seed, place in enumerate(((-1330, -130, 340), (1330, 40, 300), (-1130, 790, 520), (980, 800, 440))):
        cloud(painting, seed, *place)
    return painting.image()


TARGETS = [picture("Pictures/map_1.webp", draw), layout(1, 1, SPOTS, DECORATIONS)]
