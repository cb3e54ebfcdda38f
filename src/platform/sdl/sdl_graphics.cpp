#include "platform/sdl/sdl_graphics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include <spdlog/spdlog.h>
#include <glm/common.hpp>

#include "platform/sdl/renderer_probe.h"
#include "platform/sdl/sdl_handle.h"
#include "platform/software/software_graphics.h"

namespace hearthward {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord),
              "Vertices are handed to SDL as they are.");

struct SdlTexture final : Texture {
    SdlHandle<SDL_Texture, SDL_DestroyTexture> handle;
};

SDL_Texture* HandleOf(const Texture* texture) {
    return texture ? static_cast<const SdlTexture*>(texture)->handle.get() : nullptr;
}

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Premultiplied: break;
    }
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

glm::ivec2 PixelsOf(SDL_Window& window) {
    glm::ivec2 size;
    SDL_GetWindowSizeInPixels(&window, &size.x, &size.y);
    return size;
}

using SdlRenderer = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;

class GpuGraphics final : public Graphics {
public:
    GpuGraphics(SDL_Window& window, SdlRenderer renderer) : window(window), renderer(std::move(renderer)) {}

    glm::ivec2 ScreenSize() const override { return PixelsOf(window); }

    std::unique_ptr<Texture> CreateTexture(const Image& image) override {
        auto texture = NewTexture({image.width, image.height}, SDL_TEXTUREACCESS_STATIC);
        if (texture) UpdateTexture(*texture, {0, 0}, image);
        return texture;
    }

    std::unique_ptr<Texture> CreateRenderTarget(glm::ivec2 size) override {
        return NewTexture(size, SDL_TEXTUREACCESS_TARGET);
    }

    void UpdateTexture(Texture& texture, glm::ivec2 corner, const Image& patch) override {
        const SDL_Rect area{corner.x, corner.y, patch.width, patch.height};
        SDL_UpdateTexture(HandleOf(&texture), &area, patch.pixels.data(), patch.width * 4);
    }

    void Begin(Texture* target, Rgba clearColor) override {
        SDL_SetRenderTarget(renderer.get(), HandleOf(target));
        SDL_SetRenderDrawColor(renderer.get(), clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(renderer.get());
    }

    void Draw(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override {
        if (texture) {
            SDL_SetTextureBlendMode(HandleOf(texture), ToSdl(blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer.get(), ToSdl(blend));
        }
        SDL_RenderGeometry(
            renderer.get(), HandleOf(texture), reinterpret_cast<const SDL_Vertex*>(vertices.data()),
            static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    }

    Image ReadPixels() override {
        SDL_Rect area;
        SDL_RenderGetViewport(renderer.get(), &area);
        Image image(area.w, area.h);
        SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), area.w * 4);
        return image;
    }

    void Present() override { SDL_RenderPresent(renderer.get()); }

private:
    std::unique_ptr<Texture> NewTexture(glm::ivec2 size, SDL_TextureAccess access) {
        auto texture = std::make_unique<SdlTexture>();
        texture->handle.reset(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
        return texture->handle ? std::move(texture) : nullptr;
    }

    SDL_Window& window;
    SdlRenderer renderer;
};

/// Enough to draw a frame in time on a machine without a GPU, while leaving a core to the sound and the
/// loading threads. The game's own thread is one of them.
int DrawingThreads() {
    constexpr unsigned kMostThreads = 4;
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMostThreads));
}

/// The order of the channels in which a window of that format takes its pixels as they are, if any.
std::optional<SoftwareGraphics::Order> OrderOf(Uint32 format) {
    if constexpr (SDL_BYTEORDER != SDL_LIL_ENDIAN) return std::nullopt;
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_XRGB8888: return SoftwareGraphics::Order::Bgra;
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_XBGR8888: return SoftwareGraphics::Order::Rgba;
        default: return std::nullopt;
    }
}

/// The SDL format of pixels in that order.
Uint32 FormatOf(SoftwareGraphics::Order order) {
    return order == SoftwareGraphics::Order::Bgra ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_XBGR8888;
}

/// SDL's own software renderer is not used: it draws triangles slowly and unfiltered, and has no
/// premultiplied blending.
class SoftwareWindow final : public SoftwareGraphics {
public:
    /// Draws in the window surface's own order where it can, so that its pixels are handed over as they are.
    SoftwareWindow(SDL_Window& window, const SDL_Surface& surface)
        : SoftwareGraphics(PixelsOf(window), DrawingThreads(),
                           OrderOf(surface.format->format).value_or(Order::Rgba)),
          window(window) {}

    glm::ivec2 ScreenSize() const override { return PixelsOf(window); }

