#!/usr/bin/env python3
"""The level checker must find the faults that make a level unwinnable, and pass their mended twins."""

import unittest
from collections import Counter
from functools import reduce
from operator import add, or_

import check_levels
from levels.codes import TASKS
from levels.kinds import KINDS, ROAMERS

TABLE = check_levels.read_table(check_levels.ROOT / "assets/Config/config.tsv")


def enough_for_one(*names):
    """A wallet that pays for the first job of any one of these kinds, at the shipped prices."""
    return dict(reduce(or_, (TABLE[KINDS[name].row].cost for name in names)))


def enough_for_all(*names):
    return dict(reduce(add, (TABLE[KINDS[name].row].cost for name in names)))


def level(road, task="gather_food", spacing=250, **wallet):
    """A level that is one straight road of things, each written as name[:first[:second]]."""
    points, objects = [], []
    for node, word in enumerate(road.split()):
        name, first, second, *_ = [*word.split(":"), 0, 0]
        place = {"pos_x": -870 + node * spacing, "pos_y": 0}
        points.append({"id": node, **place})
        integers = {"additionalInfo_1": int(first), "additionalInfo_2": int(second), "additionalInfo_3": 0}
        objects.append({"id": node, "type": KINDS[name].number, "object_pointId": node, **place, **integers})
        objects[-1]["pos_y"] = 62 * (KINDS[name].stance == "building")
    description = {
        "start_condition": {"food": 0, "wood": 0, "stone": 0, "gem": 0, **wallet},
        "end_condition": {f"end_condition_amount0{stars}": 400 - 100 * stars for stars in (1, 2, 3)},
        "level_tasks": [{"task_type": TASKS[task][0], "task_amount": 1}],
        "path_points": points,
        "path_joints": [{"point_id01": node - 1, "point_id02": node} for node in range(1, len(points))],
        "objects": objects,
        "enemies": [],
    }
    return check_levels.Level(description)


def faults(*args, **options):
    """All but the dead ends, which a bare road is full of."""
    found = check_levels.level_faults(level(*args, **options), TABLE)
    return "\n".join(fault for fault in found if not fault.startswith("dead end:"))


class CheckerTest(unittest.TestCase):
    def test_finds_each_fault_and_passes_its_mended_twin(self):
        cases = [
            ("house1 rock3", "house2 rock3", "takes 2 worker"),
            ("house1 mill1 food", "house1 food mill1", "dead end"),
            ("house1 bees:0:1 hive:0:1", "house1 hive:0:1 bees:0:1", "bees 1"),
            ("shaman cage snake wardens1", "shaman cage wardens1 snake", "snake 2"),
            ("shaman cage wardens1 fire well", "shaman cage wardens1 well fire", "fire 3"),
            ("shaman portal food portal", "shaman portal portal", "partner"),
            ("house2 cableway:2:1 cableway:2:0", "house2 cableway:2:0 cableway:2:1", "cableway 1"),
            ("house1 bonfire:2 food food", "house1 food bonfire:2 food", "3 at -120,0 stays in the dark"),
        ]
        for broken, mended, fault in cases:
            with self.subTest(broken):
                self.assertIn(fault, faults(broken))
                self.assertEqual("", faults(mended))

    def test_finds_a_way_to_run_dry(self):
        food_for_wood, wood_for_gems = "market:2:1002", "market:1001:3001"
        upgrade = enough_for_one("mill1", "house2")
        cases = [
            # The only food goes on the wrong obstacle, unless there is none or enough for both.
            ("mill1 log1 house1 rock1", "gather_food", enough_for_one("log1", "rock1"), "paying for rock1"),
            ("mill1 log1 house1", "gather_food", enough_for_one("log1"), None),
            ("mill1 log1 house1 rock1", "gather_food", enough_for_all("log1", "rock1"), None),
            # An upgrade, one stage of a bridge and a market are all ways to waste the price of the mill.
            ("plot:1 house1", "gather_food", upgrade, None),
            ("plot:1 house1", "gather_food", {**upgrade, "house01": 2}, "paying for house1"),
            ("plot:1 house1 bridge2", "gather_food", enough_for_one("mill1", "bridge2"), "for bridge2"),
            (f"plot:1 house1 {wood_for_gems}", "gather_food", {"wood": 40}, "paying for market"),
            # Endless food buys endless wood, but not from behind a job that costs wood.
            (f"mill1 house1 {food_for_wood} swamp1", "remove_swamp", {}, None),
            (f"mill1 house1 swamp1 {food_for_wood}", "gather_wood", {}, "no source of wood"),
            # A second worker has to be paid for too.
            ("mill1 house1 rock3", "remove_stone", {"house01": 2}, "for remove_stone"),
        ]
        for road, task, start, fault in cases:
            with self.subTest(road=road, start=start):
                found = "".join(check_levels.level_faults(level(road, task, **start), TABLE))
                self.assertIn(fault, found) if fault else self.assertEqual("", found)

    def test_does_not_rely_on_what_an_enemy_may_cost(self):
        cases = [
            ("snatcher", level("mill1 swamp1 house1 wood berries", "remove_swamp")),
            ("raptor", level("mill1 log1 house1", food=1)),
        ]
        for name, haunted in cases:
            with self.subTest(name):
                self.assertEqual([], list(check_levels.dead_end_faults(haunted, TABLE)))
                enemy = {"objectType": ROAMERS[name], "conditions": {"objectsToRemove": []}}
                haunted.description["enemies"].append(enemy)
                self.assertIn("no source of", next(check_levels.dead_end_faults(haunted, TABLE)))

    def test_counts_only_what_counts_toward_a_task(self):
        self.assertIn("only 0 can count", faults("house1 trunk", "remove_wood"))
        self.assertIn("only 0 can count", faults("house1 mill1", "build_mill01"))
        self.assertEqual("", faults("house1 plot:1", "build_mill01"))

    def test_finds_what_cannot_be_tapped(self):
        self.assertIn("overlaps", faults("house1 food food", spacing=50))
        self.assertIn("safe area", faults("house1 food", spacing=1900))

    def test_keeps_roofs_clear_of_the_tag_under_the_clock(self):
        cases = [
            # A hut at the top centre that may grow to the third grade, and the same hut lower down.
            ("house1", (0, 392), {"house01": 3}, "house1 0 at 0,392 reaches 55 units"),
            ("house1", (0, 330), {"house01": 3}, None),
            # One that stays at the first grade is lower.
            ("house1", (0, 392), {}, None),
            # Only the low eave of one further right is behind the tag, though its picture's box reaches in.
            ("house1", (480, 392), {"house01": 3}, None),
            # A castle's ruin is low, but the restored castle is not.
            ("castle", (0, 392), {}, "castle 0 at 0,392 reaches 57 units"),
            # Snow on a sawmill's roof makes it a little taller than in summer.
            ("sawmill1 house1", (0, 365), {"sawmill01": 3}, "sawmill1 0 at 0,365 reaches 2 units"),
        ]
        for road, place, start, fault in cases:
            with self.subTest(road=road, place=place, start=start):
                tagged = level(road, **start)
                tagged.things[0].at = place
                found = "".join(check_levels.layout_faults(tagged))
                self.assertIn(fault, found) if fault else self.assertNotIn("tag", found)

    def test_finds_a_wrong_crew_in_the_table(self):
        table = {**TABLE, "remove_gate": check_levels.Action(Counter(worker=1), Counter(), 3, Counter())}
        self.assertEqual(["remove_gate must take exactly one shaman"], list(check_levels.table_faults(table)))


if __name__ == "__main__":
    unittest.main()
