#include "engine/assets/local_file.h"

#include "engine/assets/assets.h"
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

FramePtr LocalFile::AsPicture() const {
    auto image = contents ? DecodeImage(*contents) : std::nullopt;
    return image ? MakePicture(std::move(*image), path) : nullptr;
}

}  // namespace hearthward
