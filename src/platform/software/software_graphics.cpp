/*
 * Draws triangles into bitmaps in memory, in the pixel order chosen at construction. One of the
 * Begin calls comes first: it picks the target, prepares its pixels and sets or clears the parts
 * that limit drawing. Draw then blends triangles there, and ReadPixels reads the same target back,
 * undoing any swap of channels made on the way in. Large drawings go through Share to the thread
 * team, while `drawnParts` gathers the areas of the screen begun until they are taken.
 */
#include "platform/software/software_graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

namespace hearthward {
namespace {

// Below this many pixels, waking the other threads costs more than they save.
constexpr float kPixelsWorthSharing = 20000;

// An estimate for Share: each determinant is twice a triangle's area, hence the halving at the
// end. Overlaps and what lies off the target count too. A right triangle with legs of 200 gives
// 40000 / 2 = 20000, which is not above kPixelsWorthSharing and so stays on one thread.
float CoveredPixels(std::span<const Vertex> vertices, std::span<const int> indices) {
    float doubled = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 corner = vertices[indices[i]].position;
        doubled += std::abs(glm::determinant(glm::mat2(vertices[indices[i + 1]].position - corner,
                                                       vertices[indices[i + 2]].position - corner)));
    }
    return doubled / 2;
}

Rgba Premultiplied(Rgba pixel) {
    if (pixel.a == 255) return pixel;
    const auto covered = [&](int channel) {
        // Adding 127 rounds to the nearest: channel 3 under alpha 128 gives (384 + 127) / 255 = 2,
        // where plain division would give 1.
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    return {covered(pixel.r), covered(pixel.g), covered(pixel.b), pixel.a};
}

/// Red and blue trade places; the blending treats them alike, so it needs no other change.
Rgba Swapped(Rgba pixel) {
    return {pixel.b, pixel.g, pixel.r, pixel.a};
}

}  // namespace

SoftwareGraphics::SoftwareGraphics(glm::ivec2 screenSize, int threads, Order order)
    : screenSize(screenSize), order(order), team(threads) {
    *white.Row(0) = {255, 255, 255, 255};
}

std::unique_ptr<Texture> SoftwareGraphics::CreateTexture(const Image& image) {
    auto texture = CreateRenderTarget({image.width, image.height});
    UpdateTexture(*texture, {0, 0}, image);
    return texture;
}

std::unique_ptr<Texture> SoftwareGraphics::CreateRenderTarget(glm::ivec2 size) {
    return std::make_unique<Bitmap>(size);
}

void SoftwareGraphics::UpdateTexture(Texture& texture, glm::ivec2 corner, const Image& patch) {
    for (int y = 0; y < patch.height; ++y) {
        const std::span row(&patch.At(0, y), patch.width);
        std::ranges::transform(
            row, static_cast<Bitmap&>(texture).Row(corner.y + y) + corner.x, [&](Rgba pixel) {
                return order == Order::Bgra ? Swapped(Premultiplied(pixel)) : Premultiplied(pixel);
            });
    }
}

void SoftwareGraphics::Begin(Texture* texture, Rgba clearColor) {
    if (order == Order::Bgra) clearColor = Swapped(clearColor);
    // A size set by SetScreenSize takes effect here. Assigning into the same member keeps `target`
    // valid when it points at the screen.
    if (screen.Size() != ScreenSize()) screen = Bitmap(ScreenSize());
    target = texture ? static_cast<Bitmap*>(texture) : &screen;
    parts.reset();
    const glm::ivec2 size = target->Size();
    // The whole screen supersedes any parts gathered before, so the list is replaced; drawing into
    // a texture leaves it alone.
    if (!texture) drawnParts = {ScreenParts{{{0, size.y, {{0, size.x}}}}}};
    Share(static_cast<float>(size.x) * static_cast<float>(size.y), [&](RowShare rows) {
        for (int y = rows.first; y < size.y; y += rows.step) std::fill_n(target->Row(y), size.x, clearColor);
    });
    drawCalls = 0;
}

void SoftwareGraphics::BeginParts(const ScreenParts& wanted, Rgba clearColor) {
    // A screen of another size holds no earlier pixels to keep around the parts, so all of it is
    // begun.
    if (screen.Size() != ScreenSize()) {
        Begin(nullptr, clearColor);
        return;
    }
    if (order == Order::Bgra) clearColor = Swapped(clearColor);
    BeginParts(wanted, [&](int y, int from, int to) {
        std::fill(screen.Row(y) + from, screen.Row(y) + to, clearColor);
    });
}

void SoftwareGraphics::BeginUnderlay(Rgba clearColor) {
    if (underlay.Size() != ScreenSize()) underlay = Bitmap(ScreenSize());
    Begin(&underlay, clearColor);
}

void SoftwareGraphics::BeginPartsOverUnderlay(const ScreenParts& wanted) {
    if (screen.Size() != ScreenSize() || underlay.Size() != screen.Size()) {
        Begin(nullptr, {});
        return;
    }
    BeginParts(wanted, [&](int y, int from, int to) {
        std::copy(underlay.Row(y) + from, underlay.Row(y) + to, screen.Row(y) + from);
    });
}

void SoftwareGraphics::BeginParts(const ScreenParts& wanted,
                                  const std::function<void(int y, int from, int to)>& begin) {
    target = &screen;
    parts = ScreenParts{};
    for (const ScreenParts::Band& band : wanted.bands) {
        ScreenParts::Band& kept = parts->bands.emplace_back(ScreenParts::Band{
            std::clamp(band.top, 0, screen.Size().y), std::clamp(band.bottom, 0, screen.Size().y), {}});
        for (const auto& [start, stop] : band.runs) {
            const int from = std::clamp(start, 0, screen.Size().x);
            // The lower bound is `from`, so a run that is reversed or beyond the edge comes out
            // empty and is dropped: on a screen 800 wide, 790 to 900 becomes 790 to 800, and 900
            // to 950 becomes 800 to 800.
            const int to = std::clamp(stop, from, screen.Size().x);
            if (from < to) kept.runs.emplace_back(from, to);
        }
        if (kept.top >= kept.bottom || kept.runs.empty()) parts->bands.pop_back();
    }
    drawnParts.push_back(*parts);
    for (const ScreenParts::Band& band : parts->bands) {
        for (int y = band.top; y < band.bottom; ++y) {
            for (const auto& [from, to] : band.runs) begin(y, from, to);
        }
    }
    drawCalls = 0;
}

void SoftwareGraphics::Draw(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    ++drawCalls;
    if (order == Order::Bgra) {
        swapped.assign(vertices.begin(), vertices.end());
        for (Vertex& vertex : swapped) vertex.color = Swapped(vertex.color);
        vertices = swapped;
    }
    // Without a texture the single white pixel is the source: FillTriangle clamps every place to
    // it, so only the tint shows.
    const Bitmap& source = texture ? static_cast<const Bitmap&>(*texture) : white;
    const ScreenParts* const within = parts ? &*parts : nullptr;
    const auto fill = [&](RowShare rows) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            FillTriangle(*target, source, blend,
                         {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, rows,
                         within);
        }
    };
    // Where only parts are drawn, the team's waking would cost more of the processor than it saves.
    if (parts) {
        fill({});
    } else {
        Share(CoveredPixels(vertices, indices), fill);
    }
}

void SoftwareGraphics::Share(float pixels, const std::function<void(RowShare)>& job) {
    if (pixels > kPixelsWorthSharing) {
        team.Run(job);
    } else {
        job({});
    }
}

Image SoftwareGraphics::ReadPixels() {
    Image image(target->Size().x, target->Size().y);
    // Bitmap rows lie end to end, so one copy takes the picture and stops before the spare row.
    // Alpha stays multiplied in.
    std::copy_n(target->Row(0), image.pixels.size(), image.pixels.begin());
    if (order == Order::Bgra) std::ranges::transform(image.pixels, image.pixels.begin(), Swapped);
    return image;
}

}  // namespace hearthward
