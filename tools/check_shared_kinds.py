#!/usr/bin/env python3
"""Checks that the art and the game list the same kinds under the same numbers.

Level files store decorations, map objects, tasks, resources and boosts as numbers, and the game plays a sound
by the name of its file. A kind that only one side knows passes every other test: the game skips a decoration
or an object whose number it lacks, and never plays a sound that it does not name.
"""

import ast
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "art"))

from levels import codes, kinds

# Each enumeration that the art must agree with, and the header that declares it. One of the same name in
# another header is another enumeration.
GAME_ENUMERATIONS = {
    "EnvironmentType": "src/data/environment_type.h",
    "ObjectType": "src/data/object_type.h",
    "FarmType": "src/data/object_type.h",
    "TaskType": "src/data/task_type.h",
    "ResourceType": "src/data/resource_type.h",
    "AudioClipId": "src/data/audio_clip_id.h",
    "BoostType": "src/simulation/boosts_manager.h",
}
PLANS = "src/objects/buildings/building_area.cpp"
OBJECTS = "src/data/object_type.h"
CODES = "art/levels/codes.py"
KINDS = "art/levels/kinds.py"
TASKS = "src/data/task_type.h"

# Kinds that grow from their first grade in play, so no level file names them.
UNPLACED = {"Obj_WizardHouse02", "Obj_WizardHouse03", "Obj_HumoristHouse02", "Obj_HumoristHouse03"}
# The decorations that no land's DRAWINGS holds: None places nothing, and a swamp is drawn, in its three sizes, by
# the obstacles' atlas.
UNDRAWN_DECORATIONS = {"None", "obst_swamp01", "obst_swamp02", "obst_swamp03"}
# The art's words for what the game names otherwise.
RESOURCE_NAMES = {"warden": "Res_Fireman"}
BOOST_NAMES = {
    "freeze": "FreezeTime",
    "speed": "MovementSpeed",
    "work": "WorkSpeed",
    "gift": "FreeResources",
    "upgrade": "FreeUpgrade",
}

_ENUMERATIONS = [
    re.compile(r"HEARTHWARD_ENUM\((\w+),([^)]*)\)"),
    re.compile(r"enum class (\w+)[^{;]*\{([^}]*)\}"),
]


def enumerations(text, place="the source"):
    """Every enumeration of a C++ source, as {enumeration: {enumerator: number}} in the order declared, and
    the faults of what it cannot read. An enumerator whose number is no plain decimal (`0x10`, `1 << 2`,
    `Other + 1`) is such a fault, and its enumeration is left out, since every number after it would be a
    guess."""
    text = re.sub(r"//[^\n]*", "", text)
    found, unread = {}, []
    for pattern in _ENUMERATIONS:
        for name, body in pattern.findall(text):
            values, number = {}, 0
            for item in filter(None, (part.strip() for part in body.split(","))):
                enumerator, _, given = (part.strip() for part in item.partition("="))
                if given and not re.fullmatch(r"-?\d+", given):
                    unread.append(
                        f"{place}: {name}::{enumerator} = {given} cannot be read, as it is no decimal"
                    )
                    values = None
                    break
                number = int(given) if given else number
                values[enumerator] = number
                number += 1
            if values is not None:
                found[name] = values
    return found, unread


def game_enumerations(sources):
    """The enumerations of GAME_ENUMERATIONS, each from its own header of `sources` ({header: text}), and the
    faults of what cannot be read."""
    by_header, unread = {}, []
    for header in sorted(set(GAME_ENUMERATIONS.values())):
        by_header[header], faults_of_header = enumerations(sources[header], header)
        unread += faults_of_header
    game = {}
    for name, header in GAME_ENUMERATIONS.items():
        if name in by_header[header]:
            game[name] = by_header[header][name]
        elif not any(fault.startswith(f"{header}: {name}::") for fault in unread):
            unread.append(f"{header}: {name} is not declared there")
    return game, unread


def read_game():
    """The game's side, and the faults of what cannot be read."""
    headers = set(GAME_ENUMERATIONS.values())
    game, unread = game_enumerations({header: (ROOT / header).read_text() for header in headers})
    game["plans"] = re.findall(r'Plan\{"\w+", ObjectType::(\w+)\}', (ROOT / PLANS).read_text())
    return game, unread


def _drawn_decorations():
    """The names in each land's `DRAWINGS`; the snowy twins that `with_snow` adds are no decorations."""
    names = set()
    for module in sorted((ROOT / "art/sprites/decorations").glob("*.py")):
        for node in ast.parse(module.read_text()).body:
            if isinstance(node, ast.Assign) and any(
                getattr(target, "id", "") == "DRAWINGS" for target in node.targets
            ):
                tables = [part for part in ast.walk(node.value) if isinstance(part, ast.Dict)]
                names |= {
                    key.value for table in tables for key in table.keys if isinstance(key, ast.Constant)
                }
    return names


