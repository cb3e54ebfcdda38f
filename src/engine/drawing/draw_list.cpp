#include "engine/drawing/draw_list.h"

#include <algorithm>
#include <array>

#include "engine/assets/page.h"

namespace hearthward {
namespace {

Rgba ToBytes(Color color) {
    const glm::u8vec4 bytes(glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f +
                            0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

void DrawList::Reset(Vec2 size) {
    targetSize = size;
    batchCount = 0;
}

void DrawList::BeginGraphic(const Transform& projection, const Transform& localToWorld, const Rect& clipArea,
                            Color color, BlendMode mode) {
    worldToPixels = projection;
    toPixels = projection * localToWorld;
    clip = clipArea;
    tint = color;
    blend = mode;
    batchOfGraphic.reset();
}

void DrawList::AddQuad(const SpriteFrame* frame, Rect area, Rect part, Color bottom, Color top) {
    const Rect onScreen = toPixels(area);
    const bool isUpright = toPixels.linear[0].y == 0 && toPixels.linear[1].x == 0;
    if (area.Size().x <= 0 || area.Size().y <= 0 || !clip.Overlaps(onScreen)) return;
    if (isUpright && !(clip.Contains(onScreen.min) && clip.Contains(onScreen.max))) {
        const Rect cut = area.Intersection(toPixels.Inverse()(clip));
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
    for (const int index : indices) batch.indices.push_back(static_cast<int>(batch.vertices.size()) + index);
    for (const MeshVertex& vertex : vertices) {
        const Vec2 pixel = toPixels(vertex.position);
        const Vec2 texel = frame ? frame->pixels.At({vertex.uv.x, 1 - vertex.uv.y}) : Vec2();
        batch.vertices.push_back({{pixel.x, targetSize.y - pixel.y}, ToBytes(vertex.color * tint), texel});
    }
}

DrawList::Batch& DrawList::BatchFor(const SpriteFrame* frame, const Rect& area) {
    const Page* page = frame ? frame->page.get() : nullptr;
    std::optional<std::size_t> chosen;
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
        fresh.vertices.clear();
        fresh.indices.clear();
        fresh.covered.clear();
    }

    // One rectangle to a graphic keeps the search short, however many letters or sparks it has.
    Batch& batch = batches[*chosen];
    if (batchOfGraphic == chosen) {
        batch.covered.back() = batch.covered.back().Union(area);
    } else {
        batch.covered.push_back(area);
    }
    batchOfGraphic = chosen;
    return batch;
}

void DrawList::Submit(Graphics& graphics) {
    for (Batch& batch : std::span(batches).first(std::exchange(batchCount, 0))) {
        const std::shared_ptr<Page> page = std::move(batch.page);
        const Texture* texture = page ? page->Load(graphics) : nullptr;
        if (page && !texture) continue;
        if (page) {
            for (Vertex& vertex : batch.vertices) vertex.uv /= Vec2(page->Size());
        }
        graphics.Draw(texture, batch.blend, batch.vertices, batch.indices);
    }
}

}  // namespace hearthward
