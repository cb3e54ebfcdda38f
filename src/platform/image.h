#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hearthward {

/// One pixel, with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// A picture in memory, top row first.
struct Image {
    Image() = default;
    Image(int width, int height, Rgba fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Rgba& At(int x, int y) { return pixels[y * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[y * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

/// Decodes the bytes of a PNG, JPEG or WebP file. May be called from any thread.
std::optional<Image> DecodeImage(std::string_view bytes);

bool SavePng(const Image& image, const std::string& path);

}  // namespace hearthward
