/*
 * Shows a frame, or a plain colour, as one quad, nine slices or repeated tiles. Draw chooses by
 * size, tiled and the frame's borders, and each way hands rectangles to DrawPiece, which cuts them
 * to the visible part. Bounds is the common base for drawing and for Contains, so taps follow
 * size, anchor and flip as well.
 */
#include "engine/drawing/sprite.h"

#include <array>

#include "engine/assets/assets.h"
#include "engine/drawing/draw_list.h"
#include "engine/engine.h"

namespace hearthward {
namespace {

// Negation swaps the two ends: x from -10 to 30 becomes -30 to 10.
Rect Mirrored(const Rect& rect) {
    return {{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}};
}

// Follows a ray from the point to the right and toggles at each edge it crosses, so an odd number
// of crossings means inside. The corners must not be empty; Contains checks that.
bool IsInsidePolygon(Vec2 point, const std::vector<Vec2>& corners) {
    bool inside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        // A level edge never spans, so the division below cannot be by zero. A corner level with
        // the point is not counted twice where the outline passes through it.
        const bool spans = (from.y > point.y) != (to.y > point.y);
        if (spans && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

}  // namespace

void Sprite::SetSprite(const std::string& name) {
    // The same name again keeps the present frame and saves the lookup.
    if (name == SpriteName()) return;
    frame = name.empty() ? nullptr : GetAssets().FindSprite(name);

    // The game forms the next name from the last, so even a missing sprite keeps its name.
    if (!frame && !name.empty()) frame = std::make_shared<SpriteFrame>(SpriteFrame{.name = name});
}

const std::string& Sprite::SpriteName() const {
    static const std::string none;
    return frame ? frame->name : none;
}

void Sprite::FitInside(Vec2 box) {
    // The empty frame kept for a missing name has no page, and so no natural size to fit.
    if (!frame || !frame->page) return;
    const Vec2 natural = frame->bounds.Size();
    // The smaller ratio wins: a frame of 200 by 100 in a box of 100 by 100 becomes 100 by 50.
    size = natural * std::min(box.x / natural.x, box.y / natural.y);
}

Rect Sprite::Bounds() const {
    Rect bounds;
    if (size) {
        // A size of 40 by 20 with anchor (0, 0.5) covers x from 0 to 40 and y from -10 to 10.
        bounds = {-*size * anchor, *size * (1.0f - anchor)};
    } else if (frame) {
        bounds = frame->bounds;
    }
    return flipX ? Mirrored(bounds) : bounds;
}

bool Sprite::Contains(Vec2 point) const {
    // The shape is in the frame's own units, so it no longer fits once a size stretches the frame.
    if (size || !frame || frame->shape.empty()) return Bounds().Contains(point);
    // Mirroring the point gives the same answer as mirroring the whole polygon.
    return IsInsidePolygon({flipX ? -point.x : point.x, point.y}, frame->shape);
}

void Sprite::Draw(DrawList& list) {
    if (!isPlainColor && !(frame && frame->page)) return;
    if (frame && size && tiled) {
        DrawTiled(list);
    } else if (frame && size && frame->lowBorder + frame->highBorder != Vec2(0)) {
        DrawSliced(list);
    } else {
        // A part that runs from 1 to 0 in x mirrors the picture within the same area.
        DrawPiece(list, Bounds(), flipX ? Rect{{1, 0}, {0, 1}} : DrawList::kWholeFrame);
    }
}

void Sprite::DrawPiece(DrawList& list, const Rect& area, const Rect& part) const {
    const Rect bounds = Bounds();
    // The visible part is a share of the whole sprite, not of this piece, so slices and tiles are
    // cut as one picture.
    const Rect shown = area.Intersection({bounds.At(visiblePart.min), bounds.At(visiblePart.max)});
    // Also drops pieces without area, such as the rim slices of a border of 0, before the division
    // by their size.
    if (shown.Size().x <= 0 || shown.Size().y <= 0) return;
    // The picture is cut in the same ratio: if the first 25 of 100 units are shown, the part ends
    // at 0.25.
    list.AddQuad(
        frame.get(), shown,
        {part.At((shown.min - area.min) / area.Size()), part.At((shown.max - area.min) / area.Size())});
}

void Sprite::DrawSliced(DrawList& list) const {
    // A sprite smaller than its two rims shrinks them.
    const Rect bounds = Bounds();
    // Two rims of 20 in a width of 20 give 0.5. The inner maximum avoids a division by zero where
    // there is no border.
    const Vec2 squeeze = glm::min(bounds.Size() / glm::max(frame->lowBorder + frame->highBorder, 1.0f), 1.0f);
    const Vec2 natural = frame->bounds.Size();
    const std::array<Vec2, 4> edges{bounds.min, bounds.min + frame->lowBorder * squeeze,
                                    bounds.max - frame->highBorder * squeeze, bounds.max};
    // The cuts are not squeezed, so a shrunken rim still shows its whole picture.
    const std::array<Vec2, 4> cuts{Vec2(0), frame->lowBorder / natural, 1.0f - frame->highBorder / natural,
                                   Vec2(1)};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            DrawPiece(list, {{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}},
                      {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}});
        }
    }
}

void Sprite::DrawTiled(DrawList& list) const {
    const Rect bounds = Bounds();
    const Vec2 tile = glm::max(frame->bounds.Size(), 1.0f);
    // Rounded up, so a width of 250 with tiles of 100 takes three columns, and DrawPiece cuts the
    // last one at 250.
    const glm::ivec2 count = glm::ceil(bounds.Size() / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = bounds.min + tile * Vec2(column, row);
            DrawPiece(list, {corner, corner + tile}, DrawList::kWholeFrame);
        }
    }
}

}  // namespace hearthward