    /// Hands over only the parts drawn since the last frame: the rest of the window's picture is as it was.
    void Present() override {
        const std::vector<ScreenParts> drawn = TakeDrawnParts();
        SDL_Surface* surface = SDL_GetWindowSurface(&window);
        if (!surface) return;
        const glm::ivec2 size = glm::min(Screen().Size(), glm::ivec2(surface->w, surface->h));
        std::vector<SDL_Rect> rects;
        for (const ScreenParts& parts : drawn) {
            for (const ScreenParts::Band& band : parts.bands) {
                for (const auto& [start, stop] : band.runs) {
                    const glm::ivec2 low = glm::clamp(glm::ivec2(start, band.top), glm::ivec2(0), size);
                    const glm::ivec2 high = glm::clamp(glm::ivec2(stop, band.bottom), low, size);
                    if (low.x < high.x && low.y < high.y)
                        rects.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
                }
            }
        }
        const int bytesPerPixel = surface->format->BytesPerPixel;
        const bool isSameOrder = OrderOf(surface->format->format) == PixelOrder();
        for (const SDL_Rect& rect : rects) {
            auto* const into =
                static_cast<std::byte*>(surface->pixels) + rect.y * surface->pitch + rect.x * bytesPerPixel;
            if (isSameOrder) {
                for (int y = 0; y < rect.h; ++y) {
                    std::memcpy(into + y * surface->pitch, Screen().Row(rect.y + y) + rect.x,
                                static_cast<std::size_t>(rect.w) * sizeof(Rgba));
                }
            } else {
                SDL_ConvertPixels(rect.w, rect.h, FormatOf(PixelOrder()), Screen().Row(rect.y) + rect.x,
                                  Screen().Size().x * 4, surface->format->format, into, surface->pitch);
            }
        }
        if (!rects.empty())
            SDL_UpdateWindowSurfaceRects(&window, rects.data(), static_cast<int>(rects.size()));
    }

private:
    SDL_Window& window;
};

/// Mesa's drivers that draw OpenGL on the processor: they cost several cores for what the game's own
/// rasterizer draws on part of one.
bool DrawsOnTheProcessor(std::string_view device) {
    constexpr std::array kSoftwareDrivers{"llvmpipe", "softpipe", "swrast", "software rasterizer", "swr"};
    std::string lower(device);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(
        kSoftwareDrivers, [&](std::string_view driver) { return lower.find(driver) != std::string::npos; });
}

/// A renderer on the GPU, or null where the game's own rasterizer is to draw: where SDL_RENDER_DRIVER says
/// "software", or, unless it names a driver, where there is no GPU. The probe tells the latter without
/// loading OpenGL here.
SdlRenderer OpenGpu(SDL_Window& window, RendererProbe& probe) {
    const char* const wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (wanted && std::string_view(wanted) == "software") {
        spdlog::info("Drawing with the game's own rasterizer, as SDL_RENDER_DRIVER says");
        return nullptr;
    }
    if (const auto found = wanted ? std::nullopt : probe.Take()) {
        if (found->renderer.empty()) {
            spdlog::info("Drawing with the game's own rasterizer: no GPU renderer opens");
            return nullptr;
        }
        if (DrawsOnTheProcessor(found->device)) {
            spdlog::info("Drawing with the game's own rasterizer: there is no GPU, and OpenGL here is {}",
                         found->device);
            return nullptr;
        }
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlRenderer renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        spdlog::info("Drawing with the game's own rasterizer: no GPU renderer opens ({})", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo about;
    SDL_GetRendererInfo(renderer.get(), &about);
    const std::string device = OpenGlDevice(*renderer);
    if (!wanted && DrawsOnTheProcessor(device)) {
        spdlog::info("Drawing with the game's own rasterizer: there is no GPU, and OpenGL here is {}",
                     device);
        return nullptr;
    }
    spdlog::info("Drawing with {}{}{}", about.name, device.empty() ? "" : " on ", device);
    return renderer;
}

}  // namespace

std::unique_ptr<Graphics> CreateSdlGraphics(SDL_Window& window, RendererProbe& probe) {
    if (SdlRenderer gpu = OpenGpu(window, probe))
        return std::make_unique<GpuGraphics>(window, std::move(gpu));

    // X11 takes pixels as they are, but SDL would still load OpenGL to hand them over.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* const surface = SDL_GetWindowSurface(&window);
    if (!surface) throw std::runtime_error(std::string("cannot draw to the window: ") + SDL_GetError());
    return std::make_unique<SoftwareWindow>(window, *surface);
}

}  // namespace hearthward
