"""Remakes whatever in assets/ is older than its sources in art/."""

import os

# One thread to a process: the work is spread over processes, and sums must come out the same each time.
os.environ.update(OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1", RAYON_NUM_THREADS="1")
# numpy picks some of its routines by the processor: where there is AVX-512, exp, log, power and the like run other
# code, whose results differ in the last bit, and a value on a threshold then tips pixels the other way. Held to
# the code that every x86-64 runs, a target comes out the same bytes on any. (It warns of the names that this
# processor lacks anyway.)
os.environ[
    "NPY_DISABLE_CPU_FEATURES"
] = "SSSE3 SSE41 POPCNT SSE42 AVX F16C FMA3 AVX2 AVX512F AVX512CD AVX512_SKX AVX512_CLX AVX512_CNL AVX512_ICL"

import warnings

warnings.filterwarnings("ignore", "During parsing environment variable", RuntimeWarning)

import argparse
import importlib
import json
import re
from multiprocessing import Pool

from pipeline import ART, ASSETS, footprint

STAMPS = ART / "stamps"

_steps = []  # Filled before the workers fork, so that a step need not be picklable.


def _targets():
    for file in sorted(ART.rglob("*.py")):
        if re.search(r"^TARGETS\b", file.read_text(), re.MULTILINE):
            module = importlib.import_module(".".join(file.relative_to(ART).with_suffix("").parts))
            yield from module.TARGETS


def _stamp(target):
    return STAMPS / target.name.replace("/", ".")


def _read_stamp(target):
    """The parts that the target used when it was last made, with their digests then; None if there are none."""
    try:
        lines = [json.loads(line) for line in _stamp(target).read_text().splitlines()]
    except (OSError, ValueError):
        return None
    if not lines or not all(isinstance(line, list) and len(line) > 1 for line in lines):
        return None  # A stamp of another kind
    return [(tuple(part), digest) for *part, digest in lines if part[0] != footprint.DRAWN]


def _is_current(target):
    parts = _read_stamp(target)
    made = parts is not None and all(footprint.digest(part, target) == digest for part, digest in parts)
    return made and all((ASSETS / output).exists() for output in target.outputs)


def _write_stamp(target, parts, drawn):
    lines = [json.dumps([*part, footprint.digest(part, target)]) for part in parts]
    lines += [json.dumps([footprint.DRAWN, name, digest]) for name, digest in drawn.items()]
    _stamp(target).write_text("".join(line + "\n" for line in sorted(lines)))


def _drawn(target, steps, made):
    """For each sprite that a step of the target drew, a digest of its recipe and of what that step used."""
    names = target.step_names()
    if names is None:
        return {}
    drawn = {}
    for name, step, (_, parts) in zip(names, steps, made):
        lines = [
            footprint.describe_value(step),
            *sorted(repr([*p, footprint.digest(p, target)]) for p in parts),
        ]
        drawn[name] = footprint.digest_text("\n".join(lines))
    return drawn | {
        alias: drawn[original] for alias, original in target.aliases().items() if original in drawn
    }


def _run_step(index):
    return footprint.record(_steps[index])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="remake only the targets whose names contain one of these")
    parser.add_argument("--force", action="store_true", help="remake even what is up to date")
    parser.add_argument("--list", action="store_true", help="name what is out of date and stop")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    targets, named = list(_targets()), []
    # A target that lays what others make, such as a guide, is looked at once those are remade.
    for later in (False, True):
        work = [target for target in targets if target.reads_made == later and _is_wanted(target, options)]
        named += [target.name for target in work]
        if work and not options.list:
            _remake(work, options.jobs)
    if options.list or not named:
        print("\n".join(named) or "Everything is up to date.")


def _is_wanted(target, options):
    wanted = not options.names or any(name in target.name for name in options.names)
    return wanted and (options.force or not _is_current(target))


def _remake(work, jobs):
    STAMPS.mkdir(exist_ok=True)
    first, counts = len(_steps), []
    for target in work:
        steps = target.steps()
        _steps.extend(steps)
        counts.append(len(steps))
    with Pool(jobs) as pool:
        results = pool.imap(_run_step, range(first, len(_steps)))  # `first` then follows the targets' steps
        for number, (target, count) in enumerate(zip(work, counts), 1):
            print(f"[{number}/{len(work)}] {target.name}", flush=True)
            made = [next(results) for _ in range(count)]
            _, used = footprint.record(lambda: target.finish([result for result, _ in made]))
            parts = {("target",), ("sources",), *used}.union(*(parts for _, parts in made))
            _write_stamp(target, parts, _drawn(target, _steps[first : first + count], made))
            first += count
    footprint.forget_drawn()


if __name__ == "__main__":
    main()
