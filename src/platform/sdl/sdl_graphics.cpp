#include "platform/sdl/sdl_graphics.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include <glm/common.hpp>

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

void DrawTriangles(SDL_Renderer& renderer, SDL_Texture* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
    SDL_RenderGeometry(&renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

/// Rounds the edges rather than the size, so that neighbouring rectangles meet.
SDL_Rect RectBetween(glm::vec2 corner, glm::vec2 opposite) {
    const glm::ivec2 low = glm::round(glm::min(corner, opposite));
    const glm::ivec2 size = glm::ivec2(glm::round(glm::max(corner, opposite))) - low;
    return {low.x, low.y, size.x, size.y};
}

/// Draws the first two triangles, if they make an upright quad of one colour.
bool CopyIfUpright(SDL_Renderer& renderer, SDL_Texture& texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
    const auto isQuadCorner = [&](int index, int corner) { return index == indices[0] + corner; };
    if (indices.size() < kQuadIndices.size() ||
        !std::ranges::equal(indices.first(kQuadIndices.size()), kQuadIndices, isQuadCorner))
        return false;
    const std::span quad = vertices.subspan(indices[0], 4);
    const Rgba tint = quad[0].color;
    if (quad[0].position.y != quad[1].position.y || quad[0].position.x != quad[2].position.x ||
        std::ranges::count(quad, tint, &Vertex::color) < 4)
        return false;

    glm::ivec2 size;
    SDL_QueryTexture(&texture, nullptr, nullptr, &size.x, &size.y);
    const SDL_Rect from = RectBetween(quad[0].uv * glm::vec2(size), quad[3].uv * glm::vec2(size));
    const SDL_Rect to = RectBetween(quad[0].position, quad[3].position);
    const glm::vec2 sense = (quad[3].position - quad[0].position) * (quad[3].uv - quad[0].uv);
    const int flip = (sense.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sense.y < 0 ? SDL_FLIP_VERTICAL : 0);

    SDL_SetTextureColorMod(&texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(&texture, tint.a);
    if (!SDL_RectEmpty(&to))
        SDL_RenderCopyEx(&renderer, &texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) throw std::runtime_error(std::string("cannot draw to the window: ") + SDL_GetError());

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    isSoftware = info.flags & SDL_RENDERER_SOFTWARE;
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
    if (!isSoftware || !handle) {
        DrawTriangles(*renderer, handle, vertices, indices);
        return;
    }

    // In software a copied rectangle is filtered and quick. Triangles are neither, and large ones overflow.
    while (!indices.empty()) {
        const bool isCopied = CopyIfUpright(*renderer, *handle, vertices, indices);
        const std::size_t count = isCopied ? kQuadIndices.size() : 3;
        if (!isCopied) {
            const std::array corners{vertices[indices[0]], vertices[indices[1]], vertices[indices[2]]};
            DrawTriangles(*renderer, handle, corners, std::span(kQuadIndices).first(3));
        }
        indices = indices.subspan(count);
    }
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