def _made_sounds():
    """The functions that `TARGETS.sound` makes into sounds, and the scores of the tunes."""
    names = {score.stem for score in (ROOT / "art/sound/tunes").glob("*.abc")}
    for module in sorted((ROOT / "art/sound").glob("*.py")):
        for node in ast.walk(ast.parse(module.read_text())):
            if isinstance(node, ast.FunctionDef):
                calls = [call.func for call in node.decorator_list if isinstance(call, ast.Call)]
                if any(isinstance(call, ast.Attribute) and call.attr == "sound" for call in calls):
                    names.add(node.name)
    return names


def read_art():
    return {
        "decorations": list(codes.DECORATIONS),
        "drawings": _drawn_decorations(),
        "tasks": {name: number for name, (number, _) in codes.TASKS.items()},
        "kinds": {kind.name: kind.number for kind in kinds.KINDS.values()} | kinds.ROAMERS,
        "resources": list(codes.RESOURCES),
        "boosts": dict(codes.BOOSTS),
        "plots": [kinds.KINDS[name].number for name in kinds.PLOTS],
        "farms": [kinds.KINDS[name].sprite for name in kinds.FARMS],
        "sounds": _made_sounds(),
    }


def _differences(what, art, game, art_place, game_place, art_may_lack=()):
    """Faults between two {name: number} tables that must agree; the art may lack the names `art_may_lack`."""
    for name, number in art.items():
        if name not in game:
            yield f"{what}: {name} = {number} is in {art_place} but not in {game_place}"
        elif game[name] != number:
            yield f"{what}: {name} is {number} in {art_place} but {game[name]} in {game_place}"
    for name, number in game.items():
        if name not in art and name not in art_may_lack:
            yield f"{what}: {name} = {number} is in {game_place} but not in {art_place}"


def faults(art, game):
    decorations = {f"Env_{name}": number for number, name in enumerate(art["decorations"])}
    decorations["Env_Max"] = len(art["decorations"])  # the count
    yield from _differences(
        "decoration",
        decorations,
        game["EnvironmentType"],
        f"DECORATIONS of {CODES}",
        "src/data/environment_type.h",
    )
    for name in sorted(art["drawings"] - set(art["decorations"])):
        yield f"decoration: {name} is drawn in art/sprites/decorations but not in DECORATIONS of {CODES}"
    for name in art["decorations"]:
        if name not in art["drawings"] and name not in UNDRAWN_DECORATIONS:
            yield f"decoration: {name} is drawn nowhere, but in DECORATIONS of {CODES} and in EnvironmentType"
    for name in sorted(UNDRAWN_DECORATIONS & art["drawings"]):
        yield f"decoration: {name} is drawn in art/sprites/decorations, so it is not one of UNDRAWN_DECORATIONS"

    objects = game["ObjectType"]
    by_number = {number: name for name, number in objects.items() if name not in ("Obj_None", "Obj_MaxIndex")}
    for name, number in art["kinds"].items():
        if number and number not in by_number:
            yield f"object kind: {name} = {number} is in {KINDS} but no ObjectType of {OBJECTS} has it"
    placed = set(art["kinds"].values())
    for number, name in sorted(by_number.items()):
        if number not in placed and name not in UNPLACED:
            yield f"object kind: {name} = {number} is in {OBJECTS} but no kind of {KINDS} has that number"

    # The game has tasks that no level sets.
    tasks = game["TaskType"]
    for name, number in art["tasks"].items():
        if tasks.get(name) != number:
            yield f"task: {name} is {number} in TASKS of {CODES} but {tasks.get(name)} in {TASKS}"

    resources = {
        RESOURCE_NAMES.get(name, f"Res_{name.capitalize()}"): n for n, name in enumerate(art["resources"])
    }
    yield from _differences(
        "resource",
        resources,
        game["ResourceType"],
        f"RESOURCES of {CODES}",
        "src/data/resource_type.h",
        art_may_lack=list(game["ResourceType"])[len(resources) :],
    )

    boosts = {BOOST_NAMES.get(name, name): number for name, number in art["boosts"].items()}
    level_boosts = {name: n for name, n in game["BoostType"].items() if n and not name.endswith("Bonused")}
    yield from _differences(
        "boost",
        boosts,
        level_boosts,
        f"BOOSTS of {CODES}",
        "BoostType of src/simulation/boosts_manager.h",
    )

    plans = [objects.get(name) for name in game["plans"]]
    if art["plots"] != plans:
        yield f"plot: PLOTS of {KINDS} are the kinds {art['plots']}, but kPlans of {PLANS} {plans}"

    crops = [f"farm_{name}" for name in game["FarmType"]]
    if art["farms"] != crops:
        yield f"farm: FARMS of {KINDS} draw {art['farms']}, but FarmType of {OBJECTS} gives {crops}"

    clips = {name: number for name, number in game["AudioClipId"].items() if not name.startswith("extras_")}
    for name in sorted(art["sounds"] - set(clips)):
        yield f"sound: art/sound makes {name}, which is not in src/data/audio_clip_id.h"
    for name in sorted(set(clips) - art["sounds"]):
        yield f"sound: src/data/audio_clip_id.h has {name}, which nothing in art/sound makes"


def main():
    game, unread = read_game()
    # The comparison needs every enumeration.
    found = unread or list(faults(read_art(), game))
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
