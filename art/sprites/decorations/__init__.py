"""Scenery that frames the playing field: a module and an atlas to each land."""
