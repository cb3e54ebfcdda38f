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

/// Twice the side of the largest picture that the game ships. A picture that claims more is refused before
/// its pixels are reserved, so that no file can make the game set aside more than 64 MB for one picture.
constexpr std::uint32_t kLargestImageSide = 4096;

enum class ImageFormat { Png, Jpeg, WebP };

/// What a picture file says of itself before its pixels.
struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// Empty for a file that is no PNG, JPEG or WebP, or whose header is cut short.
std::optional<ImageHeader> ReadImageHeader(std::string_view bytes);

/// Decodes the bytes of a PNG, JPEG or WebP file straight into the image's pixels. May be called from any
/// thread, and prints nothing. A file that cannot be read whole, that claims more than it holds or more than
/// `kLargestImageSide` on a side, or that is of another kind gives nothing, with what is wrong in `fault`.
std::optional<Image> DecodeImage(std::string_view bytes, std::string& fault);

bool SavePng(const Image& image, const std::string& path);

}  // namespace hearthward
