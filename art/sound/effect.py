"""Masters a recipe into Sounds/<its name>.ogg."""

import numpy as np

from pipeline.target import Target
from sound import studio

# Loudness of the loudest fifth of a second, in LUFS. The music averages -24.
BACKGROUND = -26  # Loops.
FREQUENT = -20  # Heard every few seconds.
NOTICE = -18  # Tells the player something.
FANFARE = -15


def _target(name, make):
    path = f"Sounds/{name}.ogg"
    return Target(f"Sounds/{name}", [path], lambda: studio.save(make(), path, quality=4))


def _mastered(sound, level):
    sound = studio.filtered(studio.filtered(sound, "highpass", 60), "lowpass", 9000)
    sound = studio.faded(studio.trimmed(sound), 0.001, 0.015)
    return sound * studio.gain(level - studio.loudness_curve(sound, 0.2).max())


class Effects(list):
    """A list of targets whose decorators turn a function into the sound of the same name."""

    def sound(self, level):
        def add(recipe):
            self.append(_target(recipe.__name__, lambda: _mastered(recipe(), level)))

        return add

    def loop(self, seconds):
        """The recipe must end within `seconds`: the seam falls in the pause that fills the rest."""

        def add(recipe):
            def make():
                sound = _mastered(recipe(), BACKGROUND)
                return np.pad(sound, (0, studio.samples(seconds) - len(sound)))

            self.append(_target(recipe.__name__, make))

        return add
