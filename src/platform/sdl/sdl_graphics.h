#pragma once

#include "platform/graphics.h"
#include "platform/sdl/sdl_handle.h"

namespace hearthward {

/// Draws into a window on the GPU, or in software where there is none.
class SdlGraphics final : public Graphics {
public:
    /// Throws std::runtime_error when the window cannot be drawn to at all.
    explicit SdlGraphics(SDL_Window& window);

    glm::ivec2 ScreenSize() const override;
    std::unique_ptr<Texture> CreateTexture(const Image& image) override;
    std::unique_ptr<Texture> CreateRenderTarget(glm::ivec2 size) override;
    void UpdateTexture(Texture& texture, glm::ivec2 corner, const Image& patch) override;
    void Begin(Texture* target, Rgba clearColor) override;
    void Draw(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    Image ReadPixels() override;
    void Present() override;

    /// Call when the window's size may have changed.
    void MeasureScreen();

private:
    std::unique_ptr<Texture> NewTexture(glm::ivec2 size, SDL_TextureAccess access);

    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    glm::ivec2 screenSize{};
    bool isSoftware = false;
};

}  // namespace hearthward
