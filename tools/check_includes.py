#!/usr/bin/env python3
"""Checks that includes point down the layers, and that only platform/sdl sees SDL."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# From the bottom up. Folders in one group may use each other.
LAYERS = [
    ["platform"],
    ["engine"],
    ["framework"],
    ["data"],
    ["simulation", "objects", "level_ui"],
    ["frontend"],
    ["tutorials"],
    ["scenes"],
    ["app"],
]
HEIGHT = {folder: height for height, group in enumerate(LAYERS) for folder in group}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.MULTILINE)


def faults(file):
    path = file.relative_to(SOURCES).as_posix()
    own_layer = path.split("/")[0]
    for bracket, header in INCLUDE.findall(file.read_text()):
        layer = header.split("/")[0]
        is_sdl = header.startswith(("SDL", "platform/sdl/")) and header != "platform/sdl/sdl_platform.h"
        if is_sdl and not path.startswith("platform/sdl/"):
            yield f"{path}: only platform/sdl may include {header}"
        elif bracket == '"' and layer not in HEIGHT:
            yield f"{path}: {header} is not written from src/"
        elif bracket == '"' and HEIGHT[layer] > HEIGHT[own_layer]:
            yield f"{path}: {header} is in a higher layer"


def main():
    files = sorted(file for file in SOURCES.rglob("*") if file.suffix in (".h", ".cpp"))
    found = [fault for file in files for fault in faults(file)]
    print("\n".join(found) or f"The includes of {len(files)} files point down the layers.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
