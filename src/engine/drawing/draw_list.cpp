/*
 * Gathers graphics into batches that share a page and a blend mode, and hashes what they draw.
 * Reset sets the target's size, which AddMesh needs to turn positions upside down; BeginGraphic
 * then sets the transform, clip, tint and blend that the following quads and meshes use. A quad is
 * trimmed and passed on as a mesh, which joins a batch through BatchFor and leaves a mark. Draw
 * can run repeatedly on the same list, while Submit draws once and empties it.
 */
#include "engine/drawing/draw_list.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/assets/page.h"

namespace hearthward {
namespace {

Rgba ToBytes(Color color) {
    // The clamp keeps the conversion to a byte in range, and the added half rounds to the nearest:
    // 0.5 becomes 128.
    const glm::u8vec4 bytes(glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f +
                            0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

/// Folds words into a running 64-bit hash.
class Hasher {
public:
    explicit Hasher(std::uint64_t seed) : hash(seed) {}

    // The rotation and multiplication make the result depend on the order of the words, as the
    // picture depends on the order of the triangles.
    void Add(std::uint64_t value) { hash = std::rotl((hash ^ value) * 0x9E3779B97F4A7C15u, 29); }

    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash;
};

}  // namespace

void DrawList::Reset(Vec2 size) {
    targetSize = size;
    // Lets go of the pages but keeps the batches, so that their vectors' memory serves the next
    // frame.
    for (Batch& batch : std::span(batches).first(batchCount)) batch.page.reset();
    batchCount = 0;
    marks.clear();
}

void DrawList::BeginGraphic(const Transform& projection, const Transform& localToWorld, const Rect& clipArea,
                            Color color, BlendMode mode) {
    worldToPixels = projection;
    toPixels = projection * localToWorld;
    clip = clipArea;
    tint = color;
    blend = mode;
    // Without this the first mesh of the new graphic could widen the previous graphic's rectangle
    // instead of adding its own.
    batchOfGraphic.reset();
}

void DrawList::AddQuad(const SpriteFrame* frame, Rect area, Rect part, Color bottom, Color top) {
    const Rect onScreen = toPixels(area);
    // Only without rotation or skew is the visible part of a quad still a rectangle in its own
    // units, so other quads go on uncut.
    const bool isUpright = toPixels.linear[0].y == 0 && toPixels.linear[1].x == 0;
    if (area.Size().x <= 0 || area.Size().y <= 0 || !clip.Overlaps(onScreen)) return;
    if (isUpright && !(clip.Contains(onScreen.min) && clip.Contains(onScreen.max))) {
        const Rect cut = area.Intersection(toPixels.Inverse()(clip));
        // The picture is cut in the same proportion as the area: if only the left half of a quad
        // is inside the clip, a `part` from 0 to 1 across becomes 0 to 0.5.
        part = {part.At((cut.min - area.min) / area.Size()), part.At((cut.max - area.min) / area.Size())};
        area = cut;
    }

    const std::array<MeshVertex, 4> corners{{{area.At({0, 1}), part.At({0, 1}), top},
                                             {area.max, part.max, top},
                                             {area.min, part.min, bottom},
                                             {area.At({1, 0}), part.At({1, 0}), bottom}}};
    AddMesh(frame, corners, kQuadIndices);
}

void DrawList::AddMesh(const SpriteFrame* frame, std::span<const MeshVertex> vertices,
                       std::span<const int> indices) {
    if (vertices.empty()) return;
    Rect local{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) local = local.Union({vertex.position, vertex.position});
    const Rect area = toPixels(local);
    if (!area.Overlaps(clip)) return;

    Batch& batch = BatchFor(frame, area);
    const std::size_t first = batch.vertices.size();
    // The caller counts from its own first vertex: with 8 vertices already in the batch, index 2
    // becomes 10.
    for (const int index : indices) batch.indices.push_back(static_cast<int>(first) + index);
    for (const MeshVertex& vertex : vertices) {
        const Vec2 pixel = toPixels(vertex.position);
        // `uv` rises from the bottom of the frame while rows in a page run down from the top,
        // hence the 1 - y; the position is flipped for the same reason.
        const Vec2 texel = frame ? frame->pixels.At({vertex.uv.x, 1 - vertex.uv.y}) : Vec2();
        batch.vertices.push_back({{pixel.x, targetSize.y - pixel.y}, ToBytes(vertex.color * tint), texel});
    }
    // Hashes the finished vertices, after transform and tint, so a moved or recoloured mesh gets
    // another mark even if its input was the same.
    MarkMesh(frame ? frame->page.get() : nullptr, area, std::span(batch.vertices).subspan(first), indices);
    Hasher folded(batch.content);
    folded.Add(marks.back().content);
    batch.content = folded.Value();
}

void DrawList::MarkMesh(const Page* page, const Rect& area, std::span<const Vertex> vertices,
                        std::span<const int> indices) {
    // A mark to a mesh rather than to a graphic, so that sparks flying all over the screen leave the sky
    // between them alone.
    Mark& mark = marks.emplace_back(Mark{.content = static_cast<std::uint64_t>(blend), .area = area});

    Hasher hasher(mark.content);
    hasher.Add(page ? page->Revision() : 0);
    const auto bitsOf = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    for (const Vertex& vertex : vertices) {
        hasher.Add(std::uint64_t{bitsOf(vertex.position.x)} << 32 | bitsOf(vertex.position.y));
        hasher.Add(std::uint64_t{bitsOf(vertex.uv.x)} << 32 | bitsOf(vertex.uv.y));
        hasher.Add(std::bit_cast<std::uint32_t>(vertex.color));
    }
    for (const int index : indices) hasher.Add(static_cast<std::uint64_t>(index));
    mark.content = hasher.Value();
}

// May enlarge `batches`, so a reference from an earlier call must not be used after this one.
DrawList::Batch& DrawList::BatchFor(const SpriteFrame* frame, const Rect& area) {
    const Page* page = frame ? frame->page.get() : nullptr;
    std::optional<std::size_t> chosen;
    // Goes on past a match in search of an earlier one, and stops at the first batch that the area
    // overlaps, which can itself still be chosen. With batches of pages A and B, a new graphic of
    // A joins the first if it is clear of B; if it overlaps B it opens a third, so that it stays
    // on top.
    for (std::size_t i = batchCount; i-- > 0;) {
        if (batches[i].page.get() == page && batches[i].blend == blend) chosen = i;
        if (std::ranges::any_of(batches[i].covered, [&](const Rect& other) { return other.Overlaps(area); }))
            break;
    }
    if (!chosen) {
        if (batchCount == batches.size()) batches.emplace_back();
        chosen = batchCount++;
        Batch& fresh = batches[*chosen];
        fresh.page = frame ? frame->page : nullptr;
        fresh.blend = blend;
        fresh.isReady = false;
        fresh.vertices.clear();
        fresh.indices.clear();
        fresh.covered.clear();
        fresh.content = static_cast<std::uint64_t>(blend);
    }

    // One rectangle to a graphic keeps the search short, however many letters or sparks it has.
    Batch& batch = batches[*chosen];
    // The last rectangle belongs to the current graphic only while its meshes keep landing in the
    // same batch; after a switch a new one is added.
    if (batchOfGraphic == chosen) {
        batch.covered.back() = batch.covered.back().Union(area);
    } else {
        batch.covered.push_back(area);
    }
    batchOfGraphic = chosen;
    return batch;
}

std::vector<std::uint64_t> DrawList::BatchContents() const {
    std::vector<std::uint64_t> contents(batchCount);
    for (std::size_t i = 0; i < batchCount; ++i) contents[i] = batches[i].content;
    return contents;
}

void DrawList::Draw(Graphics& graphics, const Rect& area, std::size_t first, std::size_t end) {
    end = std::min(end, batchCount);
    for (Batch& batch : std::span(batches).first(end).subspan(std::min(first, end))) {
        const Texture* texture = batch.page ? batch.page->Load(graphics) : nullptr;
        // A page without a texture leaves its batch undrawn and its `uv` still in pixels, ready
        // for a later call.
        if (batch.page && !texture) continue;
        // The division must happen once, however often the list is drawn: on a page 1024 wide, 512
        // becomes 0.5, and a second pass would ruin it.
        if (batch.page && !std::exchange(batch.isReady, true)) {
            for (Vertex& vertex : batch.vertices) vertex.uv /= Vec2(batch.page->Size());
        }
        if (std::ranges::none_of(batch.covered, [&](const Rect& covered) { return covered.Overlaps(area); }))
            continue;
        graphics.Draw(texture, batch.blend, batch.vertices, batch.indices);
    }
}

void DrawList::Submit(Graphics& graphics) {
    Draw(graphics);
    Reset(targetSize);
}

}  // namespace hearthward
