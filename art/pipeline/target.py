"""A target is one thing that can be remade. A module offers its own in a list named TARGETS."""

from kit.canvas import Canvas
from kit.render import render
from pipeline import ASSETS


class Target:
    """`make()` writes `outputs` (paths below assets/). `sources` are the files it reads besides Python modules."""

    reads_made = False  # Whether it lays what other targets make, and so is made after them.

    def __init__(self, name, outputs, make, sources=()):
        self.name = name
        self.outputs = outputs
        self.sources = list(sources)
        self._make = make

    def steps(self):
        """Calls that may run side by side; `finish` gets their results."""
        return [self._make]

    def step_names(self):
        """The name of the sprite that each step draws, where a step draws one; else None."""
        return None

    def aliases(self):
        """Second names of the sprites that the steps draw."""
        return {}

    def finish(self, results):
        pass


def save_image(image, path, quality=86):
    """Writes a picture below assets/, as WebP or PNG by its ending."""
    file = ASSETS / path
    file.parent.mkdir(parents=True, exist_ok=True)
    if image.mode == "RGBA" and image.getextrema()[3][0] == 255:
        image = image.convert("RGB")
    if file.suffix == ".webp":
        image.save(file, quality=quality, method=4, exact=True)
    else:
        image.save(file, optimize=True)


def picture(path, draw, scale=0.75, quality=86):
    """A picture in a file of its own. `draw()` returns an image, or a canvas to be drawn at `scale`."""

    def make():
        drawing = draw()
        image = render(drawing, scale, ring=None).image if isinstance(drawing, Canvas) else drawing
        save_image(image, path, quality)

    return Target(path.rsplit(".", 1)[0], [path], make)
