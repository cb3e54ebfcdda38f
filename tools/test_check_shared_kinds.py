#!/usr/bin/env python3
"""The check of the kinds that the art and the game share must find a kind added on one side only."""

import copy
import unittest

import check_shared_kinds

ART = check_shared_kinds.read_art()
GAME, _ = check_shared_kinds.read_game()


def with_new_decoration(sides):
    art, game = sides
    art["decorations"].append("test_moss")
    art["drawings"].add("test_moss")


def with_new_environment_type(sides):
    game = sides[1]["EnvironmentType"]
    game["Env_test_moss"] = game.pop("Env_Max")
    game["Env_Max"] = game["Env_test_moss"] + 1


def listed_alike_but_not_drawn(sides):
    with_new_environment_type(sides)
    sides[0]["decorations"].append("test_moss")


def swap_plans(sides):
    plans = sides[1]["plans"]
    plans[0], plans[1] = plans[1], plans[0]


class SharedKindsTest(unittest.TestCase):
    def test_finds_a_kind_on_one_side_only(self):
        cases = [
            ("decoration in the art only", with_new_decoration, r"Env_test_moss = \d+ is in DECORATIONS"),
            ("decoration in the game only", with_new_environment_type, r"Env_test_moss = \d+ is in src/"),
            ("decoration drawn only", lambda s: s[0]["drawings"].add("moss"), "moss is drawn"),
            (
                "decoration listed alike, drawn nowhere",
                listed_alike_but_not_drawn,
                "test_moss is drawn nowhere",
            ),
            (
                "undrawn decoration drawn",
                lambda s: s[0]["drawings"].add("obst_swamp02"),
                "obst_swamp02 is drawn",
            ),
            ("kind in the art only", lambda s: s[0]["kinds"].update(kiln=900), "kiln = 900"),
            ("kind in the game only", lambda s: s[1]["ObjectType"].update(Obj_Kiln=109), "Obj_Kiln = 109"),
            ("task of another number", lambda s: s[0]["tasks"].update(remove_bulb=86), "remove_bulb is 86"),
            ("resource out of order", lambda s: s[0]["resources"].reverse(), "Res_Food is 5"),
            ("boost in the game only", lambda s: s[1]["BoostType"].update(Thaw=11), "Thaw = 11"),
            ("plots in another order", swap_plans, "plot:"),
            ("sound in the game only", lambda s: s[1]["AudioClipId"].update(sound_kiln=65), "sound_kiln"),
            ("sound in the art only", lambda s: s[0]["sounds"].add("sound_kiln"), "sound_kiln"),
        ]
        for name, slip, fault in cases:
            with self.subTest(name):
                sides = copy.deepcopy((ART, GAME))
                slip(sides)
                self.assertRegex("\n".join(check_shared_kinds.faults(*sides)), fault)

    def test_numbers_the_enumerators_as_the_compiler_does(self):
        text = (
            "HEARTHWARD_ENUM(Crop, corn = 1, grapes) // pumpkin\nenum class Boost { None, Thaw = 4, Gust };"
        )
        expected = {"Crop": {"corn": 1, "grapes": 2}, "Boost": {"None": 0, "Thaw": 4, "Gust": 5}}
        self.assertEqual((expected, []), check_shared_kinds.enumerations(text))

    def test_names_an_enumerator_that_it_cannot_read(self):
        cases = [
            ("hexadecimal", "HEARTHWARD_ENUM(Crop, corn = 0x10, grapes)", "Crop::corn = 0x10"),
            ("shifted", "enum class Crop { corn = 1 << 2 };", "Crop::corn = 1 << 2"),
            ("from another", "enum class Crop { corn, grapes = corn + 1 };", "Crop::grapes = corn + 1"),
        ]
        for name, text, fault in cases:
            with self.subTest(name):
                found, unread = check_shared_kinds.enumerations(text, "crops.h")
                self.assertEqual({}, found)
                self.assertEqual([f"crops.h: {fault} cannot be read, as it is no decimal"], unread)

    def test_keeps_enumerations_of_one_name_in_two_headers_apart(self):
        sources = {header: "" for header in check_shared_kinds.GAME_ENUMERATIONS.values()}
        sources["src/data/object_type.h"] = "HEARTHWARD_ENUM(ObjectType, Obj_None, Obj_Kiln)"
        sources["src/data/task_type.h"] = "enum class ObjectType { Other = 0x10 };"
        game, unread = check_shared_kinds.game_enumerations(sources)
        self.assertEqual({"Obj_None": 0, "Obj_Kiln": 1}, game["ObjectType"])
        self.assertIn(
            "src/data/task_type.h: ObjectType::Other = 0x10 cannot be read, as it is no decimal", unread
        )
        self.assertIn("src/data/environment_type.h: EnvironmentType is not declared there", unread)


if __name__ == "__main__":
    unittest.main()
