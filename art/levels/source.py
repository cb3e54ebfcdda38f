"""Reads a level source. docs/levels.md describes the language."""

import zlib
from pathlib import Path

from levels.codes import BOOSTS, DECORATIONS, RESOURCES, TASKS
from levels.kinds import ROAMERS, UPGRADE_KEYS
from levels.model import Feature, Level, Roamer
from levels.roads import add_road, parse_point

CAMPAIGN = Path(__file__).parent / "campaign"

LANDS = ["jungle", "savanna", "desert", "steppe", "snow", "thaw", "ash", "cavern"]
LIGHTS = ["day", "dawn", "dusk", "mist", "night"]
LIQUIDS = ["water", "ice", "lava", "glow", "bog", "chasm"]

# For each keyword of the terrain: what it may be made of (nothing named means the land's own), and its size.
_FEATURES = {
    "river": (LIQUIDS, 120),
    "lake": (LIQUIDS, 200),
    "island": ([], 200),
    "cliff": ([], 110),
    "mesa": ([], 90),
    "patch": (["flowers", "paving", "sand", "grass", "snow", "scorch"], 180),
    "landmark": (["ribs", "henge", "crater", "spiral", "tracks"], 130),
}
_TUNING_KEYWORDS = ("idea", "wallet", "allow", "boosts", "stars", "enemy")
_LESSER_STARS = (1.35, 1.8)


class SourceError(Exception):
    pass


class _Excerpt(type(Path())):
    """A source that reads as if it lacked some lines, so that tuning those makes no picture stale."""

    ignored = ()

    def read_bytes(self):
        return repr([words for _, words in _statements(self) if words[0] not in self.ignored]).encode()


class Scenery(_Excerpt):
    ignored = (*_TUNING_KEYWORDS, "task", "decor")


class Untuned(_Excerpt):
    ignored = _TUNING_KEYWORDS


def campaign_sources():
    return sorted(CAMPAIGN.glob("level_*.txt"))


def read_level(path):
    level = Level(seed=zlib.crc32(path.stem.encode()))
    for number, (keyword, *words) in _statements(path):
        try:
            _apply(level, keyword, words)
        except (ValueError, IndexError) as error:
            raise SourceError(f"{path}:{number}: {error}") from None
    return level


def _statements(path):
    """Each statement's line number and words. An indented line continues the one before."""
    statements = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = line.split("#")[0].split()
        if words and line[0].isspace() and statements:
            statements[-1][1].extend(words)
        elif words:
            statements.append((number, words))
    return statements


def _apply(level, keyword, words):
    if keyword == "idea":
        level.idea = " ".join(words)
    elif keyword == "land":
        _set_land(level, words)
    elif keyword == "wallet":
        level.wallet = _amounts(words, RESOURCES[:4])
    elif keyword == "allow":
        level.upgrades = _amounts(words, UPGRADE_KEYS)
    elif keyword == "boosts":
        level.boosts = [_one_of(word, BOOSTS) for word in words]
    elif keyword == "task":
        level.tasks.append((_one_of(words[0], TASKS), int(words[1])))
    elif keyword == "stars":
        times = [int(word) for word in words]
        level.stars = times if len(times) == 3 else [times[0], *(round(times[0] * k) for k in _LESSER_STARS)]
    elif keyword == "road":
        add_road(level, words)
    elif keyword == "put":
        for word in words:
            add_road(level, [word])
    elif keyword == "enemy":
        _add_roamer(level, words)
    elif keyword == "decor":
        level.decorations += [(_one_of(words[0], DECORATIONS), *_place(level, word)) for word in words[1:]]
    elif keyword in _FEATURES:
        _add_feature(level, keyword, words)
    else:
        raise ValueError(f"unknown keyword '{keyword}'")


def _one_of(word, choices):
    if word not in choices:
        raise ValueError(f"'{word}' is not one of: {' '.join(choices)}")
    return word


def _split(words, keys):
    """The plain words, and the key=value ones as a dictionary."""
    pairs = [word.split("=") for word in words if "=" in word]
    return [word for word in words if "=" not in word], {_one_of(key, keys): value for key, value in pairs}


def _amounts(words, keys):
    return {_one_of(key, keys): int(value) for key, value in (word.split("=") for word in words)}


def _node(level, name):
    return level.names[_one_of(name, level.names)]


def _place(level, word):
    return parse_point(word) if "," in word else _node(level, word).at


def _set_land(level, words):
    (land,), settings = _split(words, ["light", "seed", "growth"])
    level.land = _one_of(land, LANDS)
    level.light = _one_of(settings.get("light", "day"), LIGHTS)
    level.seed = int(settings.get("seed", level.seed))
    level.growth = float(settings.get("growth", 1))


def _add_roamer(level, words):
    (name, *route), settings = _split(words, ["delay", "after"])
    stops = []
    for word in route:
        node, *options = word.split(":")
        rest = sum(int(option) for option in options if option != "once")
        stops.append((_node(level, node), rest, "once" in options))
    after = [_node(level, node).thing for node in settings.get("after", "").split(",") if node]
    if None in after:
        raise ValueError("after= must name nodes on which something stands")
    level.roamers.append(Roamer(_one_of(name, ROAMERS), stops, int(settings.get("delay", 10)), after))


def _add_feature(level, shape, words):
    stuffs, size = _FEATURES[shape]
    words, settings = _split(words, ["size"])
    stuff = _one_of(words.pop(0), stuffs) if words[0] in stuffs or shape in ("patch", "landmark") else ""
    points = [_place(level, word) for word in words]
    if len(points) < (2 if shape in ("river", "cliff") else 1):
        raise ValueError(f"a {shape} needs more points")
    level.features.append(Feature(shape, stuff, points, float(settings.get("size", size))))
