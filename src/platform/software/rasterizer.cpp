#include "platform/software/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include <glm/glm.hpp>

namespace hearthward {
namespace {

// Two pixels are worked on at once, in vectors that the compiler keeps in one register each.
using Channels [[gnu::vector_size(16)]] = std::uint16_t;
using Bytes [[gnu::vector_size(16)]] = std::uint8_t;
using Pixels [[gnu::vector_size(16)]] = std::uint32_t;
using Pairs [[gnu::vector_size(16)]] = std::uint64_t;

/// A place in the texture, with sixteen bits of fraction.
using Place = glm::ivec2;
constexpr int kFractionBits = 16;

/// What a triangle has at one pixel: a place in the texture, and a tint in 256ths with its alpha multiplied
/// in.
struct Shade {
    Place place;
    glm::ivec4 tint;
};

std::uint64_t LoadPair(const Rgba* pixels) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}

/// The first `count` of a pair, one or two. Past a span's end the target's pixel may be another thread's.
std::uint64_t LoadTarget(const Rgba* pixels, int count) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, pixels, count > 1 ? sizeof pair : sizeof *pixels);
    return pair;
}

void Store(void* pixels, auto bits) {
    std::memcpy(pixels, &bits, sizeof bits);
}

/// The left pixels of two pairs, then the right ones.
Bytes Interleave(std::uint64_t first, std::uint64_t second) {
    return Bytes(__builtin_shufflevector(Pixels(Pairs{first}), Pixels(Pairs{second}), 0, 4, 1, 5));
}

