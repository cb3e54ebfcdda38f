#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/drawing/draw_list.h"

namespace hearthward {

/// Tells where a frame's picture differs from the last one drawn, from the marks of their draw lists: around
/// whatever appeared, went or changed, and whatever is now drawn in another order among the rest. Anywhere
/// else the same graphics cover each pixel in the same order, so the pixel is as it was.
class Damage {
public:
    /// The areas, in pixels from the bottom left of the screen, where the picture of `marks` differs from
    /// that of the marks given last time: none when the picture is the same, and the whole screen when its
    /// size has changed.
    std::vector<Rect> Compare(std::span<const DrawList::Mark> marks, Vec2 screenSize);

    /// The next comparison finds the whole screen changed.
    void Forget() { last.clear(), lastScreenSize = {}; }

private:
    void Remember(std::span<const DrawList::Mark> marks, Vec2 screenSize);

    std::vector<DrawList::Mark> last;
    Vec2 lastScreenSize{};
};

/// The tiles of the screen that the areas (in pixels from the bottom left) touch, in the screen's own pixels
/// from the top; nothing when they cover so much of it that drawing all of it costs as little.
std::optional<ScreenParts> TilesUnder(std::span<const Rect> areas, glm::ivec2 screenSize);

}  // namespace hearthward
