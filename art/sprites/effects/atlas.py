"""The atlas of particles, markers and vapours."""

from functools import partial

from kit.color import RED
from kit.render import SCENERY_RING, TAPPABLE_RING
from pipeline.atlas import Atlas
from sprites.effects import markers, particles, vapour

_UNRINGED = {
    "fx_dot": particles.dot,
    "fx_glow": particles.glow,
    "fx_spark": particles.spark,
    "fx_star": particles.five_star,
    "fx_ring": particles.ring,
    "fx_dust": particles.dust,
    "fx_streak": particles.streak,
    "fx_confetti": particles.confetti,
    "fx_leaf": particles.falling_leaf,
    "fx_petal": particles.petal,
    "fx_snowflake": particles.snowflake,
    "fx_ember": particles.ember,
    "fx_sand": particles.sand,
    "fx_drop": particles.drop,
    "fx_note": particles.note,
    "fx_zzz": particles.snore,
    "tutorial_ring": markers.tutorial_ring,
    "water_ripples": vapour.water_ripples,
}
_THINLY_RINGED = {
    "fx_stone_chip": particles.stone_chip,
    "fx_wood_chip": particles.wood_chip,
    "fx_arrow_up": particles.arrow_up,
    "path_dot_green": partial(markers.path_dot, markers.GO),
    "path_dot_red": partial(markers.path_dot, RED),
}
_THICKLY_RINGED = {
    "checkmark": markers.checkmark,
    "checkmark_circle": markers.checkmark_circle,
    "mission_arrow": markers.mission_arrow,
    "tutorial_arrow": markers.tutorial_arrow,
    "catapult_arrow": markers.catapult_arrow,
    "humorist_icon": partial(markers.drum_badge, False),
    "humorist_icon_active": partial(markers.drum_badge, True),
} | {f"seed_magic_tree_{index}": partial(markers.seed, index) for index in range(1, 8)}
_VAPOURS = {"fx_smoke": vapour.smoke, "darkness_cloud": vapour.darkness_cloud, "fog": vapour.fog}


def _effects():
    atlas = Atlas("effects", scale=1, quality=96)
    for drawings, ring in (
        (_UNRINGED, None),
        (_THINLY_RINGED, SCENERY_RING),
        (_THICKLY_RINGED, TAPPABLE_RING),
    ):
        for name, draw in drawings.items():
            atlas.add(name, draw, ring=ring)
    for name, paint in _VAPOURS.items():
        atlas.add(name, partial(paint, atlas.scale))
    atlas.animation("butterfly", particles.butterfly, 6, 14)
    return atlas


TARGETS = [_effects()]
