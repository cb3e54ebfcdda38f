#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/image.h"

namespace hearthward {

// The decoder of each kind, to which `DecodeImage` hands a file whose header it has read and whose sides it
// has checked. Each first checks that what the file's own lengths claim is there, and then decodes into the
// image's pixels.

std::optional<Image> DecodePng(std::string_view bytes, const ImageHeader& header, std::string& fault);
std::optional<Image> DecodeWebP(std::string_view bytes, const ImageHeader& header, std::string& fault);
std::optional<Image> DecodeJpeg(std::string_view bytes, const ImageHeader& header, std::string& fault);

/// A chunk's four letters as they may stand in the log, on one line, whatever the file holds there.
std::string ChunkName(std::string_view type);

/// The number of `count` bytes at `at`, which the caller has checked are there.
std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at, std::size_t count);
std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t at, std::size_t count);

}  // namespace hearthward
