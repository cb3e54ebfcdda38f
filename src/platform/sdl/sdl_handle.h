#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "platform/image.h"

namespace hearthward {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns something of SDL's that `Free` gives back.
template <class T, auto Free>
using SdlHandle = std::unique_ptr<T, SdlDeleter<Free>>;

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// A surface over the image's own pixels.
SdlSurface ViewAsSurface(const Image& image);

Image ToImage(SDL_Surface& surface);

}  // namespace hearthward
