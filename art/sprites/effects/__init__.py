"""Particles, markers, weather and the air of each land."""
