"""Turns the chain of a `road` line into nodes, joints and the things that stand on them."""

import re
from dataclasses import dataclass

import numpy as np

from levels.curves import STEPS, corners, distances, point_at, spline
from levels.kinds import BUILDING, KINDS, SIEGE_TARGETS
from levels.model import Node, Thing

_STOP = re.compile(r"(?:(\w+)=)?(?:([a-z][^@!]*)(!)?@?|\.)?(-?\d+,-?\d+)?")
_TOLERANCE = 5  # Units by which the crew may cut a bend.
_RAMP = 115  # From the middle of a bridge to its end.


@dataclass
class _Stop:
    """One word of a chain. It is a mere bend if it has a place but neither name, thing nor node."""

    name: str = None
    thing: Thing = None
    place: tuple = None
    node: Node = None
    along: float = 0

    @property
    def standing(self):
        return self.node.thing if self.node else self.thing


def parse_point(word):
    x, y = word.split(",")
    return (int(x), int(y))


def add_road(level, words):
    """Adds a chain. A `~` joins its two neighbours without a road."""
    previous = None
    for stretch in " ".join(words).split("~"):
        stops = [_parse_stop(level, word) for word in stretch.split()]
        if not stops or not stops[0].place or not stops[-1].place:
            raise ValueError("a road must start and end at x,y, at thing@x,y or at a node named earlier")
        _lay(level, stops)
        if previous:
            _join(level.leaps, previous, stops[0].node)
        previous = stops[-1].node


def _parse_stop(level, word):
    if word in level.names:
        return _Stop(place=level.names[word].at, node=level.names[word])
    match = _STOP.fullmatch(word)
    if not match:
        raise ValueError(f"cannot read '{word}'")
    name, thing, marked, place = match.groups()
    if name and (name in level.names or name in KINDS or name + "1" in KINDS):
        raise ValueError(f"the name '{name}' is taken")
    stop = _Stop(name, thing and _parse_thing(thing, bool(marked)), place and parse_point(place))
    if name and place:
        _make_node(level, stop, stop.place)  # At once, so that the chain can come back to it.
    return stop


def _parse_thing(text, marked):
    name, *options = text.split(":")
    kind = KINDS.get(name) or KINDS.get(name + "1")
    if not kind:
        raise ValueError(f"'{name}' is neither a thing nor a node named on an earlier line")
    settings = dict(option.split("=") for option in options if "=" in option)
    return Thing(kind, [option for option in options if "=" not in option], settings, marked)


def _lay(level, stops):
    if len(stops) == 1:
        _make_node(level, stops[0], stops[0].place)
        return
    pinned = [index for index, stop in enumerate(stops) if stop.place]
    line = spline([stops[index].place for index in pinned])
    along = distances(line)
    for order, index in enumerate(pinned):
        stops[index].along = along[order * STEPS]
    for first, last in zip(pinned, pinned[1:]):
        _spread(stops[first : last + 1])

    inner = [stop for stop in stops[1:-1] if stop.name or stop.thing or stop.node]
    kept = [stops[0], *inner, stops[-1]]
    for stop in kept:
        _make_node(level, stop, stop.place or point_at(line, stop.along))
    for start, end in zip(kept, kept[1:]):
        bends = [] if _is_siege(start.standing, end.standing) else _bends(line, start, end)
        nodes = [start.node, *(_make_node(level, _Stop(), bend) for bend in bends), end.node]
        for pair in zip(nodes, nodes[1:]):
            _join(level.roads, *pair)


def _bends(line, start, end):
    """The places between two stops at which the road turns. Over a bridge it runs square to the screen."""
    ends, ramps = [], []
    for stop, way in ((start, 1), (end, -1)):
        if stop.standing and stop.standing.kind.family == "bridge" and end.along - start.along > _RAMP + 25:
            heading = point_at(line, stop.along + 60) - point_at(line, stop.along - 60)
            square = np.sign(heading) * (abs(heading) == abs(heading).max())
            ramps.append([stop.node.at + square * way * _RAMP])
            ends.append(stop.along + way * (_RAMP + 50))
        else:
            ramps.append([])
            ends.append(stop.along)
    along = distances(line)
    between = line[(along > ends[0]) & (along < ends[1])]
    return corners(np.vstack([start.node.at, *ramps[0], *between, *ramps[1], end.node.at]), _TOLERANCE)


def _spread(stops):
    """Places the inner stops between the two outer ones, with equal gaps between their pictures."""
    heading = np.abs(np.subtract(stops[-1].place, stops[0].place)) + 1e-6
    heading /= np.hypot(*heading)

    def reach(stop):
        if not stop.standing:
            return 30 if stop.name or stop.node else 0
        kind = stop.standing.kind
        if kind.stance == BUILDING:
            return 90
        if kind.family == "bridge":
            return kind.width / 2
        return min(kind.width / heading[0], kind.height / heading[1]) / 2

    steps = [reach(first) + reach(second) for first, second in zip(stops, stops[1:])]
    gap = (stops[-1].along - stops[0].along - sum(steps)) / len(steps)
    for previous, stop, step in zip(stops, stops[1:-1], steps):
        stop.along = previous.along + step + gap


def _is_siege(first, second):
    """A catapult finds its target on the very next node."""
    names = {thing.kind.name for thing in (first, second) if thing}
    return "catapult" in names and not names.isdisjoint(SIEGE_TARGETS)


def _make_node(level, stop, place):
    if stop.node:
        return stop.node
    stop.node = Node(len(level.nodes) + 1, round(place[0]), round(place[1]), thing=stop.thing)
    level.nodes.append(stop.node)
    if stop.name:
        level.names[stop.name] = stop.node
    if stop.thing:
        level.things.append(stop.thing)
        stop.thing.node = stop.node
        stop.thing.id = int(stop.thing.settings.get("id", len(level.things)))
    return stop.node


def _join(joints, first, second):
    joints.append((first, second))
    first.neighbours.append(second)
    second.neighbours.append(first)
