/*
 * Tells a picture's kind by its first bytes, reads its sides straight from the header and hands it
 * to the matching decoder. `DecodeImage` runs `ReadImageHeader` first and refuses bad sides, so it
 * passes on only sizes from 1 to `kLargestImageSide`. The byte readers check no bounds, so the
 * header readers test the length before using them.
 */
#include "platform/image.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/image_decoders.h"

namespace hearthward {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// The signature takes 8 bytes, the chunk's length and type 4 each.
constexpr std::size_t kPngWidthAt = 16;  // In the header chunk, which comes first.

constexpr std::size_t kWebPChunkAt = 12;  // After "RIFF", the file's size and "WEBP".
constexpr std::size_t kWebPDataAt = kWebPChunkAt + 8;

// The frame markers of JPEG that carry the size; the others of 0xc0 to 0xcf are tables.
constexpr std::array kJpegFrameMarkers{0xc0, 0xc1, 0xc2, 0xc3, 0xc5, 0xc6, 0xc7,
                                       0xc9, 0xca, 0xcb, 0xcd, 0xce, 0xcf};

/// Empty where the bytes end too soon.
std::string_view Slice(std::string_view bytes, std::size_t at, std::size_t count) {
    return at + count <= bytes.size() ? bytes.substr(at, count) : std::string_view();
}

std::uint32_t ByteAt(std::string_view bytes, std::size_t at) {
    // A signed char of 0xff would otherwise widen to 0xffffffff.
    return static_cast<std::uint8_t>(bytes[at]);
}

std::optional<ImageHeader> ReadPng(std::string_view bytes) {
    // The slice of 12 covers the type and both sides, so it also proves that the reads below stay
    // inside.
    if (Slice(bytes, kPngWidthAt - 4, 12).substr(0, 4) != "IHDR") return std::nullopt;
    return ImageHeader{ImageFormat::Png, BigEndianAt(bytes, kPngWidthAt, 4),
                       BigEndianAt(bytes, kPngWidthAt + 4, 4)};
}

/// The sizes of a lossy, a lossless and an extended file, each as its decoder reads them.
std::optional<ImageHeader> ReadWebP(std::string_view bytes) {
    const std::string_view chunk = Slice(bytes, kWebPChunkAt, 4);
    constexpr std::uint32_t kSideBits = 0x3fff;
    if (chunk == "VP8 " && bytes.size() >= kWebPDataAt + 10) {
        // The upper two bits of each 16 hold a scaling hint, not size, so they are masked off.
        return ImageHeader{ImageFormat::WebP, LittleEndianAt(bytes, kWebPDataAt + 6, 2) & kSideBits,
                           LittleEndianAt(bytes, kWebPDataAt + 8, 2) & kSideBits};
    }
    if (chunk == "VP8L" && bytes.size() >= kWebPDataAt + 5) {
        // Both sides share one 32-bit number, 14 bits each and one less than the true size: 800 is
        // stored as 799.
        const std::uint32_t sides = LittleEndianAt(bytes, kWebPDataAt + 1, 4);
        return ImageHeader{ImageFormat::WebP, (sides & kSideBits) + 1, (sides >> 14 & kSideBits) + 1};
    }
    if (chunk == "VP8X" && bytes.size() >= kWebPDataAt + 10) {
        // An extended file stores each side less one in three bytes, after four bytes of flags and
        // reserved space.
        return ImageHeader{ImageFormat::WebP, LittleEndianAt(bytes, kWebPDataAt + 4, 3) + 1,
                           LittleEndianAt(bytes, kWebPDataAt + 7, 3) + 1};
    }
    return std::nullopt;
}

/// Walks the segments up to the frame's.
std::optional<ImageHeader> ReadJpeg(std::string_view bytes) {
    // Starts after the two-byte start marker; the four bytes checked hold a marker and its length.
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (ByteAt(bytes, at) != 0xff) return std::nullopt;
        const std::uint32_t marker = ByteAt(bytes, at + 1);
        if (marker == 0xff) {  // A fill byte.
            // Moving one byte lets the next 0xff be read as the start of the marker.
            ++at;
        } else if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // Markers without a length.
            at += 2;
        } else if (std::ranges::find(kJpegFrameMarkers, marker) != kJpegFrameMarkers.end()) {
            if (at + 9 > bytes.size()) return std::nullopt;
            // After the marker, length and precision byte comes the height, then the width, hence
            // the offsets 5 and 7.
            return ImageHeader{ImageFormat::Jpeg, BigEndianAt(bytes, at + 7, 2),
                               BigEndianAt(bytes, at + 5, 2)};
        } else if (marker == 0xd8 || marker == 0xd9 || marker == 0xda) {
            return std::nullopt;  // Another image, its end or its pixels, and still no size.
        } else {
            const std::uint32_t length = BigEndianAt(bytes, at + 2, 2);
            // The length counts its own two bytes but not the marker: 16 moves on by 18.
            if (length < 2) return std::nullopt;
            at += 2 + length;
        }
    }
    return std::nullopt;
}

}  // namespace

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | ByteAt(bytes, at + i);
    return value;
}

std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    // The last byte is the highest, so it goes in first: 0x20 0x03 gives 0x0320, or 800.
    for (std::size_t i = count; i-- > 0;) value = value << 8 | ByteAt(bytes, at + i);
    return value;
}

std::string ChunkName(std::string_view type) {
    std::string name(type);
    // The space stays, as in "VP8 "; the cast is needed since `isalnum` takes no negative
    // characters.
    std::ranges::replace_if(
        name,
        [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) == 0 && letter != ' '; },
        '?');
    return name;
}

std::optional<ImageHeader> ReadImageHeader(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return ReadPng(bytes);
    if (bytes.starts_with("\xff\xd8")) return ReadJpeg(bytes);
    if (bytes.starts_with("RIFF") && Slice(bytes, 8, 4) == "WEBP") return ReadWebP(bytes);
    return std::nullopt;
}

std::optional<Image> DecodeImage(std::string_view bytes, std::string& fault) {
    const auto header = ReadImageHeader(bytes);
    if (!header) {
        fault =
            bytes.empty() ? "the file is empty" : "it is no PNG, WebP or JPEG, or its header is cut short";
        return std::nullopt;
    }
    // Checked first, as a decoder may turn the sides into `int` and reserve pixels by them.
    if (header->width == 0 || header->height == 0 || header->width > kLargestImageSide ||
        header->height > kLargestImageSide) {
        fault = fmt::format("it claims {} x {} pixels, and a side must be 1 to {}", header->width,
                            header->height, kLargestImageSide);
        return std::nullopt;
    }
    switch (header->format) {
        case ImageFormat::Png: return DecodePng(bytes, *header, fault);
        case ImageFormat::WebP: return DecodeWebP(bytes, *header, fault);
        case ImageFormat::Jpeg: return DecodeJpeg(bytes, *header, fault);
    }
    return std::nullopt;
}

}  // namespace hearthward
