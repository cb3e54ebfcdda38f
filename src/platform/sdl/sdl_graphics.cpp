#include "platform/sdl/sdl_graphics.h"

#include <cstddef>
#include <stdexcept>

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

}  // namespace

SdlGraphics::SdlGraphics(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) throw std::runtime_error(std::string("cannot draw to the window: ") + SDL_GetError());
    MeasureScreen();
}

glm::ivec2 SdlGraphics::ScreenSize() const {
    return screenSize;
}

void SdlGraphics::MeasureScreen() {
    SDL_SetRenderTarget(renderer.get(), nullptr);
    SDL_GetRendererOutputSize(renderer.get(), &screenSize.x, &screenSize.y);
}

std::unique_ptr<Texture> SdlGraphics::NewTexture(glm::ivec2 size, SDL_TextureAccess access) {
    auto texture = std::make_unique<SdlTexture>();
    // Every renderer takes this format as it is; any other makes SDL keep a second copy.
    texture->handle.reset(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y));
    return texture->handle ? std::move(texture) : nullptr;
}

std::unique_ptr<Texture> SdlGraphics::CreateTexture(const Image& image) {
    auto texture = NewTexture({image.width, image.height}, SDL_TEXTUREACCESS_STATIC);
    if (texture) UpdateTexture(*texture, {0, 0}, image);
    return texture;
}

std::unique_ptr<Texture> SdlGraphics::CreateRenderTarget(glm::ivec2 size) {
    return NewTexture(size, SDL_TEXTUREACCESS_TARGET);
}

void SdlGraphics::UpdateTexture(Texture& texture, glm::ivec2 corner, const Image& patch) {
    const SdlSurface converted(
        SDL_ConvertSurfaceFormat(ViewAsSurface(patch).get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const SDL_Rect area{corner.x, corner.y, patch.width, patch.height};
    if (converted) SDL_UpdateTexture(HandleOf(&texture), &area, converted->pixels, converted->pitch);
}

void SdlGraphics::Begin(Texture* target, Rgba clearColor) {
    SDL_SetRenderTarget(renderer.get(), HandleOf(target));
    SDL_SetRenderDrawColor(renderer.get(), clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer.get());
}

void SdlGraphics::Draw(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    SDL_Texture* handle = HandleOf(texture);
    if (!handle) {
        SDL_SetRenderDrawBlendMode(renderer.get(), ToSdl(blend));
    } else if (SDL_SetTextureBlendMode(handle, ToSdl(blend)) != 0) {
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);  // The software renderer has no custom modes.
    }
    SDL_RenderGeometry(renderer.get(), handle, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

Image SdlGraphics::ReadPixels() {
    SDL_Rect area;
    SDL_RenderGetViewport(renderer.get(), &area);
    Image image(area.w, area.h);
    SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), area.w * 4);
    return image;
}

void SdlGraphics::Present() {
    SDL_RenderPresent(renderer.get());
}

}  // namespace hearthward
