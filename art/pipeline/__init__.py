"""What turns drawings and scores into the files of the data folder."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ASSETS = ART.parent / "assets"
PREVIEWS = ART.parent / "build" / "art"
