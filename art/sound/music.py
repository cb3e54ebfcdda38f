"""Mixes each score in tunes/ into Music/<its name>.ogg."""

from functools import partial
from pathlib import Path

import numpy as np
from scipy import ndimage

from pipeline.target import Target
from sound import studio

TUNES = sorted((Path(__file__).parent / "tunes").glob("*.abc"))

_LOUDNESS = -24
# A score's tracks in the order abc2midi writes them: decibels below the melody, and place from left to right.
_DESK = {
    "melody": (0, 0.05),
    "chords": (5.5, -0.4),
    "drums": (10, 0.15),
    "second voice": (7, 0.4),
    "bass": (5, 0),
}


def _evened(stem):
    """Rides the fader slowly, so that a melody keeps its place when it passes to another instrument."""
    curve = studio.loudness_curve(stem, 4)
    correction = (0.8 * (studio.loudness(stem) - curve)).clip(-6, 6)
    return stem * studio.gain(ndimage.uniform_filter1d(correction, studio.samples(1)))[:, None]


def _mix(score):
    stems = [studio.perform(track) for track in studio.split_tracks(studio.to_midi(score.read_text()))]
    mix = np.zeros((max(map(len, stems)), 2))
    for stem, (role, (below, place)) in zip(stems, _DESK.items(), strict=True):
        stem = _evened(stem) if role == "melody" else stem
        stem = stem * [1 - place, 1 + place]
        mix[: len(stem)] += stem * studio.gain(_LOUDNESS - below - studio.loudness(stem))
    return studio.faded(studio.trimmed(studio.filtered(mix, "highpass", 35), -42), 0.005, 0.6)


def _make(score, path):
    mix = _mix(score)
    studio.save(mix * studio.gain(_LOUDNESS - studio.loudness(mix)), path, quality=2.5)


def _target(score):
    path = f"Music/{score.stem}.ogg"
    return Target(f"Music/{score.stem}", [path], partial(_make, score, path), [score])


TARGETS = [_target(score) for score in TUNES]
