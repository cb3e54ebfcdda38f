"""The crew's wordless calls, the beasts' cries, and the loops of what walks about by itself."""

from sound import synth
from sound.effect import FREQUENT, NOTICE, Effects
from sound.synth import (
    AH,
    EE,
    EH,
    OH,
    OO,
    chime,
    creak,
    drum,
    echo,
    flutter,
    knock,
    mix,
    noise,
    play,
    series,
    struck,
    swell,
    tone,
    voice,
    whoosh,
)

TARGETS = Effects()


def _footfall(pitch):
    return mix((0, 1, drum(pitch, 0.09)), (0, 0.5, struck(noise(0.07, pitch * 7))))


@TARGETS.sound(FREQUENT - 1)
def sound_worker_start_walk():
    """A bright "hup!"."""
    return mix(
        (0, 0.15, whoosh(0.06, 1400)),
        (0.03, 1, voice(0.13, [230, 300, 340], [AH, AH, OO], 0.9)),
        (0.17, 0.3, _footfall(190)),
    )


@TARGETS.sound(FREQUENT)
def sound_fireman_start_walk():
    """A stout "hey-ho", and his shield."""
    call = series(0.17, [voice(0.14, [170, 196, 185], [EH, EE]), voice(0.2, [150, 147, 125], [OH, OO])])
    return mix((0, 1, call), (0, 0.4, knock(420, 0.15, synth.STONE)))


@TARGETS.sound(FREQUENT)
def sound_druid_start_walk():
    """A thoughtful hum, and the charms on the staff."""
    return mix(
        (0, 1, voice(0.38, [147, 135, 147, 196], [OH, OO], 1.1)),
        (0.12, 0.25, series(0.07, [chime(1760), chime(2349)])),
    )


@TARGETS.sound(FREQUENT)
def sound_humorist_start_walk():
    """Taps on his drum and a slide whistle."""
    return mix(
        (0, 1, series(0.08, [drum(262, 0.12), drum(330, 0.12)])),
        (0.14, 0.5, swell(tone(0.25, [620, 760, 1320]), 0.6)),
    )


@TARGETS.sound(FREQUENT)
def sound_humorist():
    """A giggle."""
    return series(
        0.11,
        [voice(0.085, [pitch, pitch * 1.1, pitch * 0.9], [EH, EE], 0.85) for pitch in (470, 440, 400, 350)],
    )


@TARGETS.sound(NOTICE)
def sound_humanWarrior():
    """The cage swings open: "ya-hoo!"."""
    cheer = series(
        0.19, [voice(0.17, [170, 220, 210], [EE, AH, AH]), voice(0.4, [280, 350, 330, 250], [OH, OO])]
    )
    return mix((0, 0.5, creak(0.22, [50, 110], 480)), (0.2, 0.6, knock(280)), (0.26, 1, cheer))


@TARGETS.sound(NOTICE)
def sound_fireman_horn():
    return mix(
        (0, 1, play(synth.HORN, "C G4", 0.11, 0.8)), (0.11, 0.3, voice(0.45, [190, 196, 196, 194], [OH]))
    )


@TARGETS.sound(NOTICE)
def sound_enemy_appear():
    return mix(
        (0, 1, play(synth.PIZZICATO, "[A,,A,] [C,C] [_E,_E]3", 0.13, 0.8)),
        (0.26, 0.6, voice(0.5, [90, 120, 80], [OH, AH, OO], 1.2, 0.8)),
    )


@TARGETS.sound(FREQUENT)
def sound_enemy():
    """A beast's grumble at the horn."""
    return voice(0.55, [110, 175, 150, 95], [OO, AH, OH], 1.15, 0.7)


@TARGETS.sound(NOTICE)
def sound_pterodactel():
    return series(
        0.22,
        [
            voice(0.17, [520, 720, 600], [EH, AH], 0.7, 0.5),
            voice(0.42, [600, 820, 700, 450], [EH, AH, OH], 0.7, 0.6),
        ],
    )


@TARGETS.sound(FREQUENT)
def sound_archeopteryx():
    chirps = series(0.1, [swell(tone(0.07, [pitch, pitch * 1.5, pitch * 1.2])) for pitch in (1400, 1500)])
    return mix((0, 0.8, chirps), (0.22, 1, flutter(voice(0.28, [950, 1200, 800], [EE, EH], 0.7), 26)))


@TARGETS.sound(NOTICE)
def sound_dino_afr():
    """Frightened yelps."""
    return series(
        0.17, [voice(0.15, [pitch, pitch * 1.6, pitch * 1.3], [AH, EE], 1, 0.2) for pitch in (280, 330, 390)]
    )


@TARGETS.sound(NOTICE)
def sound_dino_win():
    """A big creature, content at last, stomps off."""
    sigh = voice(0.7, [130, 210, 196, 120], [OO, AH, OH, OO], 1.25, 0.2)
    return mix(
        (0, 1, sigh),
        (0.6, 0.7, series(0.18, [_footfall(95), _footfall(110)] * 2)),
        (0.6, 0.5, play(synth.MARIMBA, "C E G c2", 0.18, 1)),
    )


@TARGETS.sound(NOTICE)
def sound_dino_bos():
    roar = mix(
        (0, 1, voice(1.1, [65, 110, 100, 55], [OH, AH, AH, OO], 1.4, 1)),
        (0.05, 0.5, voice(0.95, [130, 190, 110], [OH, AH, OH], 1.1, 0.8)),
    )
    return echo(roar, 0.13, 0.25, 2)


@TARGETS.loop(3.2)
def loop_gremlin():
    """Tiptoes and a snigger."""
    snigger = series(0.09, [voice(0.07, [pitch, pitch * 0.85], [EH], 0.7, 0.4) for pitch in (560, 530, 490)])
    return mix((0, 0.8, series(0.2, [knock(pitch, 0.06) for pitch in (620, 740) * 8])), (1.25, 1, snigger))


@TARGETS.loop(3.6)
def loop_claw():
    """A quick, clicking trot and a throaty chirr."""
    trot = series(
        0.3, [mix((0, 1, _footfall(pitch)), (0.05, 0.4, synth.pebble(pitch * 9))) for pitch in (160, 185) * 6]
    )
    return mix((0, 0.8, trot), (1.9, 1, flutter(voice(0.5, [300, 430, 330], [OH, EH], 0.9, 0.3), 19)))


@TARGETS.loop(5)
def loop_beast():
    """Slow breaths with a rumble in them."""
    return mix(
        (0, 0.4, whoosh(0.9, [500, 900], 0.7)),
        (0.95, 1, swell(voice(1.2, [72, 80, 62], [OH, OO], 1.2, 0.9))),
        (2.6, 0.35, whoosh(0.8, [450, 850], 0.7)),
        (3.45, 0.8, swell(voice(1.1, [68, 74, 58], [OO, OH, OO], 1.2, 0.9))),
    )


@TARGETS.loop(3.2)
def loop_chest():
    """Wooden hops that shake the treasure."""
    hops = [
        mix(
            (0, 1, knock(pitch, 0.12)),
            (0.04, 0.2, knock(pitch * 10, 0.25, synth.GLASS)),
            (0.1, 0.15, knock(pitch * 12, 0.2, synth.GLASS)),
        )
        for pitch in (220, 247, 208, 262, 220, 233, 196, 247)
    ]
    return series(0.4, hops)
