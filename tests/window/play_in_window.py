#!/usr/bin/env python3
"""Plays the real program in a real window, on a display of its own: tests/window/play_in_window.py build/release

The playtester says where to click. The clicks are real mouse events, and the game's log and the pixels on the
screen tell what came of them.
"""

import itertools
import json
import os
import re
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from dataclasses import dataclass, field
from pathlib import Path

BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else "build/release").resolve()
WIDTH, HEIGHT = 1280, 800
PIXELS_PER_UNIT = HEIGHT / 1536

SETTLE_SECONDS = 3
RETRY_SECONDS = 2
PATIENCE_SECONDS = 90

# What the verbose log says when a click has been taken.
ECHO = re.compile(r"\[debug\] ((?:Click on|Order) .*)")


@dataclass
class Press:
    scene: str
    seconds: float
    place: list
    echoes: list = field(default_factory=list)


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
        return sum(red > 200 and 155 < green < 230 and blue < 100 for blue, green, red in pixels)


class Game:
    def __init__(self, display, folder):
        self.log = Path(folder) / "game.log"
        self.scenes_seen = 0
        command = [BUILD / "hearthward", "--verbose", "--save-dir", Path(folder) / "save"]
        with self.log.open("w") as log:
            self.process = subprocess.Popen(command, env=display.environment, stdout=log, stderr=log, cwd="/")

    def await_scene(self, name):
        """Waits for the next time that the scene begins."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline and self.process.poll() is None:
            scenes = [line.split()[-2] for line in self.log.read_text().splitlines() if line.endswith(" begins")]
            if name in scenes[self.scenes_seen :]:
                self.scenes_seen = scenes.index(name, self.scenes_seen) + 1
                return
            time.sleep(0.05)
        raise AssertionError(f"The scene {name} never came. The log:\n{self.log.read_text()[-3000:]}")

    def echoes(self):
        return ECHO.findall(self.log.read_text())

    def stop(self, how=signal.SIGKILL):
        self.process.send_signal(how)
        return self.process.wait(timeout=20)


def planned_presses():
    """The playtester's presses on the way through level 1, scene by scene."""
    command = [BUILD / "playtest", "--campaign", "--until", "1", "--presses", "--verbose"]
    presses = []
    for line in subprocess.run(command, capture_output=True, text=True, check=True).stdout.splitlines():
        if line.startswith("press "):
            _, scene, seconds, *place = line.split()
            presses.append(Press(scene, float(seconds), place))
        elif echo := ECHO.search(line):
            presses[-1].echoes.append(echo[1])
    return [list(group) for _, group in itertools.groupby(presses, key=lambda press: press.scene)]


class InAWindow(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.display = Display(self.folder)
        self.addCleanup(self.display.close)

    def start(self):
        game = Game(self.display, self.folder)
        self.addCleanup(game.stop)
        return game

    def press(self, game, press):
        """Clicks until the game answers as it did for the playtester: a busy machine may be behind."""
        heard = len(game.echoes())
        for _ in range(PATIENCE_SECONDS // RETRY_SECONDS):
            self.display.click(*press.place)
            retry = time.monotonic() + RETRY_SECONDS
            while time.monotonic() < retry:
                if set(press.echoes[-1:]) <= set(game.echoes()[heard:]):
                    return
                time.sleep(0.05)
        self.fail(f"Nothing came of {press}. The log:\n{game.log.read_text()[-3000:]}")

    def replay(self, game, presses):
        game.await_scene(presses[0].scene)
        for press, following in itertools.pairwise(presses):
            self.press(game, press)
            time.sleep(following.seconds - press.seconds)
        self.press(game, presses[-1])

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
        self.replay(game, menu)
        self.replay(game, comic)
        before = self.stars_of_level_one(game)
        self.press(game, *first_map)
        self.replay(game, level)
        after = self.stars_of_level_one(game)
        self.assertGreater(after, before + 30)
        self.assertEqual(game.stop(signal.SIGTERM), 0)
        self.assertNotIn("[error]", game.log.read_text())

        game = self.start()
        self.replay(game, menu)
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
