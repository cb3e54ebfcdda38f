#pragma once

#include <glm/vec2.hpp>

namespace hearthward {

/// A rectangle of the desktop in pixels, from its top left corner.
struct DesktopRect {
    glm::ivec2 corner{0, 0};
    glm::ivec2 size{0, 0};

    bool operator==(const DesktopRect&) const = default;
};

/// How far a window manager's frame reaches beyond the window on each side.
struct FrameBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// Where a window of the game's shape opens within the usable part of the desktop: `largest` where that fits
/// with its frame, or else the largest size of the same shape that does, centred. It does not go below
/// `smallest`, which is the same shape.
DesktopRect PlaceWindow(const DesktopRect& usable, const FrameBorders& frame, glm::ivec2 largest,
                        glm::ivec2 smallest);

}  // namespace hearthward
