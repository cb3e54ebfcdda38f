#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "platform/software/rasterizer.h"

namespace hearthward {

/// Draws into memory, filtering and blending as a GPU does. It serves a window that has no GPU, and takes
/// the pictures of a run that has no window.
class SoftwareGraphics : public Graphics {
public:
    /// How the channels of a pixel lie in memory, in the screen and in every texture.
    enum class Order {
        Rgba,
        Bgra,  ///< As a window takes them on most desktops.
    };

    /// `threads` share the rows of each drawing. What is given and read back is in RGBA all the same.
    explicit SoftwareGraphics(glm::ivec2 screenSize, int threads = 1, Order order = Order::Rgba);

    glm::ivec2 ScreenSize() const override { return screenSize; }
    void SetScreenSize(glm::ivec2 size) { screenSize = size; }

    std::unique_ptr<Texture> CreateTexture(const Image& image) override;
    std::unique_ptr<Texture> CreateRenderTarget(glm::ivec2 size) override;
    void UpdateTexture(Texture& texture, glm::ivec2 corner, const Image& patch) override;
    void Begin(Texture* texture, Rgba clearColor) override;
    bool CanDrawPart() const override { return true; }
    void BeginParts(const ScreenParts& parts, Rgba clearColor) override;
    bool CanKeepUnderlay() const override { return true; }
    void BeginUnderlay(Rgba clearColor) override;
    void BeginPartsOverUnderlay(const ScreenParts& parts) override;
    void Draw(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    Image ReadPixels() override;
    void Present() override { TakeDrawnParts(); }

    /// Since the last `Begin`.
    int DrawCalls() const { return drawCalls; }

protected:
    const Bitmap& Screen() const { return screen; }
    Order PixelOrder() const { return order; }

    /// The parts of the screen begun since the last call: all of it after a `Begin`.
    std::vector<ScreenParts> TakeDrawnParts() { return std::exchange(drawnParts, {}); }

private:
    /// Keeps the drawing that follows within those parts of the screen, each row of them begun by `begin`.
    void BeginParts(const ScreenParts& wanted, const std::function<void(int y, int from, int to)>& begin);

    /// Has the team share out the rows of a drawing that covers enough pixels to be worth it.
    void Share(float pixels, const std::function<void(RowShare)>& job);

    glm::ivec2 screenSize;
    Bitmap screen{{0, 0}};
    Bitmap underlay{{0, 0}};
    Bitmap* target = &screen;
    std::optional<ScreenParts> parts;  // Where the drawing goes, when not everywhere.
    std::vector<ScreenParts> drawnParts;
    Bitmap white{{1, 1}};
    Order order;
    std::vector<Vertex> swapped;  // Vertices with their colours in the pixels' order; kept for the memory.
    int drawCalls = 0;
    RowTeam team;
};

}  // namespace hearthward
