"""What a target really used while it was made, and what each of those parts is now.

A target's stamp lists the parts that it used, each with a digest, and the target is out of date only when one of
them is no longer what it was. The parts are:

- `("target",)`: the target itself, as it was set up (an atlas's recipes, a closure's values);
- `("sources",)`: the files that it reads besides Python (a score, the lines of a level that it paints);
- `("code", module, name)`: a function or class at the top of a module of art/ that ran, as parsed, so that a
  comment or a blank line changes nothing;
- `("value", module, name)`: a value at the top of a module that the code that ran names, such as a palette;
- `("item", module, name, key)` and `("index", module, name, key)`: one entry of a `Table` or `Listing`, which
  note what is looked up in them, so that a drawing or a decoration added to one stales nothing that did not use
  it;
- `("call", module, name, *arguments)`: what a function of art/ gives for these arguments, noted by `note_call`
  (a sprite of an atlas that a picture lays, for instance), and `("file", path)`, noted by `note_file`.
"""

import ast
import cProfile
import functools
import hashlib
import importlib
import importlib.util
import json
import re
import sys
import types
from pathlib import Path

from pipeline import ART

_noted = None  # The parts noted while a target is made, or None between makes.


class Table(dict):
    """A dictionary that notes which of its keys are looked up, and that it was read whole if it is walked."""

    def __init__(self, module, name, entries):
        super().__init__(entries)
        self._home = (module, name)

    def _note(self, key):
        _note("item", *self._home, key)

    def __getitem__(self, key):
        self._note(key)
        return super().__getitem__(key)

    def get(self, key, default=None):
        self._note(key)
        return super().get(key, default)

    def __contains__(self, key):
        self._note(key)
        return super().__contains__(key)

    def __iter__(self):
        _note("value", *self._home)
        return super().__iter__()

    def keys(self):
        _note("value", *self._home)
        return super().keys()

    def values(self):
        _note("value", *self._home)
        return super().values()

    def items(self):
        _note("value", *self._home)
        return super().items()

    def __len__(self):
        _note("value", *self._home)
        return super().__len__()


class Listing(list):
    """A list that notes which of its entries are looked for by value, and that it was read whole otherwise."""

    def __init__(self, module, name, entries):
        super().__init__(entries)
        self._home = (module, name)

    def index(self, value, *bounds):
        _note("index", *self._home, value)
        return super().index(value, *bounds)

    def __contains__(self, value):
        _note("index", *self._home, value)
        return super().__contains__(value)

    def __iter__(self):
        _note("value", *self._home)
        return super().__iter__()

    def __getitem__(self, index):
        _note("value", *self._home)
        return super().__getitem__(index)

    def __len__(self):
        _note("value", *self._home)
        return super().__len__()


DRAWN = "drawn"  # A stamp's line for a sprite that the target drew, which a picture that lays it may note.
_drawn = {}


def drawn_digest(name):
    """The digest of how a sprite of an atlas is drawn, from the atlases' stamps; a picture that lays it notes this
    rather than its pixels, which change a little whenever anything of its atlas is remade."""
    if not _drawn:
        for stamp in sorted((ART / "stamps").glob("Atlases.*")):
            for line in stamp.read_text().splitlines():
                if line.startswith(f'["{DRAWN}"'):
                    _, sprite, digest = json.loads(line)
                    _drawn[sprite] = digest
    return _drawn.get(name)


def forget_drawn():
    _drawn.clear()


def note_file(path):
    """Notes that what is made depends on a file (below assets/, for one that another target makes)."""
    _note("file", str(Path(path).resolve().relative_to(ART.parent)))


def note_call(function, *arguments):
    """Notes that what is made depends on what `function(*arguments)` gives; it must give the same for the same."""
    _note("call", function.__module__, function.__qualname__, *arguments)


def _note(*part):
    if _noted is not None:
        _noted.add(part)


def record(call):
    """Runs `call()`. Returns its result and the parts of art/ that it used, but not the target and its sources."""
    global _noted
    _noted, profile = set(), cProfile.Profile()
    profile.enable()
    try:
        result = call()
    finally:
        profile.disable()
        noted, _noted = _noted, None
    ran = {entry.code for entry in profile.getstats() if isinstance(entry.code, types.CodeType)}
    return result, noted | _parts_of(code for code in ran if code.co_filename.startswith(str(ART)))


def _parts_of(codes):
    modules = {
        Path(module.__file__): module
        for module in list(sys.modules.values())
        if _is_art(module)
        and module.__name__ != "__main__"  # the driver, make.py, which makes nothing itself
    }
    parts = set()
    for code in codes:
        module = modules.get(Path(code.co_filename))
        if module is None:
            continue
        statement = _statement_at(module.__name__, code.co_firstlineno)
        if statement:
            parts.add(statement)
        for name in code.co_names:
            parts |= _values_named(module, name, code.co_names)
    return parts


def _values_named(module, name, names):
    """The parts for a name that code of `module` uses: a value of its own, or of a module of art/ it holds."""
    if name not in module.__dict__:
        return set()
    value = module.__dict__[name]
    # A function that it names is a part even where a cache spared the call, so that a stamp is the same
    # whichever target happened to fill the cache.
    function = getattr(value, "__wrapped__", value)
    if isinstance(function, (types.FunctionType, type)) and function.__module__ in sys.modules:
        if _is_art(sys.modules[function.__module__]) and function.__module__ != "__main__":
            return {("code", function.__module__, function.__qualname__.split(".")[0])}
        return set()
    if isinstance(value, types.ModuleType):
        if not _is_art(value):
            return set()
        return {
            ("value", value.__name__, other)
            for other in names
            if other in value.__dict__ and _is_data(value.__dict__[other])
        }
    return {("value", module.__name__, name)} if _is_data(value) else set()


