"""The atlas that every screen uses."""

from functools import partial

from kit.color import GOLD
from pipeline.atlas import Atlas
from sprites.effects import particles
from sprites.interface import buttons, icons, panels
from sprites.interface.glyphs import GLYPHS, glyph
from sprites.interface.paint import ICON_RING, sprig
from sprites.obstacles import piles

_BAR_GREEN = "#74d02c"

# Drawn here and on the HUD's page, where a boost's timer sits between the glows of two boosts.
BAR_TRACK = (partial(panels.groove, 120, 56, 28), (28, 26))
BAR_FILL_GOLD = (partial(panels.fill, 96, 44, GOLD), (22, 20))

# Each with the rim that keeps its size: (left and right, top and bottom).
_STRETCHED = {
    "panel_window": (panels.window, (124, 128)),
    "panel_header": (panels.header, (72, 20)),
    "panel_wood": (panels.wood, (44, 48)),
    "panel_parchment": (panels.parchment, (44, 44)),
    "panel_well": (partial(panels.groove, 120, 68, 32), (33, 32)),
    "panel_inset": (panels.inset, (26, 26)),
    "panel_selected": (panels.selected, (32, 32)),
    "panel_popup": (partial(panels.bubble, 128, 96, 26), (28, 28)),
    "panel_warning": (panels.warning, (32, 32)),
    "panel_speech": (partial(panels.bubble, 200, 160, 48), (50, 50)),
    "picture_frame": (panels.picture_frame, (44, 44)),
    "input_field": (panels.input_field, (32, 34)),
    "bar_track": BAR_TRACK,
    "bar_fill": (partial(panels.fill, 96, 44, _BAR_GREEN), (22, 20)),
    "bar_fill_gold": BAR_FILL_GOLD,
    "slider_track": (partial(panels.groove, 96, 40, 20), (20, 18)),
    "slider_fill": (partial(panels.fill, 80, 32, _BAR_GREEN), (16, 14)),
    "scroll_track": (partial(panels.groove, 36, 96, 18, ("#a87a48", "#b98b55")), (16, 22)),
    "scroll_thumb": (panels.scroll_thumb, (16, 22)),
}

_FINISHED = {
    "popup_tail": panels.popup_tail,
    "slider_knob": buttons.knob,
    "toggle_on": partial(buttons.toggle, True),
    "toggle_off": partial(buttons.toggle, False),
    "music_play": partial(buttons.music_button, "play", buttons.COLORS["green"]),
    "music_pause": partial(buttons.music_button, "pause", buttons.COLORS["orange"]),
    "task_open": partial(icons.task_box, False),
    "task_solved": partial(icons.task_box, True),
    # The halo of a floating amount, also among the effects: here it shares a page with the amount's icon.
    "amount_glow": particles.glow,
}

_RINGED = {
    "sprig_left": sprig,
    "sprig_right": partial(sprig, flip=True),
    "resurses_food_1": lambda: icons.fitted(piles.food(), 94),
    "resurses_wood_1": lambda: icons.fitted(piles.wood(), 94),
    "resurses_stone_1": lambda: icons.fitted(piles.stone(), 86),
    "resurses_cristall_1": lambda: icons.fitted(piles.gem(), 92),
    "ico_trouvaille": lambda: icons.fitted(piles.trouvaille(), 88),
    "star_gold": partial(icons.rating_star, 100, True),
    "star_empty": partial(icons.rating_star, 100, False),
    "star_big": partial(icons.rating_star, 240, True),
    "star_big_empty": partial(icons.rating_star, 240, False),
    "icon_clock": icons.clock,
    "icon_no_way": lambda: icons.missing(icons.signpost()),
    "icon_no_well": lambda: icons.missing(icons.well()),
    "icon_no_warden": lambda: icons.missing(icons.shield()),
    "icon_trade_arrow": icons.trade_arrow,
}


def _atlas():
    atlas = Atlas("interface", scale=1, quality=96)
    for name, (draw, rim) in _STRETCHED.items():
        atlas.add(name, draw, ring=None, border=rim * 2)
    for state in buttons.STATES:
        for name, color in buttons.COLORS.items():
            draw = partial(buttons.text_button, color, state)
            atlas.add(f"button_{name}_{state}", draw, ring=None, border=(48, 48, 48, 48))
        for name, color in (("round", "orange"), ("round_green", "green")):
            draw = partial(buttons.round_button, buttons.COLORS[color], state)
            atlas.add(f"button_{name}_{state}", draw, ring=None)
    for name in GLYPHS:
        atlas.add(f"icon_{name}", partial(glyph, name), ring=None)
    for name, draw in _FINISHED.items():
        atlas.add(name, draw, ring=None)
    for name, draw in _RINGED.items():
        atlas.add(name, draw, ring=ICON_RING)
    return atlas


TARGETS = [_atlas()]
