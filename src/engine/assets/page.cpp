/*
 * Turns a picture file, or pixels already in memory, into a texture when one is asked for.
 * Decoding may happen on another thread, but each result goes through Accept, which makes the
 * texture and logs failures.
 */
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

Decoding::Decoded Page::Decode(const std::string& path) {
    Decoding::Decoded decoded;
    const auto bytes = ReadFile(path, decoded.fault);
    if (bytes) decoded.image = DecodeImage(*bytes, decoded.fault);
    return decoded;
}

Texture* Page::Load(Graphics& graphics) {
    if (decoding) {
        AcceptDecoded(graphics);
    } else if (!IsLoaded()) {
        // Pending pixels are given up by the first load, so after an Unload the page can only come
        // back from its path.
        Accept(pending ? Decoding::Decoded{std::exchange(pending, std::nullopt), {}} : Decode(path),
               graphics);
    }
    return texture.get();
}

void Page::BeginDecoding(const Decoding::Decoder& decoder) {
    if (!decoding && !IsLoaded()) decoding.emplace(path, decoder);
}

void Page::AcceptDecoded(Graphics& graphics) {
    // The decoding is cleared as it is taken, since its result can be had only once.
    if (decoding) Accept(std::exchange(decoding, std::nullopt)->Take(), graphics);
}

void Page::Accept(const Decoding::Decoded& decoded, Graphics& graphics) {
    if (IsLoaded()) return;
    const std::optional<Image>& image = decoded.image;
    if (image) {
        size = {image->width, image->height};
        texture = isRenderTarget ? graphics.CreateRenderTarget(size) : graphics.CreateTexture(*image);
        if (texture && isRenderTarget) graphics.UpdateTexture(*texture, {0, 0}, *image);
    }
    // A failed page counts as loaded, which keeps Load from trying and logging again at every
    // draw.
    failed = !texture;
    if (!image) {
        LogError("Cannot load the picture {}: {}", path, decoded.fault);
    } else if (failed) {
        LogError("Cannot make a texture of the picture {}", path);
    }
}

}  // namespace hearthward
