#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/decoding.h"
#include "platform/graphics.h"

namespace hearthward {

/// A texture that reaches the graphics device only when it is first drawn, so a run that draws nothing
/// decodes nothing.
class Page {
public:
    explicit Page(std::string path) : path(std::move(path)) {}
    explicit Page(Image image) : size(image.width, image.height), pending(std::move(image)) {}

    /// A clear page that can be drawn into.
    explicit Page(glm::ivec2 size) : size(size), pending(Image(size.x, size.y)), isRenderTarget(true) {}

    /// Changes whenever what the page shows has changed since it was first drawn from, and is never the same
    /// for two pages, so that a picture can be kept for as long as the pages that it was drawn from keep
    /// theirs. Loading the page again gives what it showed before.
    std::uint64_t Revision() const { return revision; }

    /// Something has been drawn into the page. Pages that only gain pictures in their clear parts need not
    /// say so.
    void MarkChanged() { revision = NewRevision(); }

    /// Reads a picture file. May be called from any thread, and so tells what is wrong rather than logging
    /// it.
    static Decoding::Decoded Decode(const std::string& path);

    const std::string& Path() const { return path; }

    /// Known once the page is loaded.
    glm::ivec2 Size() const { return size; }
    bool IsLoaded() const { return texture || failed; }
    bool HasFailed() const { return failed; }

    /// Null when the file cannot be read. A page that is being decoded is waited for rather than decoded
    /// again.
    Texture* Load(Graphics& graphics);

    /// Starts to decode the file on another thread, unless that is under way or done.
    void BeginDecoding(const Decoding::Decoder& decoder);

    /// Decoding on another thread, and not done yet.
    bool IsDecoding() const { return decoding && !decoding->IsDone(); }

    /// Decoded on another thread, and not taken in yet.
    bool IsDecoded() const { return decoding && decoding->IsDone(); }

    /// Takes in what was decoded on another thread, waiting for it if need be.
    void AcceptDecoded(Graphics& graphics);

    /// Lets go of a decoding that is no longer wanted. A thread still at work frees what it makes.
    void DropDecoding() { decoding.reset(); }

    /// Takes what `Decode` gave for this page's file, and reports a file that could not be read.
    void Accept(const Decoding::Decoded& decoded, Graphics& graphics);

    /// Frees the texture of a page that can be read again.
    void Unload() { texture.reset(); }

private:
    static std::uint64_t NewRevision();

    std::string path;
    glm::ivec2 size{};
    std::optional<Image> pending;
    std::optional<Decoding> decoding;
    std::unique_ptr<Texture> texture;
    bool isRenderTarget = false;
    bool failed = false;
    std::uint64_t revision = NewRevision();
};

}  // namespace hearthward
