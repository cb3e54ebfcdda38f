#include <SDL2/SDL_image.h>

#include "platform/image.h"
#include "platform/sdl/sdl_handle.h"

namespace hearthward {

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

std::optional<Image> DecodeImage(std::string_view bytes) {
    // Left to itself the library sets each codec up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);

    if (bytes.empty()) return std::nullopt;
    const SdlSurface surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!surface) return std::nullopt;
    return ToImage(*surface);
}

bool SavePng(const Image& image, const std::string& path) {
    return IMG_SavePNG(ViewAsSurface(image).get(), path.c_str()) == 0;
}

}  // namespace hearthward
