"""The story comics and the gallery: a posable cast in layered, lit scenes."""
