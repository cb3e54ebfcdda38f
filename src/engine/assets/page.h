#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

    /// Reads a picture file. May be called from any thread.
    static std::optional<Image> Decode(const std::string& path);

    const std::string& Path() const { return path; }

    /// Known once the page is loaded.
    glm::ivec2 Size() const { return size; }
    bool IsLoaded() const { return texture || failed; }

    /// Null when the file cannot be read.
    Texture* Load(Graphics& graphics);

    /// Takes what `Decode` gave for this page's file.
    void Accept(const std::optional<Image>& image, Graphics& graphics);

    /// Frees the texture of a page that can be read again.
    void Unload() { texture.reset(); }

private:
    static std::uint64_t NewRevision();

    std::string path;
    glm::ivec2 size{};
    std::optional<Image> pending;
    std::unique_ptr<Texture> texture;
    bool isRenderTarget = false;
    bool failed = false;
    std::uint64_t revision = NewRevision();
};

}  // namespace hearthward
