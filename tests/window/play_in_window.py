#!/usr/bin/env python3
"""Plays the real program in a real window, on a display of its own: tests/window/play_in_window.py build/release

The playtester says where to click. The clicks are real mouse events, and the game's log and the pixels on the
screen tell what came of them.
"""

import itertools
import json
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else "build/release").resolve()
WIDTH, HEIGHT = 1280, 800
PIXELS_PER_UNIT = HEIGHT / 1536

# A real machine may drop frames, so every wait of the playtester's is stretched.
SLOWDOWN = 1.25
SETTLE_SECONDS = 2


class Display:
    """A virtual X server whose screen can be read from a file."""

    def __init__(self, folder):
        self.screen_file = Path(folder) / "Xvfb_screen0"
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder]
        self.server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        display = ":" + self.server.stdout.readline().strip()
        self.environment = {**os.environ, "DISPLAY": display, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}

    def close(self):
        self.server.terminate()
        self.server.communicate()

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", x, y, "click", "1"], env=self.environment, check=True)

    def count_gold(self, left, top, width, height):
        screen = self.screen_file.read_bytes()
        header = struct.unpack(">25I", screen[:100])
        start, stride = header[0] + 12 * header[19], header[12]
        places = itertools.product(range(top, top + height), range(left, left + width))
        pixels = (screen[start + y * stride + 4 * x :][:3] for y, x in places)
        return sum(red > 240 and 170 < green < 235 and blue < 90 for blue, green, red in pixels)


class Game:
    def __init__(self, display, folder):
        self.log = Path(folder) / "game.log"
        self.scenes_seen = 0
        command = [BUILD / "hearthward", "--verbose", "--save-dir", Path(folder) / "save"]
        with self.log.open("w") as log:
            self.process = subprocess.Popen(command, env=display.environment, stdout=log, stderr=log, cwd="/")

    def await_scene(self, name, patience=60):
        """Waits for the next time that the scene begins."""
        deadline = time.monotonic() + patience
        while time.monotonic() < deadline and self.process.poll() is None:
            scenes = [line.split()[-2] for line in self.log.read_text().splitlines() if line.endswith(" begins")]
            if name in scenes[self.scenes_seen :]:
                self.scenes_seen = scenes.index(name, self.scenes_seen) + 1
                return
            time.sleep(0.05)
        raise AssertionError(f"The scene {name} never came. The log:\n{self.log.read_text()[-3000:]}")

    def stop(self, how=signal.SIGKILL):
        self.process.send_signal(how)
        return self.process.wait(timeout=20)


def planned_presses():
    """For each scene on the way through level 1: its name, and the time and place of each press in it."""
    command = [BUILD / "playtest", "--campaign", "--until", "1", "--presses"]
    lines = subprocess.run(command, capture_output=True, text=True, check=True).stdout.splitlines()
    presses = [line.split()[1:] for line in lines if line.startswith("press ")]
    for scene, group in itertools.groupby(presses, key=lambda press: press[0]):
        yield scene, [(float(seconds), x, y) for _, seconds, x, y in group]


class InAWindow(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.display = Display(self.folder)
        self.addCleanup(self.display.close)

    def start(self):
        game = Game(self.display, self.folder)
        self.addCleanup(game.stop)
        return game

    def replay(self, game, scene, presses):
        game.await_scene(scene)
        time.sleep(SETTLE_SECONDS)
        last = presses[0][0]
        for seconds, x, y in presses:
            time.sleep((seconds - last) * SLOWDOWN)
            self.display.click(x, y)
            last = seconds

    def stars_of_level_one(self, game):
        """How many pixels under the first spot of the map are a star's gold."""
        game.await_scene("MetaMap")
        time.sleep(SETTLE_SECONDS)
        spot = json.loads((BUILD / "assets/Maps/map_1.json").read_text())["spots"][0]
        x, y = WIDTH / 2 + spot["x"] * PIXELS_PER_UNIT, HEIGHT / 2 - spot["y"] * PIXELS_PER_UNIT
        return self.display.count_gold(int(x) - 18, int(y) + 12, 36, 16)

    def test_a_new_player_wins_level_one_and_keeps_the_stars(self):
        menu, comic, first_map, level = planned_presses()
        game = self.start()
        self.replay(game, *menu)
        self.replay(game, *comic)
        before = self.stars_of_level_one(game)
        self.display.click(*first_map[1][0][1:])
        self.replay(game, *level)
        after = self.stars_of_level_one(game)
        self.assertGreater(after, before + 30)
        self.assertEqual(game.stop(signal.SIGTERM), 0)
        self.assertNotIn("[error]", game.log.read_text())

        game = self.start()
        self.replay(game, *menu)
        self.assertAlmostEqual(self.stars_of_level_one(game), after, delta=10)
        self.assertEqual(game.stop(signal.SIGTERM), 0)

    def test_what_is_missing_is_said_in_one_line(self):
        blind = {name: value for name, value in os.environ.items() if "DISPLAY" not in name and "SDL" not in name}
        blind["XDG_RUNTIME_DIR"] = self.folder
        for arguments, environment, word in (
            ([], blind, "display"),
            (["--data-dir", self.folder], self.display.environment, "data"),
        ):
            command = [BUILD / "hearthward", "--save-dir", self.folder, *arguments]
            run = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=20)
            self.assertEqual(run.returncode, 1)
            self.assertRegex(run.stderr, rf"\Ahearthward: .*{word}.*\n\Z")


if __name__ == "__main__":
    unittest.main()
