/*
 * Builds tiny pictures, damages them in known places, writes each into the data folder and loads
 * it. The PNG is put together by hand from chunks, so that a length, a checksum or a palette can
 * be wrong on its own; the WebP and the JPEG come from their libraries' encoders and are patched
 * or cut. A case passes when the picture loads without a complaint, or when it is missing and one
 * logged line gives the expected fault.
 */
#include <webp/encode.h>

#include <cstdio>

#include <jpeglib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using DamagedPictures = EngineTest;
using namespace std::string_literals;

// Puts the highest byte first, as PNG does for its lengths and checksums: 0x01020304 becomes the
// bytes 1, 2, 3, 4.
std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xff),
            static_cast<char>(value >> 8 & 0xff), static_cast<char>(value & 0xff)};
}

// The sizes inside a WebP file have their lowest byte first.
std::string LittleEndian(std::uint32_t value) {
    const std::string big = BigEndian(value);
    return {big.rbegin(), big.rend()};
}

// Works out the CRC-32 that PNG uses, one bit at a time from the lowest, starting from all ones
// and inverting the result.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        // Without the cast, a char above 0x7f could be sign-extended and spoil the upper 24 bits.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

// The checksum covers the type and the data but not the length in front of them.
std::string Chunk(std::string_view type, std::string_view data) {
    const std::string typeAndData = std::string(type) + std::string(data);
    return BigEndian(data.size()) + typeAndData + BigEndian(Crc32(typeAndData));
}

/// A zlib stream that stores the bytes as they are.
std::string Stored(std::string_view raw) {
    // a and b are the two halves of the Adler-32 sum that ends a zlib stream; a starts at 1, so
    // leading zero bytes still count in b.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    // One stored block holds at most 65535 bytes, so raw must not be longer.
    const auto size = static_cast<std::uint16_t>(raw.size());
    // The length and then its complement, each with the low byte first: 20 gives 14 00 eb ff in
    // hex.
    const std::string sizes{static_cast<char>(size & 0xff), static_cast<char>(size >> 8),
                            static_cast<char>(~size & 0xff), static_cast<char>(~size >> 8 & 0xff)};
    // Two bytes of zlib header, then a byte that marks the last block as stored. With 4 bytes of
    // sizes and 4 of checksum, the 20 bytes of kRows become the 31 that the lying.png case
    // expects.
    return "\x78\x01\x01"s + sizes + std::string(raw) + BigEndian(b << 16 | a);
}

// After the sides and the bit depth come colour type 3, a palette, and zeros for compression,
// filter and interlacing. The chunk takes 25 bytes, so after the 8-byte signature the next one
// starts at byte 33.
std::string Ihdr(std::uint32_t side, char bitDepth = 8) {
    return Chunk("IHDR", BigEndian(side) + BigEndian(side) + bitDepth + "\x03\0\0\0"s);
}

std::string Png(const std::vector<std::string>& chunks) {
    std::string png = "\x89PNG\r\n\x1a\n";
    for (const std::string& chunk : chunks) png += chunk;
    return png;
}

/// Four rows of four pixels, each a colour of the palette.
constexpr std::uint32_t kSide = 4;
// Each row opens with a filter byte of 0, followed by four palette indices. The s suffix covers
// all four joined literals and keeps their zero bytes.
const std::string kRows =
    "\0\0\1\2\3"
    "\0\3\2\1\0"
    "\0\0\0\1\1"
    "\0\2\2\3\3"s;
// Twelve bytes are four colours, just enough for the highest index in kRows, 3.
const std::string kPalette = Chunk("PLTE", std::string(12, '\x80'));
const std::string kPixels = Chunk("IDAT", Stored(kRows));
const std::string kEnd = Chunk("IEND", "");
// Built from the constants above, so it has to stay below them: they are initialised in order of
// declaration.
const std::string kPng = Png({Ihdr(kSide), kPalette, kPixels, kEnd});

std::string WebP() {
    const std::vector<std::uint8_t> pixels(std::size_t{kSide} * kSide * 4, 0x80);
    std::uint8_t* encoded = nullptr;
    // The encoder allocates the buffer, so the bytes are copied out before WebPFree releases it.
    const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), kSide, kSide, kSide * 4, &encoded);
    std::string webp(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return webp;
}

std::string Jpeg(bool isProgressive) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* encoded = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows; encoded and size are final
    // only after jpeg_finish_compress, and the caller frees the buffer.
    jpeg_mem_dest(&info, &encoded, &size);
    info.image_width = kSide;
    info.image_height = kSide;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so that has to be set first; the progressive script then replaces the
    // default one.
    jpeg_set_defaults(&info);
    if (isProgressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::array<JSAMPLE, kSide * 3> row{};
    for (std::uint32_t y = 0; y < kSide; ++y) {
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(encoded), size);
    std::free(encoded);
    return jpeg;
}

/// The file with `damage` written over it at `at`.
std::string Damaged(std::string bytes, std::size_t at, std::string_view damage) {
    // Replaces as many bytes as damage holds, so the file keeps its length and later offsets stay
    // true.
    return bytes.replace(at, damage.size(), damage);
}

std::string WithCrcFlipped(const std::string& chunk) {
    std::string flipped = chunk;
    // The last byte belongs to the checksum, so the data stays intact and only the checksum is
    // wrong.
    flipped.back() = static_cast<char>(flipped.back() ^ 1);
    return flipped;
}

// An empty fault accepts whatever reason is given, as the cut files need, but still demands the
// one line.
struct Case {
    std::string name;
    std::string bytes;
    bool loads = false;
    std::string fault;  // How the line that reports the picture missing goes on after its path.
};

