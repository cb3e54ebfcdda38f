"""Plays ABC on the soundfont, measures loudness and writes Ogg files. Sounds are arrays with time first."""

import struct
import subprocess
from pathlib import Path
from tempfile import TemporaryDirectory

import numpy as np
from scipy import ndimage, signal

from pipeline import ASSETS

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"

_CEILING_DB = -3
_SYNTH = (
    f"fluidsynth -niq -r {RATE} -g 0.5 -C 0 -T raw -O float -o synth.dynamic-sample-loading=1 "
    "-o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.7"
).split()


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def to_midi(abc):
    """The score as a MIDI file. Any complaint, such as a bar that does not add up, is an error."""
    with TemporaryDirectory() as folder:
        score, midi = Path(folder, "score.abc"), Path(folder, "score.mid")
        score.write_text(abc)
        log = subprocess.check_output(["abc2midi", score, "-o", midi], text=True)
        if "Error" in log or "Warning" in log:
            raise ValueError(log)
        return midi.read_bytes()


def split_tracks(midi):
    """A MIDI file for each track after the first, which holds the tempo and goes into all of them."""
    tracks, start = [], 14
    while start < len(midi):
        end = start + 8 + struct.unpack_from(">I", midi, start + 4)[0]
        tracks.append(midi[start:end])
        start = end
    header = midi[:10] + struct.pack(">H", 2) + midi[12:14]
    return [header + tracks[0] + track for track in tracks[1:]]


def perform(midi):
    """The MIDI file in stereo."""
    with TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(midi)
        subprocess.run([*_SYNTH, "-F", take, SOUNDFONT, score], check=True, capture_output=True)
        return np.fromfile(take, "f4").reshape(-1, 2).astype(float)


def filtered(sound, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def loudness_curve(sound, window):
    """Loudness around each sample in about LUFS, as heard on two speakers, over `window` seconds."""
    weighted = signal.lfilter([1.5308, -2.6510, 1.1691], [1, -1.6637, 0.7126], sound, axis=0)
    power = 2 * (filtered(weighted, "highpass", 50) ** 2).reshape(len(sound), -1).mean(1)
    return 10 * np.log10(ndimage.uniform_filter1d(power, samples(window), mode="constant").clip(1e-12)) - 0.69


def loudness(sound):
    """The loudness of a long sound, its pauses left out."""
    curve = loudness_curve(sound, 0.4)[::1000]
    return 10 * np.log10(np.mean(10 ** (curve[curve > curve.max() - 20] / 10)))


def trimmed(sound, floor_db=-48):
    """Without the silence before it and the inaudible end of its tail."""
    level = np.abs(sound).reshape(len(sound), -1).max(1)
    audible = np.flatnonzero(level > level.max() * gain(floor_db))
    return sound[audible[0] : audible[-1]]


def faded(sound, rise, fall):
    index = np.arange(len(sound))
    ramp = np.minimum(index / samples(rise), index[::-1] / samples(fall)).clip(0, 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def save(sound, path, quality):
    """Writes an Ogg file below assets/, turned down if its peak is over the ceiling."""
    sound = sound.reshape(len(sound), -1) * min(1, gain(_CEILING_DB) / np.abs(sound).max())
    padded = np.pad(sound, ((samples(0.004), samples(0.02)), (0, 0)))  # Room for the codec's ringing.
    file = ASSETS / path
    file.parent.mkdir(parents=True, exist_ok=True)
    command = f"oggenc -Q -r -B 16 -C {sound.shape[1]} -R {RATE} -q {quality} --serial 1".split()
    subprocess.run(
        [*command, "-o", file, "-"], input=np.rint(padded * 32767).astype("<i2").tobytes(), check=True
    )
