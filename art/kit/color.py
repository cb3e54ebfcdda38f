"""The palette, and the rule by which every colour is lit and shaded."""

import colorsys

import numpy as np

STRAW = "#f2b93b"
WOOD = "#b9733a"
DARK_WOOD = "#86502c"
CUT_WOOD = "#f5cf8a"
CLAY = "#f3d9a8"
STONE = "#aaa39f"
LEAF = "#52b035"
DEEP_LEAF = "#23854a"
LIME = "#96d233"
RED = "#e5452f"
TEAL = "#1fb2b4"
VIOLET = "#a45ae0"
BLUE = "#1f9fe0"
ORANGE = "#ff9420"
GOLD = "#ffd02e"
BONE = "#fff3d6"
SKIN = "#f5a870"
HAIR = "#6e2f1a"
GRASS = "#86c23c"
ROAD = "#dca75c"
WATER = "#2cbcdc"
SNOW = "#f4fbff"
WHITE = "#ffffff"


def rgb(color):
    """'#rrggbb' as three numbers from 0 to 1."""
    return np.array([int(color[i : i + 2], 16) / 255 for i in (1, 3, 5)])


def hex_color(channels):
    return "#%02x%02x%02x" % tuple(int(255 * min(1, max(0, value))) for value in channels)


def blend(first, second, amount):
    return hex_color(rgb(first) * (1 - amount) + rgb(second) * amount)


def tone(color, amount):
    """The colour in warm light (amount up to 1) or in saturated, cool shade (down to -1)."""
    channels = rgb(color)
    if amount >= 0:
        cream = np.array([1, 0.98 if channels[1] > 0.5 else 0.74, 0.72])
        reach = amount * min(1, channels.max() + 0.15)
        return hex_color(channels + (cream - channels).clip(0) * reach * [1, 1, 0.6] + 0.05 * amount)

    depth = -amount
    hue, saturation, value = colorsys.rgb_to_hsv(*channels)
    if saturation < 0.16:  # Greys turn violet.
        return hex_color(channels * (1 - depth * np.array([0.72, 0.74, 0.56])))
    if hue <= 0.17:  # Warm colours turn red.
        hue -= depth * 0.075 * min(1, 0.35 + hue * 6)
    elif hue < 0.62:  # Greens turn teal.
        hue += depth * 0.11
    return hex_color(
        colorsys.hsv_to_rgb(hue % 1, min(1, saturation + 0.22 * depth), value * (1 - 0.68 * depth))
    )
