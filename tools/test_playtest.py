#!/usr/bin/env python3
"""The playtester must fail a run in which the game logged an error, however well it played.

Run as `test_playtest.py PLAYTEST`, with the path of the playtester built.
"""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
PLAYTEST = None


def without_sprite(folder, atlas, sprite):
    """A data folder like the game's, whose atlas lacks one sprite."""
    for entry in ASSETS.iterdir():
        if entry.name != "Atlases":
            (folder / entry.name).symlink_to(entry)
    (folder / "Atlases").mkdir()
    for entry in (ASSETS / "Atlases").iterdir():
        if entry.name != f"{atlas}.json":
            (folder / "Atlases" / entry.name).symlink_to(entry)
    description = json.loads((ASSETS / "Atlases" / f"{atlas}.json").read_text())
    del description["sprites"][sprite]
    (folder / "Atlases" / f"{atlas}.json").write_text(json.dumps(description))


class PlaytestTest(unittest.TestCase):
    def test_fails_a_won_level_that_logged_an_error(self):
        with tempfile.TemporaryDirectory() as folder:
            without_sprite(Path(folder), "decorations_jungle", "tree_1")  # a tree that level 1 shows
            for options in ([], ["--stars", "3"]):
                with self.subTest(options=options):
                    command = [PLAYTEST, "--level", "1", "--data-dir", folder, *options]
                    run = subprocess.run(command, capture_output=True, text=True, timeout=300)
                    self.assertIn("level 01 won", run.stdout)
                    self.assertIn("Missing sprite: tree_1", run.stdout + run.stderr)
                    self.assertNotEqual(0, run.returncode)
                    self.assertIn("level 01 logged 1 error", run.stdout)


if __name__ == "__main__":
    PLAYTEST = sys.argv.pop(1)
    unittest.main()
