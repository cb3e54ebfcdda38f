"""The layers of a backdrop, each painted from the level's terrain."""
