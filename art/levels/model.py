"""A level as its source describes it."""

from dataclasses import dataclass, field

from levels.kinds import BUILDING, Kind

_SETBACK = 62  # From a building's node, at its door, to the middle of its floor.


@dataclass(eq=False)
class Node:
    id: int
    x: int
    y: int
    neighbours: list = field(default_factory=list)
    thing: "Thing" = None

    @property
    def at(self):
        return (self.x, self.y)


@dataclass(eq=False)
class Thing:
    """A map object. `words` are its plain options and `settings` those written as key=value."""

    kind: Kind
    words: list
    settings: dict
    marked: bool
    node: Node = None
    id: int = 0

    @property
    def at(self):
        behind = _SETBACK if self.kind.stance == BUILDING else 0
        return (self.node.x, self.node.y + behind)

    @property
    def is_turned(self):
        """Whether it is a bridge on a road that leads up the screen."""
        if self.kind.family != "bridge":
            return False
        first, last = [self.node, *self.node.neighbours][-2:]
        return abs(last.y - first.y) > abs(last.x - first.x)

    @property
    def box(self):
        return self.kind.box(*self.at, self.is_turned)

    @property
    def is_hidden(self):
        """A far light is a bonfire that is never seen: it only lifts the darkness with its group."""
        return "far" in self.words


@dataclass
class Feature:
    """A river, lake, cliff, patch or landmark: `shape` is its keyword and `stuff` what it is made of."""

    shape: str
    stuff: str
    points: list
    size: float


@dataclass
class Roamer:
    name: str
    stops: list  # (node, seconds of rest, visited only once)
    delay: int
    after: list  # The things that must go first.


@dataclass
class Level:
    idea: str = ""
    land: str = "jungle"
    light: str = "day"
    seed: int = 0
    growth: float = 1
    wallet: dict = field(default_factory=dict)
    upgrades: dict = field(default_factory=dict)
    boosts: list = field(default_factory=list)
    tasks: list = field(default_factory=list)
    stars: list = field(default_factory=lambda: [0, 0, 0])
    nodes: list = field(default_factory=list)
    names: dict = field(default_factory=dict)
    roads: list = field(default_factory=list)  # Pairs of nodes with a painted road between them.
    leaps: list = field(default_factory=list)  # Pairs joined by a portal or a cableway.
    things: list = field(default_factory=list)
    roamers: list = field(default_factory=list)
    features: list = field(default_factory=list)
    decorations: list = field(default_factory=list)  # (sprite name, x, y)
