"""The beasts that block a road, and the two lizards that raid along it."""

from functools import partial
from math import pi, radians, sin

from pipeline.atlas import Atlas
from sprites.characters import creatures
from sprites.characters.creatures import Action
from sprites.characters.rig import ONE_FACING, TWO_FACINGS, YAWS, add_state, keyed, reuse_state

BEASTS = {
    "bird": creatures.pterosaur,
    "wolf": partial(creatures.quadruped, creatures.WOLF),
    "lion": partial(creatures.quadruped, creatures.SABRE_TOOTH),
    "snake": creatures.snake,
}
snatcher = partial(creatures.lizard, creatures.SNATCHER)
raptor = partial(creatures.lizard, creatures.RAPTOR)


def _run(phase):
    return Action(2 * pi * phase, stride=1, gape=0.3)


def _idle(phase):
    return Action(2 * pi * phase)


def _fight(phase):
    lunge, gape = keyed(phase, 0, -0.8, 0.9, 1, 0.3, 0), keyed(phase, 0.3, 0.7, 1, 0.8, 0.1, 0.3)
    return Action(2 * pi * phase, lunge=lunge, gape=gape, arms_up=max(0, -lunge), mood="grit")


def _pick_up(phase):
    lift = keyed(phase, 0, 0, -0.5, 0, 0.8, 1)
    return Action(
        lunge=keyed(phase, 0, 1, 2.2, 1.5, -0.2, -0.4),
        gape=max(0, lift) * 0.6,
        arms_up=lift,
    )


def _reel(phase):
    return Action(
        2 * pi * phase, lunge=-0.7 + 0.35 * sin(2 * pi * phase), gape=0.6, arms_up=0.8, mood="dizzy"
    )


def _acting(creature, action):
    """Seen end on, a long body is a mere post; so a creature always shows some of its flank."""
    return lambda yaw, phase: creature(min(max(yaw, radians(27)), radians(152)), action(phase))


def _beasts():
    atlas = Atlas("beasts")
    for who, creature in BEASTS.items():
        run = add_state(atlas, f"{who}/Run", _acting(creature, _run), 8, 14)
        reuse_state(atlas, f"{who}/ReturnToSpawn", run, 16)
        # A beast at bay shows its face, whichever way the road runs.
        add_state(atlas, f"{who}/idle", _acting(creature, _idle), 6, 7, ONE_FACING)
        add_state(atlas, f"{who}/Fight", _acting(creature, _fight), 5, 9, ONE_FACING, [0, 1, 1, 2, 3, 4])
        atlas.add(f"obst_enemy_{who}", partial(creature, YAWS["se"], Action()), tappable=True)
    return atlas


def _raiders():
    atlas = Atlas("raiders")
    reuse_state(
        atlas, "gremlin/ReturnToSpawn", add_state(atlas, "gremlin/Run", _acting(snatcher, _run), 8, 16), 22
    )
    add_state(atlas, "gremlin/Idle", _acting(snatcher, _idle), 6, 8, TWO_FACINGS)
    once = partial(add_state, atlas, facings=TWO_FACINGS, loop=False)
    once("gremlin/PickUp", _acting(snatcher, _pick_up), 6, 8, events={-1: "PickUpResource"})
    add_state(atlas, "claw/run", _acting(raptor, _run), 8, 15)
    add_state(atlas, "claw/idle", _acting(raptor, _idle), 6, 7, ONE_FACING)
    once(
        "claw/attack",
        _acting(raptor, _fight),
        6,
        10,
        order=[0, 1, 1, 2, 3, 4] * 2 + [5],
        events={-1: "StopAttack"},
    )
    add_state(atlas, "claw/damage", _acting(raptor, _reel), 4, 9, ONE_FACING)
    return atlas


TARGETS = [_beasts(), _raiders()]
