/*
 * Turns the bytes of one still WebP picture into an Image, or returns nothing and puts the reason
 * in `fault`. DecodeWebP first has CheckChunks walk the container's lengths, then compares the
 * stream's size with the header already read, and only then allocates pixels for libwebp to write
 * into directly.
 */
#include <fmt/core.h>
#include <webp/decode.h>

#include <array>

#include "platform/image_decoders.h"

namespace hearthward {
namespace {

constexpr std::size_t kRiffFrame = 8;  // "RIFF" and the length of what follows.
// After the frame come the four bytes "WEBP", so the first chunk's own header starts at 12.
constexpr std::size_t kFirstChunkAt = 12;

/// What each of the decoder's answers means, by its number.
constexpr std::array<std::string_view, 8> kStatuses{"",
                                                    "no memory for its decoder",
                                                    "a request that its decoder refuses",
                                                    "a fault in its stream",
                                                    "a feature that the decoder lacks",
                                                    "its decoding was stopped",
                                                    "its decoding was stopped",
                                                    "its stream ends early"};

/// The file's own length must fit in it, and so must each chunk's, before the pixels are reserved.
std::string CheckChunks(std::string_view bytes) {
    // Summed in 64 bits, so a length near the 32-bit limit cannot wrap round to a small end. Bytes
    // after this end are let through.
    const std::uint64_t riffEnd = kRiffFrame + std::uint64_t{LittleEndianAt(bytes, 4, 4)};
    if (riffEnd > bytes.size()) return fmt::format("it claims {} bytes and holds {}", riffEnd, bytes.size());
    for (std::uint64_t at = kFirstChunkAt; at < riffEnd;) {
        if (riffEnd - at < kRiffFrame) return fmt::format("it ends inside a chunk's header at byte {}", at);
        const std::uint64_t length = LittleEndianAt(bytes, at + 4, 4);
        // The header check above keeps this unsigned difference from wrapping below zero.
        if (length > riffEnd - at - kRiffFrame) {
            return fmt::format("its {} chunk at byte {} claims {} bytes, and only {} follow",
                               ChunkName(bytes.substr(at, 4)), at, length, riffEnd - at - kRiffFrame);
        }
        // Chunks are padded to an even length: one of 5 bytes at 12 puts the next at 12 + 8 + 5 +
        // 1 = 26. A pad missing at the very end only carries `at` past `riffEnd`, which ends the
        // loop.
        at += kRiffFrame + length + length % 2;
    }
    return {};
}

std::string Describe(VP8StatusCode status) {
    // A number beyond the table gets its last entry, so at() does not throw.
    return std::string(kStatuses.at(std::min<std::size_t>(status, kStatuses.size() - 1)));
}

}  // namespace

std::optional<Image> DecodeWebP(std::string_view bytes, const ImageHeader& header, std::string& fault) {
    fault = CheckChunks(bytes);
    if (!fault.empty()) return std::nullopt;

    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (const VP8StatusCode status = WebPGetFeatures(data, bytes.size(), &config.input);
        status != VP8_STATUS_OK) {
        fault = Describe(status);
        return std::nullopt;
    }
    if (config.input.has_animation) {
        fault = "it is an animation";
        return std::nullopt;
    }
    if (config.input.width != static_cast<int>(header.width) ||
        config.input.height != static_cast<int>(header.height)) {
        fault = fmt::format("its header claims {} x {} pixels and its stream {} x {}", header.width,
                            header.height, config.input.width, config.input.height);
        return std::nullopt;
    }

    Image image(config.input.width, config.input.height);
    config.output.colorspace = MODE_RGBA;
    // The decoder writes straight into the image, whose pixels must stay where they are until
    // WebPDecode returns. WebPFreeDecBuffer leaves such memory to its owner.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(image.pixels.data());
    config.output.u.RGBA.stride = image.width * static_cast<int>(sizeof(Rgba));
    config.output.u.RGBA.size = image.pixels.size() * sizeof(Rgba);
    const VP8StatusCode status = WebPDecode(data, bytes.size(), &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) {
        fault = Describe(status);
        return std::nullopt;
    }
    return image;
}

}  // namespace hearthward
