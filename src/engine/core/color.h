/*
 * Holds a colour as four floats, with tinting by multiplication and blending between two colours.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace hearthward {

/// Channels from 0 to 1. The default, opaque white, leaves a picture as it is.
struct Color {
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shift happens before the mask. For 0xff8000 red is 255 / 255 = 1, green 128 / 255,
        // about 0.5, and blue 0.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// The fraction is not clamped, so a t outside 0 to 1 runs past the two colours.
inline Color Lerp(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace hearthward
