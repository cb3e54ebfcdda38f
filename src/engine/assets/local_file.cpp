/*
 * Reads a file from inside a routine and hands it on as text or as a picture. A phone goes through
 * the platform's fetch, anything else through a direct read, and both fill the same contents, so
 * the routine must have finished before these are used.
 */
#include "engine/assets/local_file.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/platform.h"

namespace hearthward {

LocalFile LocalFile::InData(std::string_view relativePath) {
    return LocalFile(GetAssets().DataPath(relativePath));
}

Routine LocalFile::Read() {
    if (GetPlatform().Info().IsPhone()) {
        co_await Request();
    } else {
        contents = ReadFile(path);
    }
}

Routine LocalFile::Request() {
    co_await NextFrame{};
    contents = GetPlatform().Fetch(path.find("://") == std::string::npos ? "file://" + path : path);
}

std::string_view LocalFile::AsLines() const {
    if (!contents) {
        LogWarning("Cannot read {}", path);
        return {};
    }
    if (!contents->ends_with('\n')) LogWarning("{} seems to be cut short", path);
    // The view points into the contents, so it must not outlive this object or a new read.
    return *contents;
}

FramePtr LocalFile::AsPicture() const {
    if (contents) {
        // A named picture that failed comes back as null here, without a second attempt or
        // warning.
        if (auto named = GetAssets().NamedPicture(path, path)) return *named;
    }
    std::string fault = "the file cannot be read";
    auto image = contents ? DecodeImage(*contents, fault) : std::nullopt;
    if (!image) LogWarning("Cannot load the picture {}: {}", path, fault);
    return image ? MakePicture(std::move(*image), path) : nullptr;
}

}  // namespace hearthward
