#include "platform/window_place.h"

#include <algorithm>
#include <numeric>

namespace hearthward {

DesktopRect PlaceWindow(const DesktopRect& usable, const FrameBorders& frame, glm::ivec2 largest,
                        glm::ivec2 smallest) {
    const glm::ivec2 room = usable.size - glm::ivec2(frame.left + frame.right, frame.top + frame.bottom);
    // Widths in whole steps of the shape, so that the height comes out whole and the shape exact.
    const int step = std::gcd(largest.x, largest.y);
    const glm::ivec2 shape = largest / step;
    const int steps = std::clamp(std::min(room.x / shape.x, room.y / shape.y), smallest.x / shape.x, step);
    const glm::ivec2 size = shape * steps;
    const glm::ivec2 inside = usable.corner + glm::ivec2(frame.left, frame.top);
    return {inside + (room - size) / 2, size};
}

}  // namespace hearthward
