"""The places that the story returns to, each a scene that waits for its cast."""

from pictures.comics import land
from pictures.comics.scene import Scene
from sprites.buildings import houses, workshops

# Ambient light, haze, the sky from top to horizon, and a cloud's light and shade.
_HOURS = {
    "day": ("#ffffff", "#c4e8ec", ("#3d9be8", "#8fd4f4", "#eaf8e4"), ("#ffffff", "#bfdcf4")),
    "dawn": ("#f8e4dc", "#f4c8b0", ("#5a78c8", "#e8a8b8", "#ffe4a0"), ("#fff0d0", "#e098a8")),
    "dusk": ("#b8a0c0", "#c8789a", ("#3a3080", "#c05a94", "#ffbe70"), ("#b0609c", "#ffb488")),
    "night": ("#6870b4", "#2c3c80", ("#0e1240", "#28348c", "#7068bc"), ("#5a64b0", "#28307c")),
    "storm": ("#7888b8", "#465488", ("#161a3c", "#343c70", "#6878a8"), ("#58629a", "#20244c")),
}


def outdoors(seed, hour, horizon=560):
    ambient, haze, sky, _ = _HOURS[hour]
    scene = Scene(seed, ambient, haze)
    land.sky(scene, *sky, horizon=horizon)
    if hour == "night":
        land.stars(scene)
    return scene


def cloudy(scene, hour, places):
    land.clouds(scene, places, *_HOURS[hour][3])


_VALLEY_RIDGES = {
    "day": ("#7fa8dc", "#c4e8ec", "#5cb484", "#a4dca0"),
    "dawn": ("#9c88c4", "#f4c8b0", "#7c9c88", "#d0cc90"),
    "dusk": ("#6c4898", "#e08c90", "#50487c", "#98648c"),
    "night": ("#283078", "#46509c", "#1c2c60", "#2c447c"),
    "storm": ("#2c3464", "#566498", "#26385c", "#3c5078"),
}


def valley_ridges(scene, hour):
    peak, foot, wood, meadow = _VALLEY_RIDGES[hour]
    land.mountains(
        scene,
        [(420, 270, 330), (1210, 240, 380), (110, 200, 380), (1520, 290, 300), (800, 370, 300)],
        560,
        peak,
        foot,
    )
    land.hills(scene, [400, 450, 500, 510, 480, 440, 390], wood, meadow, "round")


def village(seed, hour, clouds=((330, 190, 460), (1250, 150, 520))):
    """The green before the huts; the hearth belongs at about (800, 690)."""
    scene = outdoors(seed, hour)
    cloudy(scene, hour, clouds)
    valley_ridges(scene, hour)
    land.ground(scene, [545, 560, 570, 565, 555, 540], "#a4d050", "#3c9040")
    land.ribbon(
        scene,
        [(800, 572, 40), (800, 610, 300), (800, 720, 560), (800, 840, 420), (800, 960, 260)],
        "#ecc484",
        "#d09a58",
        "#a89848",
    )
    far = [
        ("tree_1", 330, 566, 0.7),
        ("palm_1", 590, 572, 0.7),
        ("tree_3", 1010, 572, 0.7),
        ("palm_2", 1290, 566, 0.8),
    ]
    scene.row(
        far + [(houses.hut(1), 470, 580, 0.8), (workshops.workshop("mill", 2), 1140, 580, 0.9)],
        haze=0.35,
        blur=1,
    )
    scene.row(
        [
            ("tree_2", 30, 610, 1.3),
            ("tree_1", 1580, 600, 1.3),
            (houses.hut(3), 200, 630, 1.3),
            (houses.hut(2), 1410, 630, -1.25),
        ],
        haze=0.16,
    )
    return scene


def fringe(scene, plant="green", scale=1.3, dark=0.45):
    """Dark growth, out of focus, in the near corners."""
    scene.row([(plant, 10, 990, scale), (plant, 1600, 1000, -scale)], dark=dark, blur=3, shadow=False)


def snowfield(scene, peak, foot, woods, heights=(610, 590, 620, 630, 600, 580)):
    land.mountains(
        scene,
        [(620, 250, 380), (1380, 190, 420), (180, 210, 400), (1000, 320, 300)],
        600,
        peak,
        foot,
        "#e8f2ff",
    )
    land.hills(scene, [470, 510, 550, 540, 500, 460], woods, foot, "fir")
    land.ground(scene, heights, "#ffffff", "#a8c0ec", "ripples")


def ashlands(seed):
    scene = Scene(seed, "#e0bcc4", "#b85c60")
    land.sky(scene, "#2c1840", "#8c3458", "#ff9c58")
    land.clouds(scene, [(220, 170, 620), (1380, 230, 560)], "#542850", "#c8585c", 3)
    return scene


def crags(scene):
    land.mountains(
        scene,
        [(140, 330, 260), (520, 420, 220), (1120, 410, 240), (1480, 310, 280)],
        640,
        "#54304f",
        "#d86c58",
    )


def deep(seed, lit):
    """The tinkerers' cavern, with its hearth burning or cold."""
    if lit:
        scene = Scene(seed, "#dcc8f0", "#b070c0")
        land.cavern(scene, ("#2c1458", "#6c38a0", "#e890b8"))
    else:
        scene = Scene(seed, "#5c58a8", "#2c2468")
        land.cavern(scene, ("#0c0a2c", "#1e1a54", "#3c3488"))
    land.ground(scene, [620, 640, 650, 645, 635, 610], "#9a78d0", "#44307c", "stones")
    scene.row(
        [
            ("magic_tree_small", 680, 650, 0.8),
            ("crystal_tree", 1130, 650, 0.9),
            ("green_crystal", 380, 650, 0.9),
            ("rocks", 1300, 645, 0.8),
        ],
        haze=0.35,
    )
    scene.row([("magic_tree", 150, 690, 1.6), ("purple_crystal", 1490, 700, 1.4)], haze=0.08)
    return scene
