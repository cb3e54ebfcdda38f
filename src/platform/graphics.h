#pragma once

#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/image.h"

namespace hearthward {

/// A corner of a triangle: pixels from the top left of the target, and a place in the texture from 0 to 1.
struct Vertex {
    glm::vec2 position;
    Rgba color;
    glm::vec2 uv;
};

/// Some parts of a screen, as bands of rows from the top down, each with runs of pixels from left to right.
/// Rows and pixels run from the first up to, and not including, the last.
struct ScreenParts {
    struct Band {
        int top = 0;
        int bottom = 0;
        std::vector<std::pair<int, int>> runs;
    };

    std::vector<Band> bands;
};

/// The two triangles of a quad whose corners run top left, top right, bottom left, bottom right.
inline constexpr std::array kQuadIndices{0, 1, 2, 2, 1, 3};

enum class BlendMode {
    Alpha,
    Additive,
    Premultiplied,  ///< What was drawn into a render target has its alpha multiplied in already.
};

/// A picture that the graphics device holds. It must not outlive the device.
class Texture {
public:
    virtual ~Texture() = default;
};

/// Draws textured triangles to the screen or into a texture.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// In real pixels, which on a high-density display are more than the window's size.
    virtual glm::ivec2 ScreenSize() const = 0;

    virtual std::unique_ptr<Texture> CreateTexture(const Image& image) = 0;
    virtual std::unique_ptr<Texture> CreateRenderTarget(glm::ivec2 size) = 0;
    virtual void UpdateTexture(Texture& texture, glm::ivec2 corner, const Image& patch) = 0;

    /// Clears `target` (the screen when null) and directs the drawing that follows to it.
    virtual void Begin(Texture* target, Rgba clearColor) = 0;

    /// Without a texture the triangles have their vertices' colours.
    virtual void Draw(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;

    /// Whether the screen still holds the picture last drawn, so that a frame can draw only what changed.
    virtual bool CanDrawPart() const { return false; }

    /// Clears those parts of the screen alone, and keeps the drawing that follows within them. Where the
    /// screen is not kept, it is `Begin` on the screen.
    virtual void BeginParts(const ScreenParts& parts, Rgba clearColor) {
        static_cast<void>(parts);
        Begin(nullptr, clearColor);
    }

    /// Whether the device can keep an underlay: a picture of the screen's lowest layers, from which parts of
    /// the screen can begin instead of from a clear colour.
    virtual bool CanKeepUnderlay() const { return false; }

    /// Clears the underlay to the size of the screen, and directs the drawing that follows to it.
    virtual void BeginUnderlay(Rgba clearColor) { static_cast<void>(clearColor); }

    /// As `BeginParts`, but the parts begin with the underlay's pixels.
    virtual void BeginPartsOverUnderlay(const ScreenParts& parts) { BeginParts(parts, {}); }

    /// What has been drawn since `Begin`.
    virtual Image ReadPixels() = 0;

    /// Shows what has been drawn on the screen since the last time.
    virtual void Present() = 0;

    /// The picture in the window is gone, as when the window has been uncovered or resized, so the next
    /// frame is to be drawn whole.
    void ForgetPicture() { isPictureLost = true; }
    bool TakePictureLost() { return std::exchange(isPictureLost, false); }

private:
    bool isPictureLost = true;
};

}  // namespace hearthward
