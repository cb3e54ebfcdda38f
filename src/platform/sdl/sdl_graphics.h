#pragma once

#include <memory>

#include "platform/graphics.h"

struct SDL_Window;

namespace hearthward {

class RendererProbe;

/// Draws into a window on the GPU, or in software where there is none or SDL_RENDER_DRIVER says "software".
/// Throws std::runtime_error when the window cannot be drawn to at all.
std::unique_ptr<Graphics> CreateSdlGraphics(SDL_Window& window, RendererProbe& probe);

}  // namespace hearthward
