#pragma once

#include <utility>
#include <vector>

#include "engine/drawing/draw_list.h"
#include "engine/drawing/graphic.h"

namespace hearthward {

struct Image;

/// Ripples that drift over the water of a backdrop. They are drawn as small cells, so that each corner can
/// take its opacity from the mask and each cell can wrap around the ripple picture by itself.
class WaterSurface final : public Graphic {
public:
    /// The mask covers the whole backdrop.
    void SetMask(const Image& mask);

private:
    void Draw(DrawList& list) override;

    FramePtr ripples;

    // Four vertices to a cell, its bottom left corner first.
    std::vector<MeshVertex> vertices;

    // The two triangles of each cell of the longest row of water, counted from the row's first vertex.
    std::vector<int> indices;

    // The first cell and the number of cells of each row of water, so that ripples that move mark only the
    // water as changed, not all that lies around a river.
    std::vector<std::pair<std::size_t, std::size_t>> rows;
};

}  // namespace hearthward
