#pragma once

#include "platform/graphics.h"

namespace hearthward {

/// Draws into memory, filtering as a GPU does, so that a picture taken without a window shows what a player
/// would see. It is made for the odd frame, not for speed.
class SoftwareGraphics final : public Graphics {
public:
    explicit SoftwareGraphics(glm::ivec2 screenSize) : screenSize(screenSize) {}

    glm::ivec2 ScreenSize() const override { return screenSize; }
    void SetScreenSize(glm::ivec2 size) { screenSize = size; }

    std::unique_ptr<Texture> CreateTexture(const Image& image) override;
    std::unique_ptr<Texture> CreateRenderTarget(glm::ivec2 size) override;
    void UpdateTexture(Texture& texture, glm::ivec2 corner, const Image& patch) override;
    void Begin(Texture* texture, Rgba clearColor) override;
    void Draw(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    Image ReadPixels() override { return *target; }
    void Present() override {}

    /// Since the last `Begin`.
    int DrawCalls() const { return drawCalls; }

private:
    glm::ivec2 screenSize;
    Image screen;
    Image* target = &screen;
    int drawCalls = 0;
};

}  // namespace hearthward
