#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include "platform/image.h"
#include "platform/sdl/sdl_handle.h"

namespace hearthward {
namespace {

/// Left to itself the library would take any kind that it knows, of whose size the game knows nothing.
SDL_Surface* Decode(ImageFormat format, SDL_RWops& source) {
    switch (format) {
        case ImageFormat::Png: return IMG_LoadPNG_RW(&source);
        case ImageFormat::Jpeg: return IMG_LoadJPG_RW(&source);
        case ImageFormat::WebP: return IMG_LoadWEBP_RW(&source);
    }
    return nullptr;
}

}  // namespace

SdlSurface ViewAsSurface(const Image& image) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()), image.width,
                                                         image.height, 32, image.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
}

Image ToImage(SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, ViewAsSurface(image).get(), nullptr);
    return image;
}

std::optional<Image> DecodeImage(std::string_view bytes, std::string_view name) {
    // Left to itself the library sets each codec up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);

    const auto header = ReadImageHeader(bytes);
    if (!header) return std::nullopt;
    if (header->width > kLargestImageSide || header->height > kLargestImageSide) {
        spdlog::warn("The picture {} claims {} x {} pixels, more than {} on a side", name, header->width,
                     header->height, kLargestImageSide);
        return std::nullopt;
    }
    const SdlHandle<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const SdlSurface surface(source ? Decode(header->format, *source) : nullptr);
    if (!surface) return std::nullopt;
    return ToImage(*surface);
}

bool SavePng(const Image& image, const std::string& path) {
    return IMG_SavePNG(ViewAsSurface(image).get(), path.c_str()) == 0;
}

}  // namespace hearthward
