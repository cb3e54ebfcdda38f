"""The pages of each comic in order, and the gallery. Captions are in the string tables."""

from pictures.comics import gallery, homecoming, journey, valley
from pipeline.target import picture

_QUALITY = 86
_COMICS = {
    "Comics01": (valley.last_calm_evening, valley.storm, valley.last_ember, valley.setting_out),
    "Comics02": (valley.farewell, valley.parting_gifts, valley.edge_of_the_sands, valley.sunset_march),
    "Comics03": (journey.first_snowflake, journey.blizzard, journey.northern_lights),
    "Comics04": (journey.mountain_ahead, journey.hot_crossing, journey.bath_time, journey.handing_over),
    "Comics05": (homecoming.mother_fire, homecoming.downhill, homecoming.hearth_relit, homecoming.feast),
    "SecondaryComics01": (homecoming.leaning_flame, homecoming.cave_mouth, homecoming.cold_hearth),
    "SecondaryComics02": (
        homecoming.passing_the_flame,
        homecoming.deep_aglow,
        homecoming.two_hearths,
        homecoming.well_earned_nap,
    ),
}
_GALLERY = (
    gallery.company,
    gallery.bestiary,
    gallery.lakeside_dusk,
    gallery.oasis,
    gallery.snow_day,
    gallery.workshop,
)


def _numbered(stem, drawings):
    return [
        picture(f"{stem}_{number}.webp", draw, quality=_QUALITY) for number, draw in enumerate(drawings, 1)
    ]


TARGETS = [page for scene, pages in _COMICS.items() for page in _numbered(f"Comics/{scene}", pages)]
TARGETS += _numbered("Gallery/gallery", _GALLERY)
