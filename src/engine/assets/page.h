#pragma once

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
    std::string path;
    glm::ivec2 size{};
    std::optional<Image> pending;
    std::unique_ptr<Texture> texture;
    bool isRenderTarget = false;
    bool failed = false;
};

}  // namespace hearthward
