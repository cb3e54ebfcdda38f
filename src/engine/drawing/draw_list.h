#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/sprite_frame.h"
#include "engine/core/color.h"
#include "platform/graphics.h"

namespace hearthward {

/// A corner of a mesh. `uv` runs over the frame, from (0, 0) at its bottom left to (1, 1) at its top right.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// A frame's triangles, gathered into as few draw calls as their order allows.
class DrawList {
public:
    static constexpr Rect kWholeFrame{{0, 0}, {1, 1}};

    /// What one mesh or quad has added, enough to tell whether it looks as it did in another frame.
    struct Mark {
        std::uint64_t content = 0;  ///< Its triangles, the pictures that they show and how they blend.
        Rect area;                  ///< Around them, in pixels from the bottom left of the target.
    };

    /// Everywhere in a target.
    static constexpr Rect kEverywhere{{-1e30f, -1e30f}, {1e30f, 1e30f}};

    /// Starts an empty list for a target of that size.
    void Reset(Vec2 targetSize);

    /// Starts one graphic. `clip` is in pixels, and cuts upright quads only.
    void BeginGraphic(const Transform& worldToPixels, const Transform& localToWorld, const Rect& clip,
                      Color tint, BlendMode blend);

    /// From here on the graphic gives its positions in the world rather than in its own units.
    void UseWorldSpace() { toPixels = worldToPixels; }

    void SetTint(Color value) { tint = value; }
    const Transform& ToPixels() const { return toPixels; }

    /// Shows `part` of the frame over `area`. Without a frame it is a plain colour.
    void AddQuad(const SpriteFrame* frame, Rect area, Rect part = kWholeFrame, Color bottom = kWhite,
                 Color top = kWhite);

    void AddMesh(const SpriteFrame* frame, std::span<const MeshVertex> vertices,
                 std::span<const int> indices);

    /// Each mesh and quad in the order in which it was added.
    std::span<const Mark> Marks() const { return marks; }

    /// Draws the triangles, as far as they lie in `area` (in pixels from the bottom left), of the batches
    /// from `first` up to, and not including, `end`; the list is kept, so that it can be drawn again in
    /// another area.
    void Draw(Graphics& graphics, const Rect& area = kEverywhere, std::size_t first = 0,
              std::size_t end = SIZE_MAX);

    /// What each batch draws, in the order in which they are drawn: two batches of the same value draw the
    /// same.
    std::vector<std::uint64_t> BatchContents() const;

    /// Draws everything, and empties the list.
    void Submit(Graphics& graphics);

private:
    struct Batch {
        std::shared_ptr<Page> page;
        BlendMode blend = BlendMode::Alpha;
        bool isReady = false;          // Its page is loaded, and the `uv` are in its size.
        std::vector<Vertex> vertices;  // Their `uv` is in pixels until the page's size is known.
        std::vector<int> indices;
        std::vector<Rect> covered;
        std::uint64_t content = 0;  // The marks of its meshes, folded in turn.
    };

    void MarkMesh(const Page* page, const Rect& area, std::span<const Vertex> vertices,
                  std::span<const int> indices);

    /// The earliest batch of this page that `area` can join without passing under something it overlaps.
    Batch& BatchFor(const SpriteFrame* frame, const Rect& area);

    std::vector<Batch> batches;  // Kept from frame to frame for their memory.
    std::size_t batchCount = 0;
    Vec2 targetSize{};

    Transform worldToPixels;
    Transform toPixels;
    Rect clip;
    Color tint;
    BlendMode blend = BlendMode::Alpha;
    std::optional<std::size_t> batchOfGraphic;

    std::vector<Mark> marks;
};

}  // namespace hearthward