TEST_F(DamagedPictures, AreMissingWithOneLineThatSaysWhatIsWrong) {
    const std::string webp = WebP();
    const std::string jpeg = Jpeg(false);
    const std::string progressive = Jpeg(true);
    const std::string huge = BigEndian(0x7fffffff);
    // The segment length of 16 counts its own 2 bytes, the 5 of the name and 9 zeros. The cut.jpg
    // case adds a frame header of 4000 x 4000 pixels (0x0fa0 each way) and stops there.
    const std::string jfif = "\xff\xd8\xff\xe0"s + '\0' + '\x10' + "JFIF\0"s + std::string(9, '\0');
    // A palette colour takes three bytes: 9 bytes leave 3 colours, 13 do not divide evenly, 15
    // make 5 where 2 bits can name 4, and 771 make 257. In the WebP, the file size stands at byte
    // 4 and the first chunk's size at byte 16. The file size leaves out its own 8 bytes of header,
    // so 0x7ffffff0, which is 2147483632, is reported as 2147483640.
    std::vector<Case> cases{
        {"whole.png", kPng, true},
        {"whole.webp", webp, true},
        {"whole.jpg", jpeg, true},
        {"progressive.jpg", progressive, true},
        {"empty.png", "", false, "the file is empty"},
        {"lying.png", Png({Ihdr(4000), kPalette, kPixels, kEnd}), false,
         "its 31 bytes of pixel data cannot hold 4000 x 4000 pixels"},
        {"header checksum.png", Png({WithCrcFlipped(Ihdr(kSide)), kPalette, kPixels, kEnd}), false,
         "invalid chunk checksum"},
        {"palette checksum.png", Png({Ihdr(kSide), WithCrcFlipped(kPalette), kPixels, kEnd}), false,
         "invalid chunk checksum"},
        {"pixels checksum.png", Png({Ihdr(kSide), kPalette, WithCrcFlipped(kPixels), kEnd}), false,
         "invalid chunk checksum"},
        {"text checksum.png",
         Png({Ihdr(kSide), WithCrcFlipped(Chunk("tEXt", "a\0b"s)), kPalette, kPixels, kEnd}), false,
         "invalid chunk checksum"},
        {"short palette.png", Png({Ihdr(kSide), Chunk("PLTE", std::string(9, '\x80')), kPixels, kEnd}), false,
         "a pixel names colour 3 of a palette of 3"},
        {"empty palette.png", Png({Ihdr(kSide), Chunk("PLTE", ""), kPixels, kEnd}), false,
         "invalid chunk length"},
        {"ragged palette.png", Png({Ihdr(kSide), Chunk("PLTE", std::string(13, '\x80')), kPixels, kEnd}),
         false, "invalid chunk length"},
        {"long palette.png", Png({Ihdr(kSide, 2), Chunk("PLTE", std::string(15, '\x80')), kPixels, kEnd}),
         false, "invalid chunk length"},
        {"huge palette.png", Png({Ihdr(kSide), Chunk("PLTE", std::string(771, '\x80')), kPixels, kEnd}),
         false, "invalid chunk length"},
        {"unnamed chunk.png", Png({Ihdr(kSide), huge + "\n\0\n\0abc"s}), false,
         "its ?\?\?? chunk at byte 33 claims 2147483647 bytes"},
        {"huge chunk.webp", Damaged(webp, 16, LittleEndian(0x7ffffff0)), false,
         "its VP8L chunk at byte 12 claims 2147483632 bytes"},
        {"huge file.webp", Damaged(webp, 4, LittleEndian(0x7ffffff0)), false, "it claims 2147483640 bytes"},
        {"cut.jpg", jfif + "\xff\xc0"s + '\0' + '\x11' + "\x08\x0f\xa0\x0f\xa0\x03"s, false},
    };
    for (const char* kind : {"bKGD", "cHRM", "gAMA", "pHYs", "sRGB", "tEXt", "tIME", "zTXt", "iTXt", "pCAL",
                             "sCAL", "sPLT", "iCCP", "eXIf"}) {
        // As in a file cut short.
        cases.push_back(
            {kind + " past the end.png"s, Png({Ihdr(kSide), huge + kind + "abc"}), false,
             "its "s + kind + " chunk at byte 33 claims 2147483647 bytes and a checksum, and only 3 follow"});
        // There whole, and larger than any picture needs.
        cases.push_back({kind + " too large.png"s,
                         Png({Ihdr(kSide), Chunk(kind, std::string(3 << 20, 'a')), kPalette, kPixels, kEnd}),
                         false, "its "s + kind + " chunk holds 3145728 bytes, more than"});
    }
    // Cut inside each chunk, before the pixels and among them.
    for (std::size_t cut = 1; cut < kPng.size(); ++cut)
        cases.push_back({"cut at " + std::to_string(cut) + ".png", kPng.substr(0, cut)});
    for (std::size_t cut = 1; cut < webp.size(); ++cut)
        cases.push_back({"cut at " + std::to_string(cut) + ".webp", webp.substr(0, cut)});
    // Cuts that lose no more than the two-byte end marker are left out, since all the picture data
    // would still be there.
    for (std::size_t cut = 1; cut < progressive.size() - 2; cut += 7)
        cases.push_back({"cut at " + std::to_string(cut) + ".jpg", progressive.substr(0, cut)});

    for (const auto& [name, bytes, loads, fault] : cases) {
        const std::string path = "Pictures/" + name;
        WriteData(path, bytes);
        EXPECT_EQ(GetAssets().LoadImage(path) != nullptr, loads) << name;
        // For a file that loads, fault is empty, so this looks for any complaint about its path
        // and must find none.
        EXPECT_EQ(TakeLogged("Cannot load the picture " + info.dataFolder + "/" + path + ": " + fault),
                  loads ? 0 : 1)
            << name;
    }
}

}  // namespace
}  // namespace hearthward
