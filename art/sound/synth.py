"""The bricks of the sound effects. Each returns a mono sound whose peak is 1, so that mixing is by gain alone.

A `path` is a number, or a list of numbers that is glided through evenly over the sound's length.
"""

import numpy as np
from scipy import signal
from scipy.interpolate import PchipInterpolator

from sound import studio
from sound.studio import RATE, samples

# General MIDI programs, counted from 0.
CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE, BELLS = 8, 9, 11, 12, 13, 14
PIZZICATO, HARP, CHOIR, HORN, BASSOON, PAN_FLUTE, OCARINA, KALIMBA = 45, 46, 52, 60, 70, 75, 79, 108

# The partials of struck things: ratio to the pitch, strength.
WOOD = ((1, 1), (2.3, 0.5), (3.9, 0.25), (6.1, 0.1))
STONE = ((1, 1), (1.47, 0.8), (2.09, 0.6), (2.83, 0.4), (3.6, 0.2))
GLASS = ((1, 1), (2.76, 0.3), (5.4, 0.08))

# The first two formants of vowels, in hertz.
OO, OH, AH, EH, EE = (330, 800), (500, 900), (780, 1250), (560, 1900), (320, 2400)


def _unit(sound):
    return sound / np.abs(sound).max()


def _times(seconds):
    return np.arange(samples(seconds)) / RATE


def _glide(path, count):
    if np.isscalar(path):
        return np.full(count, float(path))
    return PchipInterpolator(np.linspace(0, 1, len(path)), path)(np.linspace(0, 1, count))


def _phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def _white(count, seed):
    return np.random.default_rng(int(seed)).standard_normal(count)


def swell(sound, peak=0.3):
    """Rises until `peak` (a share of the length) and dies away."""
    rise_and_fall = np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, 1, 0])
    return _unit(sound * np.sin(rise_and_fall * np.pi / 2) ** 2)


def struck(sound):
    """Starts at once and decays over its whole length."""
    return _unit(studio.faded(sound * np.exp(-np.linspace(0, 5.5, len(sound))), 0.0012, 0.008))


def flutter(sound, rate, depth=0.8):
    return sound * (1 - depth * np.sin(_phase(_glide(rate, len(sound))) / 2) ** 2)


def mix(*layers):
    """Layers of (start in seconds, gain, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        total[samples(start) :][: len(sound)] += gain * sound
    return _unit(total)


def series(step, sounds):
    """One sound every `step` seconds."""
    return mix(*((index * step, 1, sound) for index, sound in enumerate(sounds)))


def scatter(seconds, count, pitches, make, seed):
    """`count` sounds of `make(pitch)` at random moments and pitches, the later ones softer."""
    rng = np.random.default_rng(seed)
    moments = (np.arange(count) + rng.uniform(0, 0.9, count)) / count
    return mix(
        *((at * seconds, rng.uniform(0.5, 1) * (1 - 0.7 * at), make(rng.uniform(*pitches))) for at in moments)
    )


def echo(sound, delay, feedback=0.4, repeats=3):
    layers = [(0, 1, sound)]
    for index in range(1, repeats + 1):
        sound = studio.filtered(sound, "lowpass", 3000)
        layers.append((index * delay, feedback**index, sound))
    return mix(*layers)


def tone(seconds, pitch):
    return np.sin(_phase(_glide(pitch, samples(seconds))))


def noise(seconds, centre, octaves=0.6):
    """A band of noise around the path `centre`."""
    count = samples(seconds)
    hertz, _, spectrum = signal.stft(_white(count + 512, np.sum(centre) + count), RATE, nperseg=512)
    distance = np.log2(hertz.clip(1)[:, None] / _glide(centre, spectrum.shape[1]))
    return _unit(signal.istft(spectrum * np.exp(-((distance / octaves) ** 2)), RATE)[1][:count])


def whoosh(seconds, centre, peak=0.4):
    return swell(noise(seconds, centre), peak)


def knock(pitch, seconds=0.1, material=WOOD, grit=0.4):
    """Something struck: ringing partials, and `grit` for the noise of the blow."""
    time = _times(seconds)
    ring = sum(
        strength * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-2 * (ratio - 1) * time / seconds)
        for ratio, strength in material
        if pitch * ratio < 12000
    )
    return mix((0, 1, struck(ring)), (0, grit, struck(noise(0.025, min(pitch * 3, 4000), 1))))


def pebble(pitch):
    return knock(pitch, 0.05, STONE, 0.9)


def chime(pitch):
    return knock(pitch, 0.45, GLASS, 0.02)


def drum(pitch, seconds=0.25):
    skin = struck(tone(seconds, [pitch * 1.4, pitch, pitch * 0.95, pitch * 0.9, pitch * 0.9]))
    return mix((0, 1, skin), (0, 0.45, knock(pitch * 2.3, seconds / 3)))


def bubble(pitch):
    return struck(tone(0.03 + 35 / pitch, [pitch, pitch * 1.5, pitch * 2.2]))


def crackle(pitch):
    return struck(noise(0.02, pitch, 0.9))


def splash(seconds, seed):
    spray = swell(noise(seconds * 0.8, [1200, 2600, 1800, 3000], 1), 0.08)
    return mix((0, 0.8, spray), (0.03, 1, scatter(seconds, int(seconds * 40), (350, 1300), bubble, seed)))


def creak(seconds, rate, pitch):
    """Wood or rope under strain: a run of tiny knocks, `rate` to the second."""
    slips = np.diff(np.floor(_phase(_glide(rate, samples(seconds))) / (2 * np.pi)), prepend=0)
    return swell(signal.fftconvolve(slips, knock(pitch, 0.02)), 0.5)


def voice(seconds, pitch, vowels, size=1.0, rough=0.0):
    """A throat gliding through `vowels`. A larger `size` lowers its formants; `rough` makes it growl."""
    count = samples(seconds)
    wobble = _unit(studio.filtered(_white(count, count), "lowpass", 45))
    hertz = _glide(pitch, count) * (1 + (0.015 + 0.14 * rough) * wobble)
    phase = _phase(hertz)
    formants = [_glide(list(path) * (1 + (len(path) == 1)), count) / size for path in zip(*vowels)]
    sound = np.zeros(count)
    for harmonic in range(1, int(5500 / hertz.max())):
        resonance = sum(1 / (1 + ((harmonic * hertz - peak) / (70 + 0.1 * peak)) ** 2) for peak in formants)
        sound += (resonance + 0.04) / harmonic**0.7 * np.sin(harmonic * phase)
    sound = _unit(sound) + (0.04 + 0.4 * rough) * noise(seconds, list(formants[1][[0, -1]]))
    return _unit(studio.faded(flutter(sound, 29, 0.8 * rough), seconds * 0.15, seconds * 0.45))


def play(program, notes, step, seconds):
    """ABC `notes` in C on an instrument, `step` seconds to a plain note, faded out by `seconds`."""
    header = f"X:1\nM:none\nL:1/8\nQ:1/8={round(60 / step)}\nK:C\n"
    score = f"{header}%%MIDI program {program}\n%%MIDI nobeataccents\n{notes}\n"
    sound = studio.trimmed(studio.perform(studio.to_midi(score)).mean(1))
    return _unit(studio.faded(sound[: samples(seconds)], 0.001, seconds / 3))
