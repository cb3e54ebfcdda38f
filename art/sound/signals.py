"""Buttons, rewards and boosts. Pitched ones keep near C major's five-note scale, so that they agree when they overlap."""

from sound import synth
from sound.effect import FANFARE, FREQUENT, NOTICE, Effects
from sound.synth import (
    bubble,
    chime,
    crackle,
    drum,
    knock,
    mix,
    noise,
    play,
    scatter,
    series,
    struck,
    swell,
    tone,
    whoosh,
)

TARGETS = Effects()


@TARGETS.sound(FREQUENT)
def sound_btn_click():
    return mix((0, 1, knock(660, 0.09, grit=0.2)), (0.025, 0.5, knock(990, 0.08, grit=0.1)))


@TARGETS.sound(NOTICE)
def sound_no_enough_resources():
    """A polite "uh-uh"."""
    return mix(
        (0, 1, play(synth.BASSOON, ".G,2 _E,2", 0.08, 0.45)),
        (0, 0.5, play(synth.MARIMBA, "G,2 _E,2", 0.08, 0.45)),
    )


@TARGETS.sound(FREQUENT)
def sound_resources_picked():
    return mix((0, 0.6, bubble(380)), (0.03, 1, play(synth.KALIMBA, "g c'3", 0.06, 0.4)))


@TARGETS.sound(FREQUENT)
def sound_tutorial_appear():
    return mix((0, 0.4, whoosh(0.2, [600, 2200], 0.7)), (0.1, 1, play(synth.HARP, "G c e3", 0.05, 0.5)))


@TARGETS.sound(FREQUENT)
def sound_tutorial_disappear():
    return mix((0, 0.5, whoosh(0.22, [2000, 500], 0.25)), (0, 1, play(synth.HARP, "d G3", 0.06, 0.35)))


@TARGETS.sound(FREQUENT)
def sound_clocking():
    return series(0.24, [knock(pitch, 0.12) for pitch in (1047, 784) * 3])


@TARGETS.sound(FANFARE)
def sound_task_completed():
    return mix(
        (0, 1, play(synth.MARIMBA, "c g a [eg]4", 0.09, 0.9)),
        (0.27, 0.5, play(synth.CELESTA, "[gc']6", 0.1, 0.9)),
    )


@TARGETS.sound(FANFARE)
def sound_mission_completed():
    """The ember theme's opening, brought home."""
    return mix(
        (0, 1, play(synth.PAN_FLUTE, "c2 g3 a g2 a2 b2 c'8", 0.12, 3.2)),
        (0, 0.7, play(synth.HORN, "[CE]8 [CF]2 [DG]2 [EG]8", 0.12, 3.2)),
        (0, 0.7, play(synth.MARIMBA, "C,G,CE GECG, F,A,G,B, [C,C]EGc egc'2", 0.12, 3.2)),
        *(
            (beat * 0.12, 0.5, drum(pitch))
            for beat, pitch in ((0, 98), (8, 131), (10, 147), (11, 147), (12, 98))
        ),
    )


@TARGETS.sound(FANFARE)
def sound_achievement_earn():
    return mix(
        (0, 0.8, play(synth.HARP, "CEGceg c'6", 0.05, 1.2)),
        (0.25, 1, play(synth.HORN, "[EG]2 [EG] [Gc]7", 0.09, 1.5)),
        (0.52, 0.5, play(synth.GLOCKENSPIEL, "c' g c'6", 0.09, 1.2)),
    )


@TARGETS.sound(NOTICE)
def sound_firework():
    return mix(
        (0, 0.12, swell(tone(0.45, [800, 1500, 1900]))),
        (0, 0.2, whoosh(0.45, [900, 3000])),
        (0.45, 0.9, drum(80, 0.4)),
        (0.45, 1, struck(noise(0.6, [900, 300], 1.5))),
        (0.6, 0.5, scatter(0.8, 34, (2000, 5000), crackle, 1)),
    )


@TARGETS.sound(NOTICE)
def sound_bonus_ready():
    return play(synth.VIBRAPHONE, "g d'6", 0.11, 0.8)


@TARGETS.sound(NOTICE)
def sound_bonus_speed():
    return mix(
        (0, 0.8, whoosh(0.6, [300, 900, 3500], 0.65)),
        (0, 1, play(synth.XYLOPHONE, "CDEGAcdeg c'3", 0.04, 0.8)),
    )


@TARGETS.sound(NOTICE)
def sound_bonus_work():
    roll = series(0.075, [drum(pitch, 0.16) for pitch in (131, 131, 165, 196)])
    return mix(
        (0, 0.8, roll),
        (0.3, 1, play(synth.HORN, "[G,C] [CG]3", 0.1, 0.7)),
        (0.4, 0.4, knock(1047, 0.3, synth.STONE)),
    )


@TARGETS.sound(NOTICE)
def sound_bonus_freeze():
    return mix(
        (0, 1, play(synth.CELESTA, "e'd'a g2 e3 d6", 0.06, 1.3)),
        (0, 0.3, whoosh(1.1, [5000, 2500, 1500], 0.15)),
        (0.1, 0.25, scatter(0.7, 14, (3000, 5500), crackle, 2)),
    )


@TARGETS.sound(NOTICE)
def sound_bonus_freeResource():
    tumble = scatter(0.45, 9, (300, 700), knock, 3)
    return mix((0, 0.6, tumble), (0, 1, play(synth.KALIMBA, "c e d g e a [gc']4", 0.06, 0.95)))


@TARGETS.sound(NOTICE)
def sound_bonus_freeUpgrade():
    return mix(
        (0, 1, play(synth.PIZZICATO, "[CE] [DG] [EA] [Gc]2", 0.11, 0.9)),
        (0.33, 0.4, series(0.08, [chime(1568), chime(2093)])),
    )
