"""Tools, buildings and the things of the map."""

from sound import synth
from sound.effect import FREQUENT, NOTICE, Effects
from sound.synth import (
    bubble,
    chime,
    crackle,
    creak,
    drum,
    echo,
    flutter,
    knock,
    mix,
    noise,
    pebble,
    play,
    scatter,
    series,
    splash,
    struck,
    swell,
    tone,
    whoosh,
)

TARGETS = Effects()


@TARGETS.sound(FREQUENT - 2)
def sound_worker_build():
    """A mallet on a peg, and its bounce."""
    return mix((0, 1, knock(340, 0.16)), (0, 0.5, drum(150, 0.1)), (0.09, 0.25, knock(370, 0.08)))


@TARGETS.sound(FREQUENT - 2)
def sound_worker_cut():
    return mix(
        (0, 1, knock(215, 0.13)),
        (0, 0.9, struck(noise(0.12, [2200, 900], 1))),
        (0.04, 0.3, scatter(0.12, 5, (1500, 3000), crackle, 4)),
    )


@TARGETS.sound(FREQUENT - 2)
def sound_worker_mine():
    return mix(
        (0, 1, knock(1250, 0.17, synth.STONE, 0.7)),
        (0, 0.5, drum(170, 0.08)),
        (0.07, 0.25, scatter(0.16, 4, (900, 1900), pebble, 5)),
    )


@TARGETS.sound(FREQUENT - 2)
def sound_farming_resources():
    """Leaves parted, and something plucked."""
    return mix((0, 0.7, flutter(whoosh(0.26, [1800, 3200]), 31, 0.6)), (0.18, 1, bubble(430)))


@TARGETS.sound(FREQUENT)
def sound_building():
    """A saw, then planks laid down."""
    strokes = [flutter(whoosh(0.17, centre), 75) for centre in ([900, 1500], [1300, 800], [950, 1600])]
    return mix((0, 0.7, series(0.17, strokes)), (0.55, 1, series(0.11, [knock(262, 0.14), knock(330, 0.16)])))


@TARGETS.sound(FREQUENT)
def sound_produce_food():
    return series(0.075, [bubble(pitch) for pitch in (330, 392, 523)])


@TARGETS.sound(FREQUENT)
def sound_produce_wood():
    return series(0.07, [knock(pitch, 0.2, grit=0.2) for pitch in (392, 294, 440)])


@TARGETS.sound(FREQUENT)
def sound_produce_stone():
    blocks = series(0.11, [knock(pitch, 0.11, synth.STONE, 1) for pitch in (520, 690)])
    return mix((0, 1, blocks), (0, 0.4, whoosh(0.25, 450, 0.2)))


@TARGETS.sound(FREQUENT)
def sound_produce_crystal():
    return series(0.06, [chime(pitch) for pitch in (1319, 1760, 2093)])


@TARGETS.sound(FREQUENT)
def sound_well():
    return mix(
        (0, 0.6, creak(0.3, [45, 90], 620)),
        (0.3, 0.6, creak(0.25, [80, 50], 540)),
        (0.6, 1, echo(bubble(240), 0.09)),
        (0.62, 0.5, splash(0.45, 6)),
    )


@TARGETS.sound(FREQUENT)
def sound_fireman_water():
    return mix((0, 0.5, whoosh(0.18, [400, 1300], 0.8)), (0.12, 1, splash(0.4, 7)))


@TARGETS.sound(FREQUENT)
def sound_fight_fire():
    """Water on embers."""
    steam = swell(noise(0.9, [2500, 4500, 3800], 0.7), 0.2)
    return mix(
        (0, 0.8, splash(0.25, 8)), (0.1, 0.8, steam), (0.1, 0.6, scatter(0.7, 11, (900, 2500), crackle, 9))
    )


@TARGETS.sound(NOTICE)
def sound_swimpool():
    return mix(
        (0, 1, struck(tone(0.25, [130, 260, 380]))),
        (0.04, 1, splash(0.8, 10)),
        (0.6, 0.5, scatter(0.5, 7, (250, 600), bubble, 11)),
    )


@TARGETS.sound(FREQUENT)
def sound_portal():
    whirl = flutter(tone(0.6, [262, 392, 1047]) + 0.5 * tone(0.6, [394, 590, 1570]), [9, 24], 0.7)
    return echo(mix((0, 1, swell(whirl, 0.6)), (0, 0.6, whoosh(0.6, [400, 2400], 0.6))), 0.11)


@TARGETS.sound(NOTICE)
def sound_altar():
    return mix((0, 1, play(synth.CHOIR, "[CGe]8", 0.1, 1.4)), (0, 0.7, play(synth.BELLS, "c8", 0.1, 1.4)))


@TARGETS.sound(NOTICE)
def sound_druid_cast():
    return mix(
        (0, 0.4, flutter(whoosh(0.5, [900, 4000]), 16)),
        (0.05, 1, echo(play(synth.HARP, "Adega d'3", 0.04, 0.6), 0.14)),
    )


@TARGETS.sound(NOTICE)
def sound_fern_opened():
    return mix(
        (0, 0.5, flutter(whoosh(0.5, [1500, 3500]), 23)),
        (0.15, 1, play(synth.CELESTA, "G d g [ad']5", 0.11, 1.2)),
    )


@TARGETS.sound(NOTICE)
def sound_repeater():
    """The echo horn."""
    return echo(play(synth.OCARINA, "G d2", 0.09, 0.36), 0.36, 0.45)


@TARGETS.sound(NOTICE)
def sound_catapult01():
    """The arm strains, lets go, and the boulder flies."""
    twang = struck(flutter(tone(0.4, [150, 110]) + 0.5 * tone(0.4, [300, 220]), 22))
    return mix(
        (0, 0.5, creak(0.3, [25, 80], 380)),
        (0.3, 1, knock(170, 0.2)),
        (0.3, 0.6, twang),
        (0.33, 0.6, whoosh(0.6, [500, 1500, 700], 0.3)),
    )


@TARGETS.sound(NOTICE)
def sound_catapult02():
    """The boulder lands."""
    return mix(
        (0, 1, drum(75, 0.5)),
        (0, 1, struck(noise(0.6, [700, 200], 1.3))),
        (0.05, 0.5, scatter(0.5, 8, (180, 450), knock, 12)),
        (0.12, 0.35, scatter(0.7, 14, (500, 1500), pebble, 13)),
    )


@TARGETS.sound(NOTICE)
def sound_chest_click():
    return mix((0, 1, knock(196, 0.18)), (0.03, 0.35, scatter(0.13, 4, (1900, 2900), chime, 14)))


@TARGETS.sound(NOTICE)
def sound_chest_die():
    """The lid bursts and the treasure spills."""
    return mix(
        (0, 1, scatter(0.2, 6, (160, 420), knock, 15)),
        (0, 0.7, struck(noise(0.2, 1200, 1.2))),
        (0.12, 0.5, scatter(0.6, 14, (1600, 3400), chime, 16)),
        (0.15, 0.7, play(synth.MARIMBA, "e g c'3", 0.08, 0.7)),
    )
