#!/usr/bin/env python3
"""The level preview must report a decoration that has no sprite yet, which the game would leave out."""

import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "art"))

try:
    from levels import scene, tool
    from levels.source import read_level
except ImportError as missing:  # the art's packages: scripts/install-packages art
    scene = missing


@unittest.skipIf(isinstance(scene, ImportError), f"the art's packages are missing: {scene}")
class PreviewTest(unittest.TestCase):
    def test_reports_a_decoration_without_a_sprite(self):
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder) / "moss.txt"
            source.write_text(
                "land jungle\ntask gather_food 1\nroad house1@-300,0 300,0\ndecor crystal_tree 0,200\n"
            )
            level = read_level(source)
            self.assertEqual([], tool.preview(level, Path(folder) / "drawn.png", plain=True))
            sprites = {name: entry for name, entry in scene._sprites().items() if name != "crystal_tree"}
            with mock.patch.object(scene, "_sprites", lambda: sprites):
                faults = tool.preview(level, Path(folder) / "undrawn.png", plain=True)
            self.assertEqual(["decoration crystal_tree at 0,200 has no sprite"], faults)


if __name__ == "__main__":
    unittest.main()
