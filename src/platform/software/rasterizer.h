#pragma once

#include <array>

#include "platform/graphics.h"
#include "platform/software/row_team.h"

namespace hearthward {

/// Pixels in memory with their alpha multiplied in, to be drawn from or into.
class Bitmap final : public Texture {
public:
    /// Clear at first.
    explicit Bitmap(glm::ivec2 size)
        : size(size), pixels(static_cast<std::size_t>(size.x) * (size.y + 1) + 1) {}

    glm::ivec2 Size() const { return size; }
    Rgba* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x; }
    const Rgba* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x; }

private:
    glm::ivec2 size;

    // With room to spare, so that the filter may read to the right of any pixel and below it.
    std::vector<Rgba> pixels;
};

/// Blends one textured and tinted triangle into the target's rows of `rows`, with a bilinear filter, and
/// only within `parts` when there are any. Triangles that share an edge neither overlap nor leave a gap, and
/// a pixel comes out the same whatever the parts.
void FillTriangle(Bitmap& target, const Bitmap& texture, BlendMode blend, std::array<Vertex, 3> corners,
                  RowShare rows = {}, const ScreenParts* parts = nullptr);

}  // namespace hearthward
