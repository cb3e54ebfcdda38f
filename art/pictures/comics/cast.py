"""Who is in the story, what they wear, and the poses that they all know."""

from dataclasses import replace
from functools import partial
from math import pi

from kit.color import BLUE, BONE, GOLD, RED, TEAL, tone
from kit.shapes import box, corner, ellipse, leaf, patch, star, stroke
from pictures.comics import heads
from pictures.comics.puppet import Person, Pose, figure


def _zigzag(y, color):
    return stroke([corner(x, y + 4 * (-1) ** (x // 10)) for x in range(-110, 111, 10)], color, 3)


def _belt(color, buckle=GOLD):
    return stroke([(-80, -20), (0, -12), (80, -20)], color, 13) + patch(ellipse(10, -12, 9), buckle)


def _shawl(person, hem):
    svg = patch([(-8, -130), (26, -130), (36, 130), (-18, 130)], "#43285e", radius=0)
    for x, out in ((-20, -10), (38, 10)):
        svg += stroke([(x, -120), (x + out, 120)], "#0f5f78", 15)
        svg += stroke([corner(x + out * i / 24 + 4 * (-1) ** i, -120 + i * 10) for i in range(25)], GOLD, 2.6)
    return svg


def _spotted(person, hem):
    spots = ((-24, -52), (14, -62), (28, -38), (-6, -34), (-28, 6), (2, 14), (28, 8), (-30, -82))
    return "".join(
        patch(ellipse(x, y, 6, 4.5, 6, x), tone(person.cloth, -0.5), 0.8) for x, y in spots
    ) + _belt("#7c4426", BONE)


def _tunic(person, hem):
    bare = patch(
        [(-6, -140), (90, -140), (90, 74 - person.trunk), (6, 8 - person.trunk)], person.skin, radius=0
    )
    return bare + _zigzag(hem - 12, BONE) + _belt("#7c4426", BONE)


def _armour(person, hem):
    return (
        stroke([(-56, -130), (0, -70), (64, -26)], "#7c3a22", 17) + _zigzag(hem - 12, GOLD) + _belt("#5a2c1c")
    )


def _robe(person, hem):
    stars = "".join(patch(star(x, y, 7), GOLD, radius=0) for x, y in ((-26, -30), (28, -4), (-14, 20)))
    return (
        stars
        + stroke([(-110, hem - 16), (110, hem - 16)], tone(person.cloth, -0.4), 18)
        + _zigzag(hem - 16, GOLD)
    )


def _dress(person, hem):
    return _zigzag(hem - 12, BONE) + _zigzag(hem - 24, GOLD) + _belt(BONE, TEAL)


def _motley(person, hem):
    return patch(box(6, -140, 100, 240), GOLD, radius=0) + _belt(RED)


def _apron(person, hem):
    bib = patch([(-16, -56), (30, -56), (42, 40), (-28, 40)], "#c98a4a", radius=8)
    straps = stroke([(-12, -54), (-24, -80)], "#c98a4a", 7) + stroke([(26, -54), (32, -80)], "#c98a4a", 7)
    return (
        bib
        + straps
        + patch(box(-8, -24, 32, 24), "#8a5230", radius=5)
        + patch(star(8, -40, 9, 0.7, 7), GOLD, radius=0)
    )


def _flames(person, hem):
    return "".join(
        patch(leaf(x, 70, -pi / 2, length - abs(x) * 0.9, 44, 0.08), color)
        for length, color in ((170, "#ffb028"), (120, "#ffe070"))
        for x in range(-60, 61, 30)
    )


def _beads(canvas, away):
    for i in () if away else (-3, 3, -2, 2, -1, 1, 0):
        canvas.part(ellipse(4 + i * 8.5, 33 - i * i * 1.8, 5), (GOLD, RED, TEAL, GOLD)[abs(i)], line=0.9)


def _ruff(canvas, away, color=BONE):
    for x in (-34, 34, -24, 24, -12, 12, 0):
        canvas.part(
            leaf(x * 0.8, 2 - abs(x) * 0.1, pi / 2 - x * 0.028, 38, 23), color, line=1, cast=2, shade=0.7
        )


def _fur_and_beads(canvas, away):
    _ruff(canvas, away)
    _beads(canvas, away)


def _neckerchief(canvas, away):
    canvas.part([(-30, 0), (0, 8), (32, 0), (28, 20), corner(8, 44), (-24, 20)], TEAL, cast=2, line=1.3)


_ORLA = Person(
    heads.orla, "#f8b482", "#17929e", _shawl, _fur_and_beads, 88, 104, 48, 58, 104, 26, 66, 0.95, True
)
_PIM = Person(heads.pim, "#f8b482", "#f6b92e", _spotted, _neckerchief, 76, 76, 32, 33, 84, 20, 24, 0.86)
_WORKER = Person(heads.worker, "#f5a870", BLUE, _tunic)
_VILLAGER = Person(
    heads.villager,
    "#d98c58",
    "#e8558c",
    _dress,
    _beads,
    shoulders=37,
    waist=38,
    limb=22,
    hem=56,
    head_size=0.88,
)
_TINKERER = Person(
    heads.tinkerer,
    "#c3aef0",
    "#2a8f9c",
    _apron,
    None,
    50,
    72,
    36,
    46,
    78,
    21,
    20,
    0.84,
    hose=("#54407c",) * 2,
)

orla = partial(figure, _ORLA)
pim = partial(figure, _PIM)
worker = partial(figure, _WORKER)
woodcutter = partial(
    figure,
    replace(
        _WORKER,
        head=partial(heads.worker, hair="#3a2024", bearded=True),
        skin="#c98050",
        waist=56,
        shoulders=50,
        limb=30,
    ),
)
villager = partial(figure, _VILLAGER)
baker = partial(
    figure,
    replace(
        _VILLAGER,
        head=partial(heads.villager, hair="#e0a030", bloom="#ffffff"),
        skin="#fbc096",
        cloth="#58b04a",
        waist=50,
        leg=96,
    ),
)
warden = partial(figure, Person(heads.warden, "#e8955c", RED, _armour, None, 122, 146, 70, 62, 140, 38, 38))
shaman = partial(
    figure,
    Person(heads.shaman, "#f5b080", heads.HOOD, _robe, None, 108, 116, 42, 46, 112, 25, 86, 0.88, True),
)
jester = partial(
    figure,
    Person(
        heads.jester,
        "#f8b482",
        heads.MOTLEY,
        _motley,
        partial(_ruff, color=RED),
        122,
        98,
        36,
        35,
        116,
        21,
        26,
        0.86,
        True,
        (GOLD, heads.MOTLEY),
    ),
)
mother_fire = partial(
    figure,
    Person(
        heads.mother_fire,
        "#ffc458",
        "#ff7c1c",
        _flames,
        _beads,
        110,
        112,
        52,
        66,
        124,
        27,
        100,
        0.92,
        True,
    ),
)
tinkerer = partial(figure, _TINKERER)
apprentice = partial(
    figure,
    replace(
        _TINKERER, head=partial(heads.tinkerer, cap="#d8487c"), skin="#a9c4f4", cloth="#e8a02c", waist=38
    ),
)
elder = partial(
    figure,
    replace(_TINKERER, head=partial(heads.tinkerer, cap="#4a56b8", bearded=True), cloth="#b8443c", waist=54),
)

_STRIDE = ((0.44, -0.03, -0.3), (-0.4, -0.08, 0.5))
_SEATED = ((0.86, 0.1, -0.7), (1.12, -0.02, -0.8))

STAND = Pose()
AKIMBO = Pose((-0.12, 0.62, "fist"), (0.14, 0.62, "fist"), ((-0.36, 0, 0), (0.36, 0, 0)), 0.97)
WALK = Pose((-0.55, 0.72, "loose"), (0.62, 0.55, "fist"), _STRIDE, 0.93, 0.06)
RUN = Pose(
    (-0.75, 0.3, "fist"), (0.72, -0.1, "fist"), ((0.62, -0.14, -0.4), (-0.72, -0.42, 1.3)), 0.95, 0.22, -0.15
)
TRUDGE = Pose((0.2, 0.6, "fist"), (0.45, 0.45, "fist"), ((-0.62, -0.04, 0.5), (0.42, 0, 0)), 0.84, 0.3, -0.12)
WAVE = Pose(far=(0.72, -0.62, "open"), lean=-0.04, nod=-0.06)
POINT = Pose((-0.12, 0.62, "fist"), (0.94, -0.32, "point"), ((-0.34, 0, 0), (0.4, 0, 0)), 0.97, 0.03, -0.08)
CHEER = Pose((-0.78, -0.6, "open"), (0.78, -0.6, "open"), ((-0.36, 0, 0), (0.36, 0, 0)), 0.97, -0.04, -0.1)
LEAP = replace(CHEER, feet=((-0.6, -0.62, 1.0), (0.5, -0.66, 0.2)), hip=1.35)
DANCE = Pose(
    (-0.85, 0.1, "open"), (0.7, -0.68, "open"), ((-0.12, 0, 0), (0.72, -0.42, -0.5)), 0.97, -0.14, -0.05
)
SHRUG = Pose((-0.75, 0.25, "open"), (0.75, 0.25, "open"), nod=0.12)
STAFF = Pose(far=(0.62, 0.25, "fist"))
SIT = Pose((0.3, 0.72, "loose"), (0.3, 0.78, "loose"), _SEATED, 0.24, -0.04)
WARM = replace(SIT, near=(0.92, 0.3, "open"), far=(0.72, 0.1, "open"), lean=0.08)
BEHIND = Pose(away=True)