Channels FirstHalf(Bytes bytes) {
    return Channels(
        __builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

Channels SecondHalf(Bytes bytes) {
    return Channels(__builtin_shufflevector(bytes, Bytes{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14,
                                            30, 15, 31));
}

std::uint64_t ToPair(Channels channels) {
    return Pairs(__builtin_shufflevector(Bytes(channels), Bytes{}, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22,
                                         24, 26, 28, 30))[0];
}

/// The low sixteen bits of each number.
Channels ToChannels(glm::u16vec4 first, glm::u16vec4 second) {
    return Channels{first.r, first.g, first.b, first.a, second.r, second.g, second.b, second.a};
}

Channels Mix(Channels from, Channels to, Channels fraction) {
    return ((from << 8) + (to - from) * (fraction >> 8)) >> 8;
}

template <bool IsAdditive>
Channels Blend(Channels color, Channels below) {
    if constexpr (IsAdditive) {
        const Channels sum = (color & Channels{255, 255, 255, 0, 255, 255, 255, 0}) + below;
        return sum | (sum >> 8) * 255;
    }
    const Channels alpha = __builtin_shufflevector(color, color, 3, 3, 3, 3, 7, 7, 7, 7);
    return color + ((below * (256 - alpha)) >> 8);
}

/// A value for each channel of two neighbouring pixels, which changes evenly along a span.
struct Ramp {
    Ramp(glm::ivec4 first, glm::ivec4 change)
        : value(ToChannels(first, first + change)), step(ToChannels(2 * change, 2 * change)) {}

    void Advance() { value += step; }

    Channels value;
    Channels step;
};

/// Fills `count` pixels from the `skip`-th on of a span of `length` that runs from `first` to `last`.
template <bool IsAdditive>
void FillSpan(Rgba* pixel, int count, const Bitmap& texture, const Shade& first, const Shade& last,
              int length, int skip) {
    // Steps round towards zero, so they never carry the place off the texture.
    const int steps = std::max(length - 1, 1);
    const Place step = (last.place - first.place) / steps;
    const glm::ivec4 tintStep = last.tint == first.tint ? glm::ivec4(0) : (last.tint - first.tint) / steps;
    Place place = first.place + skip * step;
    Ramp across(glm::ivec4(place.x), glm::ivec4(step.x));
    Ramp down(glm::ivec4(place.y), glm::ivec4(step.y));
    Ramp tint(first.tint + skip * tintStep, tintStep);

    const Rgba* const texels = texture.Row(0);
    const std::ptrdiff_t stride = texture.Size().x;
    const auto texelAt = [=](Place at) {
        return texels + (at.y >> kFractionBits) * stride + (at.x >> kFractionBits);
    };

    for (; count > 0; count -= 2, pixel += 2, place += 2 * step) {
        const Rgba* const left = texelAt(place);
        const Rgba* const right = count > 1 ? texelAt(place + step) : left;
        if (LoadPair(left) | LoadPair(right) | LoadPair(left + stride) | LoadPair(right + stride)) {
            const Bytes upper = Interleave(LoadPair(left), LoadPair(right));
            const Bytes lower = Interleave(LoadPair(left + stride), LoadPair(right + stride));
            const Channels texel = Mix(Mix(FirstHalf(upper), FirstHalf(lower), down.value),
                                       Mix(SecondHalf(upper), SecondHalf(lower), down.value), across.value);
            const Channels color = (texel * ((tint.value >> 8) + 1)) >> 8;
            const std::uint64_t blended =
                ToPair(Blend<IsAdditive>(color, FirstHalf(Bytes(Pairs{LoadTarget(pixel, count)}))));
            if (count > 1) {
                Store(pixel, blended);
            } else {
                Store(pixel, static_cast<std::uint32_t>(blended));
            }
        }
        across.Advance();
        down.Advance();
        tint.Advance();
    }
}

/// The shade at every place of the target, which over a triangle changes evenly.
class Shading {
public:
    Shading(const std::array<Vertex, 3>& corners, glm::vec2 textureSize, BlendMode blend)
        : origin(corners[0].position), lastTexel(textureSize - 1.0f) {
        glm::mat3x2 texels;
        glm::mat3x4 tints;
        for (int i = 0; i < 3; ++i) {
            const Rgba color = corners[i].color;
            const float cover = blend == BlendMode::Premultiplied ? 1 : static_cast<float>(color.a) / 255;
            texels[i] = corners[i].uv * textureSize - 0.5f;
            tints[i] = {glm::vec3(color.r, color.g, color.b) * cover, color.a};
        }
        const glm::mat2 toShares =
            glm::inverse(glm::mat2(corners[1].position - origin, corners[2].position - origin));
        texel = texels[0];
        texelSlope = glm::mat2(texels[1] - texel, texels[2] - texel) * toShares;
        tint = tints[0];
        tintSlope = glm::mat2x4(tints[1] - tint, tints[2] - tint) * toShares;
    }

    Shade At(int x, int y) const {
        const glm::vec2 offset = glm::vec2(x, y) + 0.5f - origin;
        return {glm::clamp(texel + texelSlope * offset, glm::vec2(0), lastTexel) * float{1 << kFractionBits},
                (glm::clamp(tint + tintSlope * offset, 0.0f, 255.0f) + 0.5f) * 256.0f};
    }

private:
    glm::vec2 origin;
    glm::vec2 lastTexel;
    glm::vec2 texel;
    glm::mat2 texelSlope;
    glm::vec4 tint;
    glm::mat2x4 tintSlope;
};

/// The first pixel whose centre is not before `edge`, in a row or column of `count`.
int FirstPixel(float edge, int count) {
    return edge > 0 ? static_cast<int>(std::ceil(std::min(edge - 0.5f, static_cast<float>(count)))) : 0;
}

float Crossing(glm::vec2 upper, glm::vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

}  // namespace

void FillTriangle(Bitmap& target, const Bitmap& texture, BlendMode blend, std::array<Vertex, 3> corners,
                  RowShare rows, const ScreenParts* parts) {
    constexpr float kLeastArea = 1e-3f;

    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const glm::vec2 top = corners[0].position;
    const glm::vec2 middle = corners[1].position;
    const glm::vec2 bottom = corners[2].position;
    const float area = std::abs(glm::determinant(glm::mat2(middle - top, bottom - top)));
    if (!std::isfinite(area) || area < kLeastArea) return;

    const glm::ivec2 size = target.Size();
    const int first = FirstPixel(top.y, size.y);
    const int end = FirstPixel(bottom.y, size.y);
    const ScreenParts::Band whole{0, size.y, {{0, size.x}}};
    const std::span<const ScreenParts::Band> bands = parts ? std::span(parts->bands) : std::span(&whole, 1);
    if (bands.empty() || end <= bands.front().top || first >= bands.back().bottom) return;

    const Shading shading(corners, texture.Size(), blend);
    const auto fillSpan = blend == BlendMode::Additive ? FillSpan<true> : FillSpan<false>;
    for (const ScreenParts::Band& band : bands) {
        const int from = std::max(first, band.top);
        const int to = std::min(end, band.bottom);
        for (int y = from + ((rows.first - from) % rows.step + rows.step) % rows.step; y < to;
             y += rows.step) {
            const float centre = static_cast<float>(y) + 0.5f;
            const float longSide = Crossing(top, bottom, centre);
            const float shortSide =
                centre < middle.y ? Crossing(top, middle, centre) : Crossing(middle, bottom, centre);
            const int left = FirstPixel(std::min(longSide, shortSide), size.x);
            const int right = FirstPixel(std::max(longSide, shortSide), size.x);
            std::optional<std::pair<Shade, Shade>> ends;  // Worked out only where a run meets the span.
            for (const auto& [runStart, runEnd] : band.runs) {
                const int start = std::max(left, runStart);
                const int stop = std::min(right, runEnd);
                if (start >= stop) continue;
                if (!ends) ends.emplace(shading.At(left, y), shading.At(right - 1, y));
                fillSpan(target.Row(y) + start, stop - start, texture, ends->first, ends->second,
                         right - left, start - left);
            }
        }
    }
}

}  // namespace hearthward
