/*
 * Works out a clip's length without decoding it. OggSeconds takes the sample rate from the head of
 * the file and the sample count from its last page, and divides the two. The helpers answer zero
 * or false for bytes that are absent, which OggSeconds turns into an empty result.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace hearthward {
namespace {

// A page has at most 27 + 255 + 255 * 255 = 65307 bytes, so a tail of this size can hold the whole
// last page.
constexpr std::streamoff kLargestPage = 65536;
constexpr std::size_t kRateOffset = 12;    // In the identification header.
constexpr std::size_t kGranuleOffset = 6;  // In a page: the samples up to its end.
constexpr std::size_t kFlagsOffset = 5;
constexpr std::size_t kSegmentCountOffset = 26;  // The length of each segment follows.
constexpr char kLastPageFlag = 4;

std::string ReadAt(std::ifstream& file, std::streamoff start, std::streamoff count) {
    std::string bytes(count, '\0');
    file.seekg(start).read(bytes.data(), count);
    return bytes;
}

std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t mark, std::size_t offset) {
    if (mark == std::string_view::npos || mark + offset + 4 > bytes.size()) return 0;
    std::uint32_t value = 0;
    // Goes from the highest byte down: 44 AC 00 00 in the file gives 0xAC44, which is 44100.
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | static_cast<std::uint8_t>(bytes[mark + offset + i]);
    return value;
}

/// Whether the page is marked as its stream's last, and is all there.
bool EndsStream(std::string_view page) {
    if (page.size() <= kSegmentCountOffset || (page[kFlagsOffset] & kLastPageFlag) == 0) return false;
    const std::size_t segments = static_cast<std::uint8_t>(page[kSegmentCountOffset]);
    // Header, segment table and segments: two segments of 255 and 10 bytes make 27 + 2 + 265 =
    // 294.
    std::size_t size = kSegmentCountOffset + 1 + segments;
    for (const char length : page.substr(kSegmentCountOffset + 1, segments))
        size += static_cast<std::uint8_t>(length);
    return size <= page.size();
}

}  // namespace

std::optional<float> OggSeconds(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    // The file is opened at its end, so this is its length, or -1 when it could not be opened.
    if (size <= 0) return std::nullopt;

    const std::streamoff span = std::min(size, kLargestPage);
    const std::string head = ReadAt(file, 0, std::min<std::streamoff>(span, 128));
    const std::string tail = ReadAt(file, size - span, span);
    const std::uint32_t rate = LittleEndianAt(head, head.find("\x01vorbis"), kRateOffset);
    const std::size_t lastPage = tail.rfind("OggS");
    const std::uint32_t samples = LittleEndianAt(tail, lastPage, kGranuleOffset);
    // Without a page mark samples is 0, so the test stops before substr, which would throw on
    // npos.
    if (rate == 0 || samples == 0 || !EndsStream(std::string_view(tail).substr(lastPage)))
        return std::nullopt;
    return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace hearthward
