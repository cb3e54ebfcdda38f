/*
 * Rasterises indexed triangles on the CPU into an `Image`. `Begin` picks and clears the target,
 * and `Draw` then sends each index triple through `FillTriangle`, which finds the covered pixels,
 * mixes the corners' values by weight and passes the colour to `Blend`. The target stays in use
 * until the next `Begin`, so its texture must live that long.
 */
#include "platform/headless/software_graphics.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace hearthward {
namespace {

struct MemoryTexture final : Texture {
    explicit MemoryTexture(Image image) : image(std::move(image)) {}

    Image image;
};

// Corners are snapped to this fraction of a pixel, so that two triangles agree exactly on their shared edge.
constexpr int kSubpixels = 16;
using Fixed = glm::vec<2, std::int64_t>;

glm::vec4 ToFloats(Rgba pixel) {
    return glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (1 / 255.0f);
}

Rgba ToPixel(glm::vec4 color) {
    // Adding a half rounds to the nearest byte, so 0.5 gives 128; channels must not be negative.
    const glm::vec<4, std::uint8_t> bytes(glm::min(color, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

glm::vec4 Sample(const Image& image, glm::vec2 uv) {
    const glm::vec2 last(image.width - 1, image.height - 1);
    // Texel centres lie at half steps: at a width of 4, a u of 0.5 gives 1.5, an even mix of
    // texels 1 and 2.
    const glm::vec2 place = glm::clamp(uv * (last + 1.0f) - 0.5f, glm::vec2(0), last);
    const glm::ivec2 low(place);
    const glm::ivec2 high = glm::min(low + 1, glm::ivec2(last));
    const glm::vec2 blend = place - glm::vec2(low);
    return glm::mix(glm::mix(ToFloats(image.At(low.x, low.y)), ToFloats(image.At(high.x, low.y)), blend.x),
                    glm::mix(ToFloats(image.At(low.x, high.y)), ToFloats(image.At(high.x, high.y)), blend.x),
                    blend.y);
}

void Blend(Rgba& pixel, glm::vec4 color, BlendMode mode) {
    if (color.a <= 0) return;
    if (mode != BlendMode::Premultiplied) color = {glm::vec3(color) * color.a, color.a};
    // Alpha is cleared only after it has scaled the colour; at 0 it keeps the pixel beneath whole.
    if (mode == BlendMode::Additive) color.a = 0;
    pixel = ToPixel(color + ToFloats(pixel) * (1 - color.a));
}

std::int64_t Side(Fixed from, Fixed to, Fixed point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// A pixel exactly on an edge belongs to only one of the two triangles that share it.
bool OwnsEdge(Fixed from, Fixed to) {
    // Triangles wound alike walk a shared edge in opposite directions, so this holds for just one
    // of them; otherwise a translucent seam would blend twice or stay open.
    return to.y < from.y || (to.y == from.y && to.x > from.x);
}

void FillTriangle(Image& target, const Image* texture, BlendMode mode, std::array<Vertex, 3> corners) {
    std::array<Fixed, 3> at;
    for (int i = 0; i < 3; ++i) at[i] = Fixed(glm::round(corners[i].position * float{kSubpixels}));
    // Turned this way, the inside has a positive side on all three edges. The corners must turn
    // too, to keep their own weights.
    if (Side(at[0], at[1], at[2]) < 0) {
        std::swap(at[1], at[2]);
        std::swap(corners[1], corners[2]);
    }
    const auto area = static_cast<float>(Side(at[0], at[1], at[2]));
    if (area == 0) return;

    const Fixed last(target.width - 1, target.height - 1);
    // A triangle wholly off the target leaves `low` above `high`, or pixels that fail the edge
    // test.
    const Fixed low = glm::max(glm::min(at[0], glm::min(at[1], at[2])) / Fixed(kSubpixels), Fixed(0));
    const Fixed high = glm::min(glm::max(at[0], glm::max(at[1], at[2])) / Fixed(kSubpixels), last);
    const glm::mat3x4 colors(ToFloats(corners[0].color), ToFloats(corners[1].color),
                             ToFloats(corners[2].color));
    const glm::mat3x2 uvs(corners[0].uv, corners[1].uv, corners[2].uv);

    for (int y = static_cast<int>(low.y); y <= high.y; ++y) {
        for (int x = static_cast<int>(low.x); x <= high.x; ++x) {
            const Fixed centre(x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2);
            glm::vec3 weights;
            bool inside = true;
            for (int i = 0; i < 3 && inside; ++i) {
                // The edge opposite corner i gives its weight, 1 at the corner and 0 on the edge;
                // the three add up to 1.
                const Fixed from = at[(i + 1) % 3];
                const Fixed to = at[(i + 2) % 3];
                const std::int64_t side = Side(from, to, centre);
                inside = side > 0 || (side == 0 && OwnsEdge(from, to));
                weights[i] = static_cast<float>(side) / area;
            }
            if (!inside) continue;
            const glm::vec4 color = colors * weights;
            Blend(target.At(x, y), texture ? color * Sample(*texture, uvs * weights) : color, mode);
        }
    }
}

}  // namespace

std::unique_ptr<Texture> SoftwareGraphics::CreateTexture(const Image& image) {
    return std::make_unique<MemoryTexture>(image);
}

std::unique_ptr<Texture> SoftwareGraphics::CreateRenderTarget(glm::ivec2 size) {
    return std::make_unique<MemoryTexture>(Image(size.x, size.y));
}

// The patch must fit within the texture at `corner`, as `At` checks no bounds.
void SoftwareGraphics::UpdateTexture(Texture& texture, glm::ivec2 corner, const Image& patch) {
    Image& image = static_cast<MemoryTexture&>(texture).image;
    for (int y = 0; y < patch.height; ++y)
        std::copy_n(&patch.At(0, y), patch.width, &image.At(corner.x, corner.y + y));
}

void SoftwareGraphics::Begin(Texture* texture, Rgba clearColor) {
    target = texture ? &static_cast<MemoryTexture*>(texture)->image : &screen;
    // The screen takes its size here, so `SetScreenSize` shows from the next `Begin` with a null
    // texture.
    const glm::ivec2 size = texture ? glm::ivec2(target->width, target->height) : screenSize;
    *target = Image(size.x, size.y, clearColor);
    drawCalls = 0;
}

void SoftwareGraphics::Draw(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    ++drawCalls;
    const Image* image = texture ? &static_cast<const MemoryTexture*>(texture)->image : nullptr;
    // Leftover indices that make no whole triangle are skipped: 7 indices draw two.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        FillTriangle(*target, image, blend,
                     {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    }
}

}  // namespace hearthward
