"""What is done to a finished picture to show that it is out of reach."""

from dataclasses import replace

from PIL import ImageOps


def dulled(drawn, dark, light):
    """The rendered picture in shades between two colours."""
    image = ImageOps.colorize(drawn.image.convert("L"), dark, light)
    image.putalpha(drawn.image.getchannel("A"))
    return replace(drawn, image=image)
