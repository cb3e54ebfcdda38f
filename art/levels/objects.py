"""Turns a thing's friendly options into the integers and the spawn point of its record."""

import re

from levels.codes import RESOURCES
from levels.kinds import BEASTS, FARMS, PLOTS, PRODUCTS
from levels.source import SourceError

_PILE_OFFSET = (104, -104)  # From a producer: in front of it and to one side, clear of its tap shape.
_EDGE = 850  # Beyond this a pile has to lie toward the middle of the map.
_ALTAR_DIGITS = {"gem": "1", "stone": "2", "wood": "3", "food": "4"}
_ALTAR_SECONDS = "0608"  # The shortest and the longest cycle.
_OPTION = re.compile(r"left|right|broken|whole|far|kraken|\d+")


def object_record(thing):
    first, second = _integers(thing)
    record = {
        "id": thing.id,
        "type": thing.kind.number,
        "pos_x": thing.at[0],
        "pos_y": thing.at[1],
        "object_pointId": thing.node.id,
        "additionalInfo_1": int(first),
        "additionalInfo_2": int(second),
        "additionalInfo_3": int(thing.marked),
    }
    if spawn := spawn_point(thing):
        record["spawnPoint"] = {"x": spawn[0], "y": spawn[1], "z": 0}
    return record


def spawn_point(thing):
    """Where a producer's pile lands or where a beast looks, as an offset; None for anything else."""
    if is_producer(thing):
        at_edge = abs(thing.node.x) > _EDGE
        side = _side(thing, default=thing.node.x < 0 if at_edge else not _road_comes_from_right(thing))
        return (_PILE_OFFSET[0] * (1 if side else -1), _PILE_OFFSET[1])
    if thing.kind.name in (*BEASTS, "sleepyhead"):
        return (100 if _side(thing, default=_road_comes_from_right(thing)) else -100, -40)
    return None


def is_producer(thing):
    family = _planned(thing).rstrip("1") if thing.kind.name == "plot" else thing.kind.family
    return family in PRODUCTS


def _integers(thing):
    name, words = thing.kind.name, thing.words
    if name == "plot":
        return PLOTS.index(_planned(thing)), 0
    if name == "market":
        return _offer(thing)
    if name == "altar":
        gifts = "".join(_ALTAR_DIGITS[word] for word in words if word in _ALTAR_DIGITS)
        return "whole" in words, "1" + _ALTAR_SECONDS + (gifts[:4] or "213")
    if not all(_OPTION.fullmatch(word) for word in words):
        raise SourceError(f"{name} at {thing.node.at}: unknown option among {words}")

    number = next((int(word) for word in words if word.isdigit()), 1)
    if name in FARMS:
        return "broken" in words, 0
    if name == "well":
        return "broken" in words, number
    if name in ("hive", "bees", "megalith", "deadtree"):
        return 0, number
    if name == "bonfire":
        return (0 if thing.is_hidden else 2), (number if any(map(str.isdigit, words)) else 100 + thing.id)
    if name == "cableway":
        return _station(thing)
    if name == "troll":
        return 0, _side(thing, default=_road_comes_from_right(thing))
    if thing.kind.family == "bridge":
        return thing.is_turned, 0
    if name == "liana":
        return _side(thing, default=_road_falls(thing)), 0
    if name == "trunk":
        return not _side(thing, default=_road_falls(thing)), 0
    return name in ("catapult", "castlegate", "portal") or "kraken" in words, 0


def _planned(thing):
    for name in PLOTS:
        if name.rstrip("1") in thing.words:
            return name
    raise SourceError(f"the plot at {thing.node.at} must say what it is for, as in plot:mill")


def _offer(thing):
    amount = r"(\d+)(food|wood|stone|gem|warden)s?"
    match = re.fullmatch(f"{amount}>{amount}", "".join(thing.words))
    if not match:
        raise SourceError(f"the market at {thing.node.at} needs an offer, as in market:3food>2wood")
    return [RESOURCES.index(match[i + 1]) * 1000 + int(match[i]) for i in (1, 3)]


def _station(thing):
    """A pair shares the id of its near station, which is the one written first."""
    pair = [node.thing for node in thing.node.neighbours if node.thing and node.thing.kind is thing.kind]
    near = min([thing, *pair], key=lambda station: station.node.id)
    return near.id + 1, near is not thing


def _side(thing, default):
    """True for right."""
    return "right" in thing.words or ("left" not in thing.words and default)


def _road_comes_from_right(thing):
    return bool(thing.node.neighbours) and thing.node.neighbours[0].x > thing.node.x


def _road_falls(thing):
    """Whether the road drops toward the right of the screen, so that what leans right lies across it."""
    ends = [thing.node, *thing.node.neighbours][-2:]
    return (ends[-1].x - ends[0].x) * (ends[-1].y - ends[0].y) < 0
