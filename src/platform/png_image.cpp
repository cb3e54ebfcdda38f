#include <fmt/core.h>
#include <spng.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/image_decoders.h"

namespace hearthward {
namespace {

using SpngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

constexpr std::size_t kFirstChunkAt = 8;  // After the signature.
constexpr std::size_t kChunkHeader = 8;   // The length and the type, before the data.
constexpr std::size_t kChecksum = 4;      // After the data.
constexpr std::size_t kBitDepthAt = 24;
constexpr std::size_t kColourTypeAt = 25;

// Deflate puts at most 1032 bytes into one, so pixel data shorter than that share of its rows is cut short or
// lies about the picture's size.
constexpr std::uint64_t kDeflateLargestRatio = 1032;

// The game's pictures carry only their header, pixels and end. Another painter's text, colour profile or
// palette fits well within these, and anything beyond is refused instead of being held in memory.
constexpr std::size_t kLargestAncillaryChunk = 1 << 20;
constexpr std::size_t kAncillaryChunksInAll = 4 << 20;

/// The channels that each colour type of the header has, by its number.
constexpr std::array<std::uint64_t, 7> kChannels{1, 0, 3, 1, 2, 0, 4};

/// Walks the chunks before any decoding, so that a length that runs past the end of the file, a chunk larger
/// than a picture needs, or pixel data too short for the picture's size is found before the pixels are
/// reserved.
std::string CheckChunks(std::string_view bytes, const ImageHeader& header) {
    std::uint64_t pixelData = 0;
    for (std::size_t at = kFirstChunkAt;;) {
        if (bytes.size() - at < kChunkHeader)
            return fmt::format("it ends after {} bytes, before its end chunk", bytes.size());
        const std::uint32_t length = BigEndianAt(bytes, at, 4);
        const std::string type = ChunkName(bytes.substr(at + 4, 4));
        const std::size_t following = bytes.size() - at - kChunkHeader;
        if (std::uint64_t{length} + kChecksum > following) {
            return fmt::format("its {} chunk at byte {} claims {} bytes and a checksum, and only {} follow",
                               type, at, length, following);
        }
        if (type == "IDAT") {
            pixelData += length;
        } else if (length > kLargestAncillaryChunk) {
            return fmt::format("its {} chunk holds {} bytes, more than the {} that a picture may carry", type,
                               length, kLargestAncillaryChunk);
        }
        if (type == "IEND") break;
        at += kChunkHeader + length + kChecksum;
    }

    const std::uint32_t colourType = BigEndianAt(bytes, kColourTypeAt, 1);
    const std::uint64_t bits = std::uint64_t{header.width} * header.height *
                               kChannels.at(std::min<std::size_t>(colourType, kChannels.size() - 1)) *
                               BigEndianAt(bytes, kBitDepthAt, 1);
    if (pixelData * kDeflateLargestRatio < bits / 8) {
        return fmt::format("its {} bytes of pixel data cannot hold {} x {} pixels", pixelData, header.width,
                           header.height);
    }
    return {};
}

SpngContext OpenDecoder(std::string_view bytes) {
    SpngContext context(spng_ctx_new(0), spng_ctx_free);
    if (!context) return context;
    spng_ctx* png = context.get();
    spng_set_png_buffer(png, bytes.data(), bytes.size());
    spng_set_image_limits(png, kLargestImageSide, kLargestImageSide);
    spng_set_chunk_limits(png, kLargestAncillaryChunk, kAncillaryChunksInAll);
    spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    return context;
}

/// The decoder takes an index past the end of the palette for black. Only a palette shorter than its bit
/// depth allows can have one, and only then are the indices decoded a second time to look.
std::string CheckIndices(std::string_view bytes, spng_ctx& png) {
    spng_ihdr header{};
    spng_plte palette{};
    if (spng_get_ihdr(&png, &header) != 0 || header.color_type != SPNG_COLOR_TYPE_INDEXED ||
        spng_get_plte(&png, &palette) != 0 || palette.n_entries >= 1U << header.bit_depth)
        return {};

    const SpngContext again = OpenDecoder(bytes);
    std::size_t size = 0;
    if (!again || spng_decoded_image_size(again.get(), SPNG_FMT_PNG, &size) != 0)
        return "no memory for its decoder";
    std::vector<std::uint8_t> indices(size);
    if (const int error = spng_decode_image(again.get(), indices.data(), size, SPNG_FMT_PNG, 0); error != 0)
        return spng_strerror(error);
    const std::size_t rowBytes = size / header.height;
    const std::uint32_t depth = header.bit_depth;
    for (std::size_t y = 0; y < header.height; ++y) {
        for (std::size_t x = 0; x < header.width; ++x) {
            const std::size_t bit = x * depth;
            const std::uint32_t byte = indices[y * rowBytes + bit / 8];
            const std::uint32_t index = byte >> (8 - depth - bit % 8) & ((1U << depth) - 1);
            if (index >= palette.n_entries)
                return fmt::format("a pixel names colour {} of a palette of {}", index, palette.n_entries);
        }
    }
    return {};
}

}  // namespace

std::optional<Image> DecodePng(std::string_view bytes, const ImageHeader& header, std::string& fault) {
    fault = CheckChunks(bytes, header);
    if (!fault.empty()) return std::nullopt;

    const SpngContext context = OpenDecoder(bytes);
    if (!context) {
        fault = "no memory for its decoder";
        return std::nullopt;
    }
    spng_ctx* png = context.get();
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    const std::size_t size = image.pixels.size() * sizeof(Rgba);
    std::size_t decodedSize = 0;
    int error = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &decodedSize);
    if (error == 0 && decodedSize != size) error = SPNG_EBUFSIZ;
    if (error == 0)
        error = spng_decode_image(png, image.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    // Reading on to the end checks the last checksums, that of the pixel data among them.
    if (error == 0) error = spng_decode_chunks(png);
    fault = error != 0 ? spng_strerror(error) : CheckIndices(bytes, *png);
    if (!fault.empty()) return std::nullopt;
    return image;
}

bool SavePng(const Image& image, const std::string& path) {
    const SpngContext context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    if (!context) return false;
    spng_ctx* png = context.get();
    spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{.width = static_cast<std::uint32_t>(image.width),
                     .height = static_cast<std::uint32_t>(image.height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_ihdr(png, &header);
    if (spng_encode_image(png, image.pixels.data(), image.pixels.size() * sizeof(Rgba), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0)
        return false;

    std::size_t length = 0;
    int error = 0;
    const std::unique_ptr<void, decltype(&std::free)> encoded(spng_get_png_buffer(png, &length, &error),
                                                              std::free);
    if (!encoded) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(
        file.write(static_cast<const char*>(encoded.get()), static_cast<std::streamsize>(length)));
}

}  // namespace hearthward
