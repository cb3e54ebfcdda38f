/*
 * Bridges the game's images and SDL's surfaces, with pixels of four bytes in RGBA order.
 */
#include "platform/image.h"
#include "platform/sdl/sdl_handle.h"

namespace hearthward {

// Nothing is copied, so the image must outlive the surface.
SdlSurface ViewAsSurface(const Image& image) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()), image.width,
                                                         image.height, 32, image.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
}

Image ToImage(SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    // Copies alpha as it is, where blending would mix the pixels with the new image's.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, ViewAsSurface(image).get(), nullptr);
    return image;
}

}  // namespace hearthward
