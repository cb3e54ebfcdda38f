#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace hearthward {

class Page;

/// One picture: a part of a page, and where it lies around a sprite's origin.
struct SpriteFrame {
    /// The place that the artist marked under that name, or `fallback`.
    Vec2 Point(const std::string& pointName, Vec2 fallback = {0, 0}) const {
        const auto found = points.find(pointName);
        return found == points.end() ? fallback : found->second;
    }

    std::string name;
    std::shared_ptr<Page> page;
    Rect pixels;  ///< On the page, measured from its top left corner.
    Rect bounds;  ///< In units.

    /// The rim that keeps its size when the sprite is stretched: left and bottom, right and top.
    Vec2 lowBorder{0, 0};
    Vec2 highBorder{0, 0};

    std::vector<Vec2> shape;  ///< What can be tapped; when empty, all of `bounds`.
    std::map<std::string, Vec2> points;
};

/// Frames stay in memory for as long as something shows them.
using FramePtr = std::shared_ptr<const SpriteFrame>;

struct FrameClip {
    struct Mark {
        int frame = 0;
        std::string name;
    };

    float Length() const { return static_cast<float>(frames.size()) / framesPerSecond; }

    std::vector<FramePtr> frames;
    float framesPerSecond = 1;
    bool loop = false;
    std::vector<Mark> events;
};

}  // namespace hearthward
