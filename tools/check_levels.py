#!/usr/bin/env python3
"""Checks the action table and the level files against what the game's rules demand of them."""

import argparse
import copy
import functools
import json
import math
import sys
from collections import Counter
from dataclasses import dataclass
from itertools import combinations
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "art"))

from levels import kinds
from levels.codes import RESOURCES, TASKS

CREW = ["jester", "worker", "shaman", "warden"]
GOODS = RESOURCES[:4]
HOMES = {"house": "worker", "wardens": "warden", "shaman": "shaman", "jester": "jester"}
TASK_NAMES = {number: name for name, (number, _) in TASKS.items()}

MAX_TASKS = 4
MAX_PURCHASES = 100  # How far the search for a dead end follows one game before it gives the level up.
MAX_OVERLAP = (
    0.15  # The share of the smaller picture's box that two things may have in common.
)
MAX_BRIDGE_SLANT = 0.3
ROAD_CLEARANCE = 45  # Units from a building's middle to any road that is not its own.
LIGHT_RADIUS = (
    360  # What a bonfire clears of the darkness; a workers' house clears twice as far.
)

# The level's number hangs on a tag under the clock: a plank that the HUD puts 1092 to 1372 units from the
# screen's left edge, down to 188 below its top. Zoomed out, the map fills the screen's height, and the screen
# is 2048 (4:3) to 2731 (16:9) units wide, so over all shapes the tag hides this much of the map's top.
TAG = (-274, 580, 348)  # left, bottom, right

# The picture that a building turns into once it is worked, where that is another one.
DONE_PICTURES = {
    "altar_broken": "altar_normal",
    "beehive_1_broken": "beehive_1",
    "castle_ruin": "castle",
    "dead_tree": "garden_tress_3",
    "fish_net_broken": "fish_net",
    "garden_bed_1": "garden_tress_3",
    "magic_tree_bare": "magic_tree_restored",
    "port_broken": "port",
    "statue_broken": "statue",
    "stonehenge_part_1_broken": "stonehenge_part_2_norm",  # the tallest of the four stones
}

# Rows that must be worked by exactly this one member of the crew.
SOLE_CREW = {
    "warden": ["kill_monster01", *(f"remove_enemy_{beast}" for beast in kinds.BEASTS)],
    "jester": ["speedup_production"],
    "shaman": [
        "remove_gate",
        "remove_enemybase03",
        "remove_enemybase02",
        "remove_trouvaille",
    ],
    "worker": ["remove_bonfire"],
}
WARDEN_ROWS = ("remove_", "kill_")


@dataclass
class Action:
    crew: Counter
    cost: Counter
    seconds: int
    reward: Counter


def read_table(path):
    table = {}
    for line in path.read_text().splitlines()[1:]:
        name, *cells = line.split("\t")
        numbers = [int(cell) for cell in cells]
        crew, cost, reward = (
            zip(CREW, numbers[:4]),
            zip(GOODS, numbers[4:8]),
            zip(GOODS, numbers[9:]),
        )
        crew, cost, reward = (+Counter(dict(pairs)) for pairs in (crew, cost, reward))
        table[name.removeprefix("act_")] = Action(crew, cost, numbers[8], reward)
    return table


def table_faults(table):
    for name in sorted(
        {kind.row for kind in kinds.KINDS.values() if kind.row} - set(table)
    ):
        yield f"there is no row for {name}"
    for member, names in SOLE_CREW.items():
        for name in names:
            if name not in table or table[name].crew != {member: 1}:
                yield f"{name} must take exactly one {member}"
    for name, action in table.items():
        if not action.crew:
            yield f"{name} needs a crew"
        if action.reward and name.startswith("build_"):
            yield f"the reward of {name} would never be paid"
        if action.crew["warden"] and not name.startswith(WARDEN_ROWS):
            yield f"{name}: wardens finish only removals"
        if action.crew["shaman"] and (name.startswith("gather_") or not action.seconds):
            yield f"{name}: shamans take no piles and need a time"


