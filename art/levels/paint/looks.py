"""The colours of each land, of each liquid and of each time of day."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Look:
    ground: str
    sunlit: str
    shaded: str
    accent: str  # Drifts of another colour: heather, moss, lingering snow.
    gloom: str  # What the rim of the map sinks into.
    road: str
    shore: str
    rock: str
    thicket: tuple
    blossoms: tuple
    surface: str  # "grass", "dunes" or "slabs".
    tufts: int


# fmt: off
LOOKS = {
    "jungle": Look(
        "#86c23c", "#c0da4c", "#4ca63e", "#3fae62", "#0c4238", "#e2ae66", "#e6c681", "#b07e5e",
        ("#2c8a40", "#1f7a4a", "#3f9a38"), ("#ffffff", "#ffe14d", "#ff9db8"), "grass", 2600),
    "savanna": Look(
        "#d3bb48", "#f0d868", "#a8a63a", "#93b040", "#55401c", "#bf6f3e", "#ecc98a", "#c07a4e",
        ("#8a8a2c", "#a08a2e", "#6f8030"), ("#fff3d6", "#ff8a3c"), "grass", 3400),
    "desert": Look(
        "#f0c674", "#fde3a0", "#dfa057", "#e89a5e", "#7c3428", "#b9703f", "#8fbb48", "#cf7448",
        ("#c9784a", "#d98f58", "#b96844"), (), "dunes", 160),
    "steppe": Look(
        "#a6bb74", "#dcd88e", "#6fa27c", "#c08ab4", "#1f3d48", "#c49060", "#bfbba8", "#8b90a4",
        ("#4f7a62", "#8a6a4a", "#5f7f58"), ("#ffffff", "#d59cf0"), "grass", 2800),
    "snow": Look(
        "#e2eefa", "#ffffff", "#b4cdee", "#c4e6f6", "#35508f", "#bba79f", "#f6fcff", "#7f9cc6",
        ("#d3e4f8", "#c2d8f4", "#e2eefc"), (), "dunes", 0),
    "thaw": Look(
        "#86b85c", "#bdd674", "#5a9a66", "#f0f8ff", "#1b4448", "#bd9468", "#dfe8ea", "#8d92a2",
        ("#3a7a58", "#4f8a50", "#2f6f5a"), ("#ffffff", "#b48cf5", "#ffe14d"), "grass", 1700),
    "ash": Look(
        "#665660", "#8a7474", "#483c4e", "#8c4c42", "#1c0c1c", "#bda08c", "#382a34", "#5e5064",
        ("#463a4a", "#54424c", "#3a3042"), (), "slabs", 0),
    "cavern": Look(
        "#5a4898", "#7d66bc", "#3c347c", "#2c8f9e", "#100a32", "#b79fd0", "#3d3f8c", "#62509e",
        ("#44367f", "#35357a", "#53388a"), ("#7ff8e8", "#ff9cf0"), "slabs", 420),
}
# fmt: on


@dataclass(frozen=True)
class Liquid:
    shallow: str
    middle: str
    deep: str
    foam: str
    flows: bool = True
    glow: str = None


LIQUIDS = {
    "water": Liquid("#6fe3d8", "#2cbcdc", "#1b8fd2", "#ffffff"),
    "ice": Liquid("#d2f4fb", "#93d8f2", "#62b2e6", "#ffffff", flows=False),
    "lava": Liquid("#e03a18", "#ff7d1a", "#ffc93a", "#ffe98a", glow="#ff5a14"),
    "glow": Liquid("#7dfbe2", "#22cbd0", "#1a78c4", "#e0fff8", glow="#20d8c8"),
    "bog": Liquid("#8fb456", "#568f58", "#33705c", "#cfe596"),
}

# What each light multiplies the picture by, and the colour and strength of its haze.
LIGHTS = {
    "day": ((1, 1, 1), "#ffe98a", 0.05),
    "dawn": ((1.03, 0.96, 0.94), "#ffd0b8", 0.1),
    "dusk": ((1.0, 0.85, 0.8), "#ff9448", 0.12),
    "mist": ((0.93, 0.98, 1.02), "#e6f4ff", 0.2),
    "night": ((0.62, 0.72, 0.95), "#7fa0ff", 0.08),
}
