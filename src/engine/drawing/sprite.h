#pragma once

#include <optional>
#include <string>

#include "engine/assets/sprite_frame.h"
#include "engine/drawing/graphic.h"

namespace hearthward {

/// Shows a frame: at its own size around its origin, or stretched, sliced or tiled over `size`.
class Sprite : public Graphic {
public:
    Sprite() = default;
    explicit Sprite(const std::string& name) { SetSprite(name); }
    Sprite(const std::string& name, Vec2 size) : size(size) { SetSprite(name); }
    explicit Sprite(FramePtr frame) : frame(std::move(frame)) {}

    /// A rectangle of one colour.
    Sprite(Color fill, Vec2 size) : size(size), isPlainColor(true) { color = fill; }

    /// A name that no atlas holds is logged and shows nothing; so does the empty name, silently.
    void SetSprite(const std::string& name);

    /// The name last set.
    const std::string& SpriteName() const;

    const FramePtr& Frame() const { return frame; }
    void SetFrame(FramePtr value) { frame = std::move(value); }

    /// Sizes the present frame to be as large as it can inside `box` without changing its shape.
    void FitInside(Vec2 box);

    /// What the sprite covers, in its object's units.
    Rect Bounds() const;

    /// Whether a local point lies in the frame's tap shape.
    bool Contains(Vec2 point) const;

    /// When set, the frame fills a rectangle of this size, and a frame with a border keeps its rim
    /// unstretched.
    std::optional<Vec2> size;

    /// The point of that rectangle that lies on the object: (0, 0) is its bottom left corner.
    Vec2 anchor{0.5f, 0.5f};

    /// Repeats the frame over `size` instead of stretching it.
    bool tiled = false;

    /// The share of the sprite that is drawn; the rest is cut off, not squeezed.
    Rect visiblePart{{0, 0}, {1, 1}};

    bool flipX = false;

private:
    void Draw(DrawList& list) override;
    void DrawPiece(DrawList& list, const Rect& area, const Rect& part) const;
    void DrawSliced(DrawList& list) const;
    void DrawTiled(DrawList& list) const;

    FramePtr frame;
    bool isPlainColor = false;
};

}  // namespace hearthward