class Thing:
    def __init__(self, record):
        self.id = record["id"]
        self.kind = kinds.BY_NUMBER[record["type"]]
        self.name = self.kind.name
        self.node = record["object_pointId"]
        self.at = (record["pos_x"], record["pos_y"])
        self.first, self.second, self.marked = (
            record[f"additionalInfo_{i}"] for i in (1, 2, 3)
        )
        self.spawn = record.get("spawnPoint")
        self.built = (
            kinds.KINDS[kinds.PLOTS[self.first]] if self.name == "plot" else self.kind
        )
        self.is_hidden = self.name == "bonfire" and abs(self.first) != 2

    def __str__(self):
        return f"{self.name} {self.id} at {self.at[0]},{self.at[1]}"

    @property
    def rows(self):
        """The jobs that clear, build or restore it, in order."""
        if self.name == "lily" and self.first:
            return ["kill_kraken"]
        if self.name == "catapult":
            return ["build_catapult"]
        if self.name == "castlegate":
            return ["build_castle"] * self.first + ["remove_castle"]
        if self.name in ("well", *kinds.FARMS):
            return [self.kind.row] * self.first
        stands = self.kind.family in (*HOMES, *kinds.PRODUCTS) or (
            self.name == "altar" and self.first
        )
        return (
            [] if stands or not self.built.row else [self.built.row] * self.kind.stages
        )

    @property
    def grade(self):
        """The grade at which it stands, or is first built."""
        return int(self.built.name[-1]) if self.built.name[-1].isdigit() else 1

    @property
    def products(self):
        """The goods that it makes once it is whole."""
        if self.name == "altar":
            return {GOODS[4 - int(digit)] for digit in str(self.second)[5:]}
        if self.built.family in kinds.PRODUCTS:
            return {kinds.PRODUCTS[self.built.family]}
        return {"food"} if self.name in kinds.FARMS else set()

    @property
    def trade(self):
        """What a market takes and what it gives."""
        return [
            Counter({RESOURCES[code // 1000]: code % 1000})
            for code in (self.first, self.second)
        ]


class Level:
    def __init__(self, description):
        self.description = description
        self.start = description["start_condition"]
        self.things = [Thing(record) for record in description["objects"]]
        self.places = {
            point["id"]: (point["pos_x"], point["pos_y"])
            for point in description["path_points"]
        }
        self.joints = [
            (joint["point_id01"], joint["point_id02"])
            for joint in description["path_joints"]
        ]
        self.neighbours = {node: [] for node in self.places}
        for first, second in self.joints:
            self.neighbours[first].append(second)
            self.neighbours[second].append(first)

    def named(self, *names):
        return [thing for thing in self.things if thing.name in names]

    def beside(self, thing, *names):
        return [
            other
            for other in self.named(*names)
            if other.node in self.neighbours[thing.node]
        ]

    def top_grade(self, thing):
        """The grade to which a building can be raised."""
        return max(
            thing.grade, self.start.get(kinds.UPGRADE_KEYS.get(thing.built.family), 1)
        )

    def jobs(self, thing):
        """Every job that it offers, in order: its own, then its upgrades."""
        grades = range(thing.grade + 1, self.top_grade(thing) + 1)
        return thing.rows + [
            kinds.KINDS[f"{thing.built.family}{grade}"].row for grade in grades
        ]

    def box(self, thing):
        """The room that its picture takes when it has grown as far as it may."""
        kind = thing.built
        if kind.family in kinds.UPGRADE_KEYS:
            kind = kinds.KINDS[f"{kind.family}{self.top_grade(thing)}"]
        return kind.box(*thing.at, turned=kind.family == "bridge" and thing.first != 0)

    def pictures(self, thing):
        """The pictures that it shows at its top grade, before and after it is worked."""
        kind = thing.built
        if kind.family in kinds.UPGRADE_KEYS:
            kind = kinds.KINDS[f"{kind.family}{self.top_grade(thing)}"]
        return {kind.sprite, DONE_PICTURES.get(kind.sprite, kind.sprite)}

    def flood(self, starts, closed):
        """The nodes that can be walked to; a closed one can be reached but not passed."""
        reached, pending = set(starts), list(starts)
        while pending:
            for node in self.neighbours[pending.pop()]:
                if node not in reached:
                    reached.add(node)
                    pending += [node] * (node not in closed)
        return reached


def graph_faults(level):
    for what, ids in (
        ("id", [t.id for t in level.things]),
        ("node", [t.node for t in level.things]),
    ):
        yield from (
            f"two things share the {what} {key}"
            for key, n in Counter(ids).items()
            if n > 1
        )
    for thing in level.things:
        if (
            thing.built.family in (*kinds.PRODUCTS, "altar")
            and len(level.neighbours[thing.node]) != 1
        ):
            yield f"{thing} must stand on a dead end, since its pile blocks the node"
        if (
            thing.name in ("portal", "cableway")
            and len(level.beside(thing, thing.name)) != 1
        ):
            yield f"{thing} needs exactly one partner on the next node"
        elif thing.name == "cableway":
            (partner,) = level.beside(thing, "cableway")
            if partner.first != thing.first or {thing.second, partner.second} != {0, 1}:
                yield f"{thing} and its partner must share a key, and one must be the near station"
        if thing.name == "catapult":
            targets = level.beside(thing, *kinds.SIEGE_TARGETS)
            if len(targets) != 1 or level.things.index(targets[0]) > level.things.index(
                thing
            ):
                yield f"{thing} must neighbour one target and follow it in the file"
            if thing.first != 1:
                yield f"{thing} must start broken"
        if thing.name in kinds.SIEGE_TARGETS and not level.beside(thing, "catapult"):
            yield f"{thing} has no catapult on the next node"
        if thing.name in ("bridge1", "bridge4") and thing.second:
            yield f"{thing} has no stages"
        if (
            thing.name in ("hive", "bees")
            and sum(t.second == thing.second for t in level.named(thing.name)) > 1
        ):
            yield f"{thing} shares its number with another"


def layout_faults(level):
    left, bottom, right, top = kinds.SAFE_AREA
    boxes = [(thing, level.box(thing)) for thing in level.things if not thing.is_hidden]
    for thing in level.things:
        if thing.built.family in kinds.PRODUCTS:
            spawn = thing.spawn or {"x": 0, "y": 0}
            pile = kinds.KINDS["wood"].box(
                thing.at[0] + spawn["x"], thing.at[1] + spawn["y"]
            )
            boxes.append((f"the pile of {thing}", pile))
    for what, box in boxes:
        if (
            beyond := max(left - box[0], bottom - box[1], box[2] - right, box[3] - top)
        ) > 0:
            yield f"{what} reaches {beyond:.0f} units out of the safe area"
    for (first, one), (second, other) in combinations(boxes, 2):
        common = (*map(max, one[:2], other[:2]), *map(min, one[2:], other[2:]))
        if (
            _area(common) > MAX_OVERLAP * min(_area(one), _area(other))
            and second != f"the pile of {first}"
        ):
            yield f"{first} overlaps {second}"

    leaps = {thing.node for thing in level.named("portal", "cableway")}
    roads = [
        [level.places[node] for node in joint]
        for joint in level.joints
        if not leaps.issuperset(joint)
    ]
    for thing in level.things:
        middle = (thing.at[0], thing.at[1] + 20)
        if thing.kind.family == "bridge":
            offsets = [
                sorted(abs(a - b) for a, b in zip(level.places[n], thing.at))
                for n in level.neighbours[thing.node]
            ]
            if any(aside > MAX_BRIDGE_SLANT * ahead for aside, ahead in offsets):
                yield f"the road must cross {thing} straight across or straight up the screen"
        if thing.kind.stance == kinds.BUILDING:
            if any(_distance_to_road(middle, *road) < ROAD_CLEARANCE for road in roads):
                yield f"a road runs through {thing}: come to it from below or from the side"
            if (depth := _depth_under_tag(level, thing)) > 0:
                yield f"the roof of {thing} reaches {depth:.0f} units under the level's tag: move it down"


@functools.cache
def _building_pictures():
    """Both seasons' pictures: a level's file does not say whether its map lies in winter."""
    pictures = {}
    for atlas in ("buildings", "buildings_snow"):
        pictures |= json.loads((ROOT / f"assets/Atlases/{atlas}.json").read_text())[
            "sprites"
        ]
    return pictures


def _depth_under_tag(level, thing):
    """How far the tallest picture of a building reaches up behind the tag, judged by its outline."""
    left, bottom, right = TAG
    depth = 0
    pictures = _building_pictures()
    names = (
        name for plain in level.pictures(thing) for name in (plain, f"{plain}_snow")
    )
    for picture in (pictures[name] for name in names if name in pictures):
        outline = [(thing.at[0] + x, thing.at[1] + y) for x, y in picture["shape"]]
        # The outline is drawn a little loose about the picture, whose own top is exact.
        top = min(
            _top_between(outline, left, right), thing.at[1] + picture["bounds"][3]
        )
        depth = max(depth, top - bottom)
    return depth


def _top_between(outline, left, right):
    """The highest point of a closed outline between two x, or minus infinity if it lies beside them."""
    heights = [-math.inf]
    for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]):
        heights += [ay] * (left <= ax <= right)
        crossings = [x for x in (left, right) if min(ax, bx) < x < max(ax, bx)]
        heights += [ay + (by - ay) * (x - ax) / (bx - ax) for x in crossings]
    return max(heights)


def _area(box):
    return max(0, box[2] - box[0]) * max(0, box[3] - box[1])


def _distance_to_road(point, start, end):
    point, start, end = (complex(*place) for place in (point, start, end))
    share = ((point - start) / (end - start)).real if end != start else 0
    return abs(start + (end - start) * min(1, max(0, share)) - point)


class Progress:
    """A state of play in which all has been done that costs only endless goods. Other goods are counted."""

    def __init__(self, level, table, endless=()):
        self.level, self.table = level, table
        self.endless = set(endless)
        self.wallet = Counter({good: level.start[good] for good in GOODS})
        self.history = ()
        self._has_hired = False
        self._jobs = {thing: level.jobs(thing) for thing in level.things}
        self._paid = dict.fromkeys(level.things, 0)
        self.done = {
            thing
            for thing in level.things
            if not thing.rows and thing.kind.stance != kinds.BLOCKER
        }
        self.done |= {thing for thing in level.things if thing.is_hidden}
        self._settle()

    @property
    def key(self):
        return (
            *self._paid.values(),
            *(self.wallet[good] for good in GOODS),
            self._has_hired,
        )

    def grade(self, thing):
        """The grade that a building has now, or 0 while it is a plot."""
        return thing.grade + self._paid[thing] - len(thing.rows)

    def choices(self):
        """The state after each way of spending the counted goods."""
        for thing in self.level.things:
            if (job := self._next_job(thing)) and self._can_pay(job.cost):
                yield self._after(thing, job.cost)
        for market in self._open_markets():
            price = market.trade[0]
            if self._can_pay(price) and not self.endless.issuperset(price):
                yield self._after(market, price)

    def crew_at(self, node):
        crew = Counter()
        for home, reach in self._reach.items():
            crew[HOMES[home.built.family]] += self.grade(home) * (node in reach)
        crew["warden"] = min(crew["warden"], self._wardens)
        return crew

    def is_in_dark(self, thing):
        return self._lights is not None and all(
            math.dist(thing.at, at) > far for at, far in self._lights
        )

    def _can_pay(self, cost):
        return all(
            good in self.endless or self.wallet[good] >= n for good, n in cost.items()
        )

    def _after(self, thing, cost):
        state = copy.copy(self)
        state.endless, state.done, state._paid = (
            set(self.endless),
            set(self.done),
            dict(self._paid),
        )
        state.wallet = self.wallet - cost
        state.history += (thing,)
        if thing.name == "market":
            state.wallet += thing.trade[1]
            state._has_hired |= "warden" in thing.trade[1]
        else:
            state._work(thing, self._next_job(thing))
        state._settle()
        return state

    def _work(self, thing, job):
        self._paid[thing] += 1
        self.wallet = self.wallet + Counter(
            {good: n * job.crew.total() for good, n in job.reward.items()}
        )
        if self._paid[thing] >= len(thing.rows):
            self.done.add(thing)
            if thing.name in ("portal", "cableway"):
                self.done.update(self.level.beside(thing, thing.name))
            if thing.name == "hive":
                self.done.update(
                    bees
                    for bees in self.level.named("bees")
                    if bees.second == thing.second
                )

    def _settle(self):
        has_changed = True
        while has_changed:
            self._survey()
            found = self._find_endless() - self.endless
            self.endless |= found
            has_changed = bool(found)
            for thing in self.level.things:
                if (job := self._next_job(thing)) and self.endless.issuperset(job.cost):
                    self._work(thing, job)
                    has_changed = True
        self.wallet = Counter(
            {good: n for good, n in self.wallet.items() if good not in self.endless}
        )

    def _is_open_to(self, member, thing):
        return (
            thing in self.done
            and self.crew_at(thing.node)[member]
            and not self.is_in_dark(thing)
        )

    def _open_markets(self):
        return [
            market
            for market in self.level.named("market")
            if self._is_open_to("worker", market)
        ]

    def _find_endless(self):
        found = set()
        for thing in self.level.things:
            if thing.products and self._is_open_to("worker", thing):
                if thing.name != "altar" or self._is_open_to("jester", thing):
                    found |= thing.products
        for market in self._open_markets():
            price, ware = market.trade
            if self.endless.issuperset(price):
                found.update(ware)
        return found

    def _find_lights(self):
        """The place and the radius of every light that has shone, or None in a level that is not dark."""
        bonfires = self.level.named("bonfire")
        if all(bonfire.is_hidden for bonfire in bonfires):
            return None
        houses = [thing for thing in self.done if thing.built.family == "house"]
        lit = [
            bonfire
            for bonfire in bonfires
            if bonfire in self.done and not bonfire.is_hidden
        ]
        groups = {bonfire.second for bonfire in lit} | ({0} if houses else set())
        lit += [
            bonfire
            for bonfire in bonfires
            if bonfire.is_hidden and bonfire.second in groups
        ]
        return [(house.at, 2 * LIGHT_RADIUS) for house in houses] + [
            (fire.at, LIGHT_RADIUS) for fire in lit
        ]

    def _survey(self):
        level = self.level
        self._lights = self._find_lights()
        closed = {
            t.node
            for t in level.things
            if t.kind.stance == kinds.BLOCKER and t not in self.done
        }
        homes = [thing for thing in self.done if thing.built.family in HOMES]
        self._reach = {home: level.flood([home.node], closed) for home in homes}
        lodged = set().union(
            *(self._reach[home] for home in homes if home.built.family == "wardens")
        )
        sources = (
            ["cage", *kinds.BEASTS]
            if self.done.intersection(level.named("pool"))
            else ["cage"]
        )
        self._wardens = sum(
            thing in self.done and thing.node in lodged
            for thing in level.named(*sources)
        )
        self._wardens += math.inf if "warden" in self.endless else self._has_hired

    def _next_job(self, thing):
        """The job that a crew could start on it now if it were paid for, or None."""
        level, jobs, paid = self.level, self._jobs[thing], self._paid[thing]
        if (
            paid == len(jobs)
            or (thing in self.done and paid < len(thing.rows))
            or self.is_in_dark(thing)
        ):
            return None
        if thing.name == "cableway" and thing.second:
            return None
        if thing.name == "fire":
            if not any(
                w in self.done and self.crew_at(w.node)["warden"]
                for w in level.named("well")
            ):
                return None
        node = thing.node
        if thing.name in kinds.SIEGE_TARGETS:
            catapults = [
                catapult
                for catapult in level.beside(thing, "catapult")
                if catapult in self.done
            ]
            if not catapults:
                return None
            node = catapults[0].node
        job = self.table[jobs[paid]]
        return None if job.crew - self.crew_at(node) else job


def progress_faults(level, progress):
    for thing in level.things:
        if thing.name == "trex" or thing.is_hidden:
            continue
        if progress.is_in_dark(thing):
            yield f"{thing} stays in the dark: no light that can be lit reaches it"
        elif thing not in progress.done:
            crew = ", ".join(
                f"{n} {who}"
                for row in thing.rows[:1]
                for who, n in progress.table[row].crew.items()
            )
            yield f"{thing} can never be done (it takes {crew or 'its hive'})"
        elif thing.built.family not in HOMES and not +progress.crew_at(thing.node):
            yield f"nobody can reach {thing}"
    roamers = {enemy["objectType"] for enemy in level.description["enemies"]} - {
        kinds.ROAMERS["chest"]
    }
    if roamers and not any(progress.crew_at(node)["warden"] for node in level.places):
        yield "there is no warden to drive the enemies off"


def patrol_faults(level):
    """A patrol has to be open by the time its enemy appears."""
    for enemy in level.description["enemies"]:
        stops = [point["globalPathPoint_id"] for point in enemy["path"]["points"]]
        gone = {entry["obj_id"] for entry in enemy["conditions"]["objectsToRemove"]}
        closed = {
            t.node
            for t in level.things
            if t.kind.stance == kinds.BLOCKER and t.id not in gone
        }
        if len(stops) < 2:
            yield f"enemy {enemy['id']} needs at least two stops"
        elif enemy["objectType"] == kinds.ROAMERS["snatcher"] and stops[0] == stops[-1]:
            yield f"enemy {enemy['id']}: a snatcher on a closed loop never gives its pile up"
        for start, end in zip(stops, stops[1:]):
            if end not in level.flood([start], closed):
                ends = f"{level.places[start]} to {level.places[end]}"
                yield f"enemy {enemy['id']} is blocked from {ends}: let it come after what is in the way"


def task_faults(level):
    tasks = level.description["level_tasks"]
    if not 1 <= len(tasks) <= MAX_TASKS:
        yield f"a level has 1 to {MAX_TASKS} tasks"
    for task in tasks:
        name = TASK_NAMES.get(task["task_type"])
        if not name:
            yield f"task kind {task['task_type']} counts nothing or has no text"
        elif TASKS[name][1]:
            if (found := _count(level, name, level.things, level.top_grade)) < task[
                "task_amount"
            ]:
                yield f"{name} asks for {task['task_amount']}, but only {found} can count"
    limits = [
        level.description["end_condition"][f"end_condition_amount0{stars}"]
        for stars in (3, 2, 1)
    ]
    if not 0 < limits[0] < limits[1] < limits[2]:
        yield "the star times must rise"


def _count(level, task, done, grade_of):
    """How far a task gets when these things are done and the buildings stand at these grades."""
    names = TASKS[task][1].split()
    if names == ["snatcher"]:
        return sum(
            enemy["objectType"] == kinds.ROAMERS["snatcher"]
            for enemy in level.description["enemies"]
        )
    wanted = kinds.KINDS[names[0]]
    if wanted.family in (*HOMES, *kinds.PRODUCTS):
        family = [
            thing for thing in level.things if thing.built.family == wanted.family
        ]
        grade = int(wanted.name[-1]) if wanted.name[-1].isdigit() else 1
        able = [
            thing
            for thing in family
            if (thing.name == "plot" or thing.kind.number < wanted.number)
            and grade_of(thing) >= grade
        ]
    else:
        family = level.named(*names)
        able = [thing for thing in family if thing.rows and not thing.is_hidden]
    able = [thing for thing in able if thing in done]
    if any(thing.marked for thing in family):
        able = [thing for thing in able if thing.marked]
    return len(able) // 2 if wanted.name == "portal" else len(able)


def budget(level, table):
    """What doing everything once costs, and what lies about."""
    cost, supply = Counter(), Counter({good: level.start[good] for good in GOODS})
    for thing in level.things:
        is_second_of_pair = thing.name in ("portal", "cableway") and any(
            other.id < thing.id for other in level.beside(thing, thing.name)
        )
        for row in [] if thing.is_hidden or is_second_of_pair else thing.rows:
            cost += table[row].cost
            supply += Counter(
                {
                    good: n * table[row].crew.total()
                    for good, n in table[row].reward.items()
                }
            )
    return cost, supply


def _open_tasks(level, state):
    """The tasks that endless goods alone do not finish."""
    for task in level.description["level_tasks"]:
        name = TASK_NAMES[task["task_type"]]
        if not TASKS[name][1]:
            is_done = name.removeprefix("gather_") in state.endless
        elif name == "remove_lizard":
            is_done = "food" in state.endless and any(
                state.crew_at(node)["warden"] for node in level.places
            )
            is_done = (
                is_done and len(_loose(level, state, "snatcher")) >= task["task_amount"]
            )
        else:
            is_done = (
                _count(level, name, state.done, state.grade) >= task["task_amount"]
            )
        if not is_done:
            yield name


def _loose(level, state, *names):
    gone = {thing.id for thing in state.done}
    return [
        enemy
        for enemy in level.description["enemies"]
        if enemy["objectType"] in (kinds.ROAMERS[name] for name in names)
        and gone.issuperset(
            entry["obj_id"] for entry in enemy["conditions"]["objectsToRemove"]
        )
    ]


def dead_end_faults(level, table):
    """Tries every way of spending what can run out. After each, endless goods must finish the tasks."""
    safe = set()

    def find_dead_end(state, trail):
        if state.key in safe or not any(_open_tasks(level, state)):
            return None
        may_be_robbed = _loose(level, state, "snatcher") and level.named(
            *set(GOODS) - state.endless
        )
        may_chase_food_away = (
            _loose(level, state, "snatcher", "raptor") and "food" not in state.endless
        )
        only_trades = state.key in trail or len(trail) > MAX_PURCHASES
        if may_be_robbed or may_chase_food_away or only_trades:
            return state
        is_stuck = True
        for choice in state.choices():
            is_stuck = False
            if found := find_dead_end(choice, trail | {state.key}):
                return found
        safe.add(state.key)
        return state if is_stuck else None

    if state := find_dead_end(Progress(level, table), frozenset()):
        spent = (
            ", ".join(f"{thing.name} {thing.id}" for thing in state.history)
            or "nothing"
        )
        lacking = ", ".join(good for good in GOODS if good not in state.endless)
        tasks = ", ".join(_open_tasks(level, state))
        yield f"dead end: after paying for {spent}, there is no source of {lacking} for {tasks}"


def level_faults(level, table):
    yield from graph_faults(level)
    yield from layout_faults(level)
    yield from patrol_faults(level)
    unwinnable = [
        *progress_faults(level, Progress(level, table, endless=GOODS)),
        *task_faults(level),
    ]
    yield from unwinnable or dead_end_faults(level, table)


def _budget_line(level, table):
    cost, supply = budget(level, table)
    endless = Progress(level, table).endless
    goods = (
        f"{good} {cost[good]}/{supply[good]}{'+' * (good in endless)}" for good in GOODS
    )
    return f"{len(level.things)} things; cost of all/at hand (+ is endless): {', '.join(goods)}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument(
        "levels",
        nargs="*",
        type=Path,
        help="level files (default: all of assets/Levels)",
    )
    parser.add_argument(
        "--budget", action="store_true", help="also say what each level costs and holds"
    )
    options = parser.parse_args()

    table = read_table(ROOT / "assets/Config/config.tsv")
    faults = [f"config.tsv: {fault}" for fault in table_faults(table)]
    paths = options.levels or sorted((ROOT / "assets/Levels").glob("level_*.txt"))
    for path in paths:
        level = Level(json.loads(path.read_text()))
        faults += [f"{path.stem}: {fault}" for fault in level_faults(level, table)]
        if options.budget:
            print(f"{path.stem}: {_budget_line(level, table)}")
    print("\n".join([*faults, f"{len(paths)} levels checked, {len(faults)} faults."]))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