def _is_art(module):
    file = getattr(module, "__file__", None)
    return bool(file) and file.startswith(str(ART))


def _is_data(value):
    code_like = (types.ModuleType, types.FunctionType, types.BuiltinFunctionType, type, Table, Listing)
    return not isinstance(value, code_like) and not hasattr(value, "__wrapped__")


@functools.cache
def _tree(module):
    """The statements at the top of a module, and the lines that each spans."""
    source = Path(importlib.util.find_spec(module).origin).read_text()
    return [(node, node.lineno, node.end_lineno) for node in ast.parse(source).body]


def _statement_at(module, line):
    """The part for the top-level definition that the code beginning at `line` belongs to."""
    for node, first, last in _tree(module):
        decorated = min([first, *(decorator.lineno for decorator in getattr(node, "decorator_list", []))])
        if decorated <= line <= last:
            if isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
                return ("code", module, node.name)
            names = [target.id for target in getattr(node, "targets", []) if isinstance(target, ast.Name)]
            return ("value", module, names[0]) if names else None
    return None


def digest(part, target):
    """What `part` of `target`'s stamp is now, as a short hexadecimal digest."""
    return _hash(_describe(tuple(part), target))


def _describe(part, target):
    kind, *where = part
    if kind == "target":
        return describe_value(vars(target))
    if kind == "sources":
        return b"".join(file.read_bytes() for file in sorted(target.sources))
    # What a file holds, or a call gives, may change within a run, as when an atlas that a picture shows is remade.
    if kind == "file":
        file = ART.parent / where[0]
        return file.read_bytes() if file.exists() else "absent"
    if kind == "call":
        module, name, *arguments = where
        return describe_value(getattr(importlib.import_module(module), name)(*arguments))
    return _describe_part(kind, *where)


@functools.cache
def _describe_part(kind, module, name, *arguments):
    if kind == "code":
        found = [node for node, _, _ in _tree(module) if getattr(node, "name", None) == name]
        return "\n".join(ast.dump(node) for node in found) or "absent"
    value = getattr(importlib.import_module(module), name, None)
    if kind == "value":
        return describe_value(value)
    if kind == "item":
        key = arguments[0]
        return describe_value(dict.__getitem__(value, key)) if dict.__contains__(value, key) else "absent"
    if kind == "index":
        return str(list.index(value, arguments[0]) if list.__contains__(value, arguments[0]) else -1)
    raise ValueError(f"unknown part {kind}")


_ADDRESS = re.compile(r" at 0x[0-9a-f]+")


def describe_value(value, depth=0):
    """A text that is the same for equal values in any run: no addresses, no order of a set."""
    if depth > 12:
        return "..."
    inner = functools.partial(describe_value, depth=depth + 1)
    if isinstance(value, bytes) and len(value) > 64:
        return f"bytes:{_hash(value)}"
    if isinstance(value, Path):  # Where the checkout lies is no part of what a target uses.
        return repr(value.relative_to(ART.parent) if value.is_relative_to(ART.parent) else value)
    if value is None or isinstance(value, (bool, int, float, complex, str, bytes)):
        return repr(value)
    if isinstance(value, (list, tuple)):
        return f"{type(value).__name__}[{', '.join(map(inner, value))}]"
    if isinstance(value, dict):
        return "{" + ", ".join(f"{inner(key)}: {inner(item)}" for key, item in dict.items(value)) + "}"
    if isinstance(value, (set, frozenset)):
        return "set{" + ", ".join(sorted(map(inner, value))) + "}"
    if type(value).__name__ == "ndarray":  # numpy's, which a tool that reads the codes need not have
        return f"array{value.dtype}{value.shape}:{_hash(value.tobytes())}"
    if isinstance(value, functools.partial):
        return f"partial({inner(value.func)}, {inner(value.args)}, {inner(value.keywords)})"
    if isinstance(value, (types.FunctionType, types.MethodType)):
        return _describe_function(value, inner)
    if isinstance(value, (type, types.ModuleType, types.BuiltinFunctionType)):
        return f"{getattr(value, '__module__', '')}.{getattr(value, '__qualname__', value.__name__)}"
    if isinstance(value, types.CodeType):
        return _describe_code(value)
    if hasattr(value, "__dict__"):
        return f"{type(value).__qualname__}({inner(vars(value))})"
    return _ADDRESS.sub("", f"{type(value).__qualname__}:{value!r}")


def _describe_function(function, inner):
    if isinstance(function, types.MethodType):
        return f"method({inner(function.__self__)}, {inner(function.__func__)})"
    name = f"{function.__module__}.{function.__qualname__}"
    if "<" not in function.__qualname__:
        return name  # Its code, where it runs, is a part of its own.
    cells = [cell.cell_contents for cell in function.__closure__ or () if cell.cell_contents is not function]
    defaults = (function.__defaults__, function.__kwdefaults__)
    return f"{name}({_describe_code(function.__code__)}, {inner(cells)}, {inner(defaults)})"


def _describe_code(code):
    constants = [_describe_code(c) if isinstance(c, types.CodeType) else repr(c) for c in code.co_consts]
    return repr(
        (code.co_code, constants, code.co_names, code.co_varnames, code.co_freevars, code.co_argcount)
    )


def digest_text(text):
    return _hash(text)


def _hash(text):
    return hashlib.sha256(text if isinstance(text, bytes) else text.encode()).hexdigest()[:12]
