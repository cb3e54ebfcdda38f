"""Finds the things that a level's tasks are about. The game shows an arrow over each before the start."""

from levels.codes import TASKS
from levels.kinds import FARMS, KINDS, UPGRADE_KEYS

_BUILT_ON_PLOTS = (*UPGRADE_KEYS, "jester")


def mark_task_things(level):
    """Marks all that can count for a task, except in a family among which the source has chosen."""
    chosen = {_family(thing) for thing in level.things if thing.marked}
    wanted = [KINDS[name] for task, _ in level.tasks for name in TASKS[task][1].split() if name in KINDS]
    for thing in level.things:
        if _family(thing) not in chosen and any(_counts_as(thing, kind) for kind in wanted):
            thing.marked = True


def _family(thing):
    """A plot is of the family that will be built on it."""
    if thing.kind.name == "plot":
        return next((word for word in thing.words if word in _BUILT_ON_PLOTS), None)
    return thing.kind.family


def _counts_as(thing, kind):
    if kind.family in _BUILT_ON_PLOTS:
        return _family(thing) == kind.family and thing.kind.number < kind.number
    if kind.name in (*FARMS, "well"):
        return thing.kind is kind and "broken" in thing.words
    return thing.kind is kind and "whole" not in thing.words and not thing.is_hidden
