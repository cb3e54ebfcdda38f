"""Remakes whatever in assets/ is older than its sources in art/."""

import os

# One thread to a process: the work is spread over processes, and sums must come out the same each time.
os.environ.update(OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1", RAYON_NUM_THREADS="1")

import argparse
import ast
import hashlib
import importlib
import re
from functools import cache
from multiprocessing import Pool

from pipeline import ART, ASSETS

STAMPS = ART / "stamps"

_steps = []  # Filled before the workers fork, so that a step need not be picklable.


@cache
def _imports(file):
    """The files of art/ that a module imports."""
    names = []
    for node in ast.walk(ast.parse(file.read_text())):
        if isinstance(node, ast.Import):
            names += [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            names += [node.module] + [f"{node.module}.{alias.name}" for alias in node.names]
    paths = [ART / name.replace(".", "/") for name in names]
    return [
        file for path in paths for file in (path.with_suffix(".py"), path / "__init__.py") if file.exists()
    ]


def _fingerprint(module_file, target):
    files, pending = set(target.sources), [module_file]
    while pending:
        file = pending.pop()
        if file not in files:
            files.add(file)
            pending += _imports(file)
    return hashlib.sha256(b"".join(file.read_bytes() for file in sorted(files))).hexdigest()[:16] + "\n"


def _targets():
    """Every target with the fingerprint of its sources."""
    for file in sorted(ART.rglob("*.py")):
        if re.search(r"^TARGETS\b", file.read_text(), re.MULTILINE):
            module = importlib.import_module(".".join(file.relative_to(ART).with_suffix("").parts))
            for target in module.TARGETS:
                yield target, _fingerprint(file, target)


def _stamp(target):
    return STAMPS / target.name.replace("/", ".")


def _is_current(target, fingerprint):
    made = _stamp(target).exists() and _stamp(target).read_text() == fingerprint
    return made and all((ASSETS / output).exists() for output in target.outputs)


def _run_step(index):
    return _steps[index]()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="remake only the targets whose names contain one of these")
    parser.add_argument("--force", action="store_true", help="remake even what is up to date")
    parser.add_argument("--list", action="store_true", help="name what is out of date and stop")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    work = []
    for target, fingerprint in _targets():
        wanted = not options.names or any(name in target.name for name in options.names)
        if wanted and (options.force or not _is_current(target, fingerprint)):
            steps = target.steps()
            work.append((target, fingerprint, len(steps)))
            _steps.extend(steps)
    if options.list or not work:
        print("\n".join(target.name for target, _, _ in work) or "Everything is up to date.")
        return

    STAMPS.mkdir(exist_ok=True)
    with Pool(options.jobs) as pool:
        results = pool.imap(_run_step, range(len(_steps)))
        for number, (target, fingerprint, count) in enumerate(work, 1):
            print(f"[{number}/{len(work)}] {target.name}", flush=True)
            target.finish([next(results) for _ in range(count)])
            _stamp(target).write_text(fingerprint)


if __name__ == "__main__":
    main()
