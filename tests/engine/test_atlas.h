/*
 * Writes two small atlases and their pages into the data folder when the fixture is built, so that
 * a test deriving from AtlasTest can ask for sprites and clips by name from its first line. The
 * colours of the pages are shared constants.
 */
#pragma once

#include "platform/files.h"
#include "platform/image.h"
#include "support/engine_test.h"

namespace hearthward {

inline constexpr Rgba kRedPixel{255, 0, 0, 255};
inline constexpr Rgba kBluePixel{0, 0, 255, 255};
inline constexpr Rgba kBlackPixel{0, 0, 0, 255};

/// In place of the game's art: a red page with a triangle to tap and a few clips, and a blue page.
class AtlasTest : public EngineTest {
protected:
    AtlasTest() {
        // Atlases already in the folder would otherwise be found beside these two.
        RemoveData("Atlases");
        // The shape covers the lower left half of the bounds. Event frames count from 0, so
        // "swing" hits on its second frame and "fall" on its first. The run clips cover five
        // directions, with none to the west.
        WriteData("Atlases/red.json", R"({"pages": ["red.png"], "sprites": {
            "red": {"page": 0, "rect": [0, 0, 8, 8], "bounds": [-100, -100, 100, 100],
                    "shape": [[-100, -100], [100, -100], [-100, 100]]},
            "a": {"page": 0, "rect": [0, 0, 8, 8], "bounds": [0, 0, 1, 1]},
            "b": {"page": 0, "rect": [0, 0, 8, 8], "bounds": [0, 0, 1, 1]}}, "clips": {
            "swing": {"fps": 2, "loop": true, "frames": ["a", "b"], "events": [{"frame": 1, "name": "hit"}]},
            "fall": {"fps": 2, "loop": false, "frames": ["a", "b"], "events": [{"frame": 0, "name": "hit"}]},
            "run/n": {"fps": 1, "loop": true, "frames": ["a"], "events": []},
            "run/ne": {"fps": 1, "loop": true, "frames": ["a"], "events": []},
            "run/e": {"fps": 1, "loop": true, "frames": ["b"], "events": []},
            "run/se": {"fps": 1, "loop": true, "frames": ["a"], "events": []},
            "run/s": {"fps": 1, "loop": true, "frames": ["red"], "events": []}}})");
        WriteData("Atlases/blue.json", R"({"pages": ["blue.png"], "clips": {}, "sprites": {
            "blue": {"page": 0, "rect": [0, 0, 8, 8], "bounds": [-100, -100, 100, 100]}}})");
        // The page is 8 x 8 to match the rect that its sprites name.
        SavePng(Image(8, 8, kRedPixel), info.dataFolder + "/Atlases/red.png");
        SavePng(Image(8, 8, kBluePixel), info.dataFolder + "/Atlases/blue.png");
    }
};

}  // namespace hearthward
