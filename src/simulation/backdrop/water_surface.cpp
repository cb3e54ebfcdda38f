#include "simulation/backdrop/water_surface.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "platform/image.h"

namespace hearthward {
namespace {

constexpr float kCellSize = 48;
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// The picture is larger than its period, by more than a cell.
constexpr float kRipplesSize = 320;
constexpr float kRipplesPeriod = 256;

// Two sheets of ripples cross each other. In units a second.
constexpr std::array<glm::dvec2, 2> kDrifts{{{-11, 7}, {6, 3}}};

float Wetness(const Image& mask, Vec2 position) {
    const Vec2 share = position / kWidestView + 0.5f;
    const int x = std::clamp(static_cast<int>(share.x * static_cast<float>(mask.width)), 0, mask.width - 1);
    const int y =
        std::clamp(static_cast<int>((1 - share.y) * static_cast<float>(mask.height)), 0, mask.height - 1);
    return static_cast<float>(mask.At(x, y).r) / 255;
}

/// Fades out early, so that no ripple runs up the shore.
float RippleStrength(const Image& mask, Vec2 position) {
    float strength = 1;
    for (const Vec2& corner : kCorners)
        strength = std::min(strength, Wetness(mask, position + (corner - 0.5f) * (kCellSize / 2)));
    return strength;
}

}  // namespace

void WaterSurface::SetMask(const Image& mask) {
    ripples = GetAssets().FindSprite("water_ripples");
    vertices.clear();
    indices.clear();
    rows.clear();

    const glm::ivec2 cells = glm::ceil(kWidestView / kCellSize);
    glm::ivec2 last{-2, -2};  // The column and row of the last cell of water.
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            std::array<MeshVertex, kCorners.size()> cell{};
            std::ranges::transform(kCorners, cell.begin(), [&](Vec2 corner) {
                const Vec2 position = (Vec2(column, row) + corner) * kCellSize - kWidestView / 2.0f;
                return MeshVertex{position, {}, kWhite.WithAlpha(RippleStrength(mask, position))};
            });
            if (std::ranges::all_of(cell, [](const MeshVertex& vertex) { return vertex.color.a == 0; }))
                continue;

            if (std::exchange(last, {column, row}) == glm::ivec2(column - 1, row)) {
                ++rows.back().second;
            } else {
                rows.emplace_back(vertices.size() / kCorners.size(), 1);
            }
            vertices.insert(vertices.end(), cell.begin(), cell.end());
        }
    }
    std::size_t longest = 0;
    for (const auto& [first, count] : rows) longest = std::max(longest, count);
    for (int first = 0; first < static_cast<int>(longest * kCorners.size()); first += kCorners.size())
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void WaterSurface::Draw(DrawList& list) {
    if (!ripples) return;
    // Ripples drift by a few pixels a second: moved by whole pixels of the screen, they are drawn again only
    // a few times a second, and look as sharp.
    const float pixelsPerUnit = glm::length(list.ToPixels().linear[0]);
    const auto toWholePixels = [&](Vec2 scroll) {
        return pixelsPerUnit > 0 ? glm::round(scroll * pixelsPerUnit) / pixelsPerUnit : scroll;
    };
    for (const glm::dvec2& drift : kDrifts) {
        const Vec2 scroll = toWholePixels(glm::mod(drift * WorldTime(), double{kRipplesPeriod}));
        for (std::size_t first = 0; first < vertices.size(); first += kCorners.size()) {
            const Vec2 origin = glm::mod(vertices[first].position + scroll, kRipplesPeriod);
            for (std::size_t corner = 0; corner < kCorners.size(); ++corner)
                vertices[first + corner].uv = (origin + kCorners[corner] * kCellSize) / kRipplesSize;
        }
        for (const auto& [first, count] : rows) {
            list.AddMesh(ripples.get(),
                         std::span(vertices).subspan(first * kCorners.size(), count * kCorners.size()),
                         std::span(indices).first(count * 6));
        }
    }
}

}  // namespace hearthward
