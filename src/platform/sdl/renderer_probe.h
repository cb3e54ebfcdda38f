#pragma once

#include <optional>
#include <string>

struct SDL_Renderer;

namespace hearthward {

/// What the OpenGL driver calls the device that it draws with, or nothing where SDL does not draw with
/// OpenGL.
std::string OpenGlDevice(SDL_Renderer& renderer);

/// Finds out, in a child process, which renderer SDL would open and which device its OpenGL draws with,
/// so that a driver that draws OpenGL on the processor is never loaded into the game: closing its renderer
/// would leave its memory and its threads behind. It starts before SDL does, and the game goes on meanwhile.
class RendererProbe {
public:
    /// What the child found.
    struct Finding {
        std::string renderer;  ///< SDL's name for it; empty when none opens.
        std::string device;    ///< What OpenGL calls its device; empty where SDL does not draw with it.
    };

    /// Starts the child, unless SDL_RENDER_DRIVER names a driver or the system cannot start one.
    RendererProbe();
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;
    ~RendererProbe();

    /// Waits for the child. Nothing when there was none, or it gave no answer.
    std::optional<Finding> Take();

private:
    int answer = -1;  // The end of the pipe that the child writes to, read here.
    int child = -1;
};

}  // namespace hearthward
