"""Writes the level files that the game loads."""

import json
from functools import partial

from levels.codes import BOOSTS, DECORATIONS, RESOURCES, TASKS
from levels.kinds import ROAMERS, UPGRADE_KEYS
from levels.marks import mark_task_things
from levels.objects import object_record
from levels.scatter import decorations
from levels.source import campaign_sources, read_level
from pipeline import ASSETS
from pipeline.target import Target


def describe(level):
    """The level as the tree of records that its file holds."""
    mark_task_things(level)
    three, two, one = level.stars
    # A catapult looks for its target as it is created, so it has to come later.
    things = sorted(level.things, key=lambda thing: thing.kind.name == "catapult")
    return {
        "start_condition": _start_condition(level),
        "end_condition": {
            "end_condition_amount03": three,
            "end_condition_amount02": two,
            "end_condition_amount01": one,
        },
        "level_tasks": [{"task_type": TASKS[name][0], "task_amount": amount} for name, amount in level.tasks],
        "path_points": [{"id": node.id, "pos_x": node.x, "pos_y": node.y} for node in level.nodes],
        "path_joints": [
            {"id": number, "point_id01": first.id, "point_id02": second.id}
            for number, (first, second) in enumerate(level.roads + level.leaps, 1)
        ],
        "objects": [object_record(thing) for thing in things],
        "enemies": [_enemy_record(number, roamer) for number, roamer in enumerate(level.roamers, 1)],
        "env_objects": [
            {"type": DECORATIONS.index(name), "pos_x": x, "pos_y": y} for name, x, y in decorations(level)
        ],
    }


def write_description(description, destination):
    """JSON with a line to each record, which keeps diffs readable."""
    compact = partial(json.dumps, separators=(",", ":"))

    def section(value):
        if isinstance(value, list) and value:
            return "[\n" + ",\n".join(map(compact, value)) + "\n]"
        return compact(value)

    sections = ",\n".join(f'"{key}":{section(value)}' for key, value in description.items())
    destination.parent.mkdir(parents=True, exist_ok=True)
    destination.write_text("{\n" + sections + "\n}\n")


def _start_condition(level):
    return {
        "snow": int(level.land == "snow"),
        **{name: level.wallet.get(name, 0) for name in RESOURCES[:4]},
        **{key: level.upgrades.get(family, 1) for family, key in UPGRADE_KEYS.items()},
        "magichouse01": 1,
        "humoristhouse01": 1,
        "availableBoosts": [BOOSTS[name] for name in level.boosts],
    }


def _enemy_record(number, roamer):
    points = [
        {"globalPathPoint_id": node.id, "delay": rest, "isOneShot": once} for node, rest, once in roamer.stops
    ]
    return {
        "id": number,
        "objectType": ROAMERS[roamer.name],
        "delay": roamer.delay,
        "path": {"points": points},
        "conditions": {"objectsToRemove": [{"obj_id": thing.id} for thing in roamer.after]},
    }


def _target(source):
    output = f"Levels/{source.name}"

    def make():
        write_description(describe(read_level(source)), ASSETS / output)

    return Target(f"Levels/{source.stem}", [output], make, [source])


TARGETS = [_target(source) for source in campaign_sources()]
