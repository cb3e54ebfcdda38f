#pragma once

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
    std::vector<int> indices;
};

}  // namespace hearthward
