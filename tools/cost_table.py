#!/usr/bin/env python3
"""Writes the table of what things cost in docs/levels.md from assets/Config/config.tsv, or checks that it agrees.

    tools/cost_table.py           # rewrites the table
    tools/cost_table.py --check   # fails if the table is not what the prices give (scripts/lint runs this)
"""

import argparse
import sys

import check_levels
from levels.kinds import KINDS

DOC = check_levels.ROOT / "docs/levels.md"
CONFIG = check_levels.ROOT / "assets/Config/config.tsv"
BEGIN = "<!-- The table below is made by tools/cost_table.py from assets/Config/config.tsv. -->"
END = "<!-- The end of the made table. -->"
_LETTERS = dict(zip(check_levels.GOODS, "fwsg"))


def _goods(counter):
    return " ".join(f"{counter[good]}{_LETTERS[good]}" for good in check_levels.GOODS if counter[good]) or "-"


def _crew(counter):
    return ", ".join(f"{number} {name}{'s' * (number > 1)}" for name, number in sorted(counter.items()))


def table(prices):
    """The Markdown table: a line to each row of the prices, with the things of the level language that use it."""
    things = {}
    for kind in KINDS.values():
        things.setdefault(kind.row, []).append(kind.name)
    lines = ["| row | things | crew | cost | seconds | gives |", "|---|---|---|---|---|---|"]
    for row, action in prices.items():
        cells = [row, " ".join(things.get(row, [])), _crew(action.crew), _goods(action.cost), action.seconds]
        lines.append("| " + " | ".join(map(str, [*cells, _goods(action.reward)])) + " |")
    return "\n".join(lines)


def with_table(text, prices):
    before, found, rest = text.partition(BEGIN + "\n")
    if not found or END not in rest:
        raise SystemExit(f"{DOC} lacks the lines that enclose the cost table")
    return before + BEGIN + "\n" + table(prices) + "\n" + END + rest.split(END, 1)[1]


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("--check", action="store_true")
    options = parser.parse_args()
    text, made = DOC.read_text(), with_table(DOC.read_text(), check_levels.read_table(CONFIG))
    if options.check:
        if text != made:
            print(
                f"{DOC} has another cost table than {CONFIG} gives: run tools/cost_table.py", file=sys.stderr
            )
            return 1
        return 0
    DOC.write_text(made)
    return 0


if __name__ == "__main__":
    sys.exit(main())
