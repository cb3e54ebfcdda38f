"""The cream signs that are laid on round buttons, as SVG paths within 80 units."""

from math import pi
from typing import NamedTuple

from kit.shapes import path_data
from sprites.interface.paint import INK, framed, polar


class Glyph(NamedTuple):
    """Filled shapes, cream lines of some `width`, dark cuts and holes, and a red line across it all."""

    solid: str = ""
    lines: str = ""
    width: float = 7
    cuts: str = ""
    holes: str = ""
    strike: str = ""


def _circle(x, y, radius):
    return (
        f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"
    )


def _cog():
    tooth = ((21, -0.3), (30, -0.17), (30, 0.17), (21, 0.3))
    return path_data(
        [polar(reach, i * pi / 3.5 + turn - pi / 2) for i in range(7) for reach, turn in tooth], 1
    )


_SPEAKER = "M-29-9H-17L-1-24V24L-17 9H-29Z"
_WAVES = "M11-10Q17 0 11 10M21-20Q35 0 21 20"
_NOTES = _circle(-18, 19, 8) + _circle(15, 14, 8) + "M-11-22L22-28V-18L-11-12Z"
_STEMS = "M-11 18V-20M22 13V-26"
_STRIKE = "M-26 26L26-26"

GLYPHS = {
    "pause": Glyph("M-20-24H-9V24H-20ZM9-24H20V24H9Z"),
    "play": Glyph("M-16-26L28 0L-16 26Z"),
    "settings": Glyph(_cog(), cuts=_circle(0, 0, 7) + _circle(0, 0, 3)),
    "trophy": Glyph(
        "M-17-27H17Q18 3 3 7V19L15 23V28H-15V23L-3 19V7Q-18 3-17-27Z",
        "M-18-20H-29Q-29-3-14-1M18-20H29Q29-3 14-1",
        5,
    ),
    "profiles": Glyph(_circle(0, -15, 13) + "M-24 27Q-24 7 0 7Q24 7 24 27Z"),
    "extras": Glyph("M-27 24V-6Q-27-23-12-23H12Q27-23 27-6V24Z", cuts="M-29-2H-7M7-2H29M-6-7H6V8H-6Z"),
    "exit": Glyph("M14-13L30 0L14 13Z", "M2-18V-26H-25V26H2V18M-9 0H16", 8),
    "back": Glyph("M-10-27L-30-10L-10 7Z", "M-10-10H7A16 16 0 0 1 7 23H-10", 12),
    "left": Glyph("M-29 0L-3-25V-10H25V10H-3V25Z"),
    "right": Glyph("M29 0L3-25V-10H-25V10H3V25Z"),
    "map": Glyph(
        "M-28-19L-10-25L10-19L28-25V19L10 25L-10 19L-28 25Z",
        cuts="M-20 12l3-5M-11 2l5 0M1 5l5-1M11-12l10 10M21-12l-10 10",
    ),
    "home": Glyph("M0-28L30 1H21V26H9V15A9 9 0 0 0-9 15V26H-21V1H-30Z"),
    "restart": Glyph("M28-26V-4H6Z", "M21 11A23 23 0 1 1 16-15", 11),
    "guide": Glyph(
        "M0-17Q-14-26-29-21V20Q-14 16 0 24Q14 16 29 20V-21Q14-26 0-17Z",
        cuts="M0-17V24M-21-9L-9-7M-21 4L-9 6M21-9L9-7M21 4L9 6",
    ),
    "sound": Glyph(_SPEAKER, _WAVES, 6),
    "sound_off": Glyph(_SPEAKER, _WAVES, 6, strike=_STRIKE),
    "music": Glyph(_NOTES, _STEMS),
    "music_off": Glyph(_NOTES, _STEMS, strike="M-26-26L26 26"),
    "close": Glyph(lines="M-19-19L19 19M19-19L-19 19", width=15),
    "check": Glyph(lines="M-23 2L-8 18L23-18", width=15),
    "lock": Glyph("M-21-3H21V27H-21Z", "M-13-3V-14A13 13 0 0 1 13-14V-3", 8, _circle(0, 8, 2.5) + "M0 9V18"),
    "gallery": Glyph("M-28-22H28V22H-28Z", cuts="M-21 14L-9-3L2 10L10 3L21 14Z" + _circle(13, -11, 3)),
    "help": Glyph(_circle(0, 25, 4), "M-14-14C-13-31 16-31 15-13C14-4 0-4 0 7", 12),
    "cave": Glyph(
        "M-30 24L-27 0L-17-10L-10-23L8-26L17-14L26-7L30 24Z",
        holes="M-15 28V10Q-14-3-8-5L-5 4L-1-8L4 0L7-6Q14-3 15 10V28Z",
    ),
    "valley": Glyph("M-30 24L-11-12L3 10L13 0L30 24Z" + _circle(16, -20, 7), cuts="M3 10L10 22"),
    "panels": Glyph(lines="M-18-10L0-25L18-10M-18 10L0 25L18 10", width=11),
}


def _path(data, color, width, fill="none"):
    pen = f'stroke="{color}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    return f'<path d="{data}" fill="{fill}" {pen}/>' if data else ""


def glyph(name):
    sign = GLYPHS[name]
    canvas = framed(80, 80)

    def body(paint, swell):
        return _path(sign.solid, paint, 4 + swell, paint) + _path(sign.lines, paint, sign.width + swell)

    cream = canvas.new_id()
    canvas.mark(
        f'<linearGradient id="{cream}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="-20" y2="32">'
        '<stop stop-color="#fffdf4"/><stop offset="1" stop-color="#fbe2ac"/></linearGradient>'
        f'<g transform="translate(0 2.5)">{body(INK, 7)}</g>{body(INK, 7)}{body(f"url(#{cream})", 0)}'
    )
    canvas.mark(_path(sign.cuts, INK, 4.2) + _path(sign.holes, INK, 1, INK))
    canvas.mark(_path(sign.strike, INK, 13) + _path(sign.strike, "#f5523a", 7))
    return canvas
