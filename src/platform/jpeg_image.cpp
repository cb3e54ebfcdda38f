// libjpeg reports a fault by a long jump, so the functions that call it hold nothing that must be destroyed.

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "platform/image_decoders.h"

namespace hearthward {
namespace {

// A progressive picture is a few scans, each of which runs over the whole picture again; thousands of them
// would keep the decoder busy for minutes.
constexpr int kMostScans = 100;

// Enough for the coefficients of a progressive picture of the largest size with full colour; beyond that the
// decoder stops instead of reserving more.
constexpr long kMostDecoderMemory = 160L << 20;

struct JpegReader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    char fault[JMSG_LENGTH_MAX] = "";
};

JpegReader& ReaderOf(j_common_ptr info) {
    return *reinterpret_cast<JpegReader*>(info->client_data);
}

[[noreturn]] void Fail(j_common_ptr info) {
    JpegReader& reader = ReaderOf(info);
    info->err->format_message(info, reader.fault);
    std::longjmp(reader.failed, 1);
}

/// A warning means damaged data, which would otherwise be shown as grey or smeared blocks; the trace messages
/// are dropped.
void Note(j_common_ptr info, int level) {
    if (level < 0) Fail(info);
}

void CountScans(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMostScans) {
        std::snprintf(ReaderOf(info).fault, JMSG_LENGTH_MAX, "it has more than %d scans", kMostScans);
        std::longjmp(ReaderOf(info).failed, 1);
    }
}

bool Start(JpegReader& reader, std::string_view bytes) {
    reader.info.err = jpeg_std_error(&reader.errors);
    reader.errors.error_exit = Fail;
    reader.errors.emit_message = Note;
    reader.errors.output_message = [](j_common_ptr) {};
    reader.info.client_data = &reader;
    if (setjmp(reader.failed)) return false;
    jpeg_create_decompress(&reader.info);
    reader.info.mem->max_memory_to_use = kMostDecoderMemory;
    reader.progress.progress_monitor = CountScans;
    reader.info.progress = &reader.progress;
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader.info, TRUE);
    reader.info.out_color_space = JCS_EXT_RGBA;
    return true;
}

/// A progressive picture is read whole here, so one that is cut short fails before its pixels are reserved.
bool StartPixels(JpegReader& reader) {
    if (setjmp(reader.failed)) return false;
    jpeg_start_decompress(&reader.info);
    return true;
}

bool ReadRows(JpegReader& reader, Image& image) {
    if (setjmp(reader.failed)) return false;
    while (reader.info.output_scanline < reader.info.output_height) {
        auto* row = reinterpret_cast<JSAMPROW>(&image.At(0, static_cast<int>(reader.info.output_scanline)));
        jpeg_read_scanlines(&reader.info, &row, 1);
    }
    jpeg_finish_decompress(&reader.info);
    return true;
}

}  // namespace

std::optional<Image> DecodeJpeg(std::string_view bytes, const ImageHeader& header, std::string& fault) {
    JpegReader reader;
    std::optional<Image> image;
    if (Start(reader, bytes)) {
        if (reader.info.image_width != header.width || reader.info.image_height != header.height) {
            std::snprintf(reader.fault, JMSG_LENGTH_MAX, "its frames disagree on its size");
        } else if (StartPixels(reader)) {
            image.emplace(static_cast<int>(header.width), static_cast<int>(header.height));
            if (!ReadRows(reader, *image)) image.reset();
        }
    }
    if (!image) fault = reader.fault;
    jpeg_destroy_decompress(&reader.info);
    return image;
}

}  // namespace hearthward
