#include "engine/assets/page.h"

#include <atomic>
#include <utility>

#include "engine/core/log.h"
#include "platform/files.h"

namespace hearthward {

std::uint64_t Page::NewRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

std::optional<Image> Page::Decode(const std::string& path) {
    std::string fault;
    const auto bytes = ReadFile(path, fault);
    auto image = bytes ? DecodeImage(*bytes, fault) : std::nullopt;
    if (!image) LogError("Cannot load the picture {}: {}", path, fault);
    return image;
}

Texture* Page::Load(Graphics& graphics) {
    if (!IsLoaded()) Accept(pending ? std::exchange(pending, std::nullopt) : Decode(path), graphics);
    return texture.get();
}

void Page::Accept(const std::optional<Image>& image, Graphics& graphics) {
    if (IsLoaded()) return;
    if (image) {
        size = {image->width, image->height};
        texture = isRenderTarget ? graphics.CreateRenderTarget(size) : graphics.CreateTexture(*image);
        if (texture && isRenderTarget) graphics.UpdateTexture(*texture, {0, 0}, *image);
    }
    failed = !texture;
    // A picture that could not be decoded has been reported by `Decode`.
    if (failed && image) LogError("Cannot make a texture of the picture {}", path);
}

}  // namespace hearthward
