/*
 * A forked child opens SDL's accelerated renderer on a hidden window and writes its name and its
 * OpenGL device into a pipe. The constructor returns without waiting for that; Take reads the pipe
 * to its end, then kills and reaps the child, and the destructor calls it so that no child is left
 * over.
 */
#include "platform/sdl/renderer_probe.h"

#include <SDL2/SDL.h>

#include <string_view>

#if defined(__unix__)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace hearthward {
namespace {

#if defined(__unix__)
// A driver that hangs is given up on after this long.
constexpr int kLongestWaitMs = 10000;

/// The child's work: what it found, as two lines.
std::string Probe() {
    // A lone newline still parses in Take, as a finding with both names empty, unlike no answer at
    // all.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return "\n";
    SDL_Window* const window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    SDL_Renderer* const renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo about;
    if (!renderer || SDL_GetRendererInfo(renderer, &about) != 0) return "\n";
    return std::string(about.name) + "\n" + OpenGlDevice(*renderer);
}

void WriteAll(int to, std::string_view text) {
    // One write may take only part of the text.
    while (!text.empty()) {
        const ssize_t written = write(to, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}
#endif

}  // namespace

std::string OpenGlDevice(SDL_Renderer& renderer) {
    constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
    SDL_RendererInfo about;
    // The prefix also covers SDL's OpenGL ES drivers, such as "opengles2".
    if (SDL_GetRendererInfo(&renderer, &about) != 0 || !std::string_view(about.name).starts_with("opengl"))
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* const name = getString ? getString(kRendererName) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

RendererProbe::RendererProbe() {
#if defined(__unix__)
    if (SDL_getenv("SDL_RENDER_DRIVER")) return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    const pid_t forked = fork();
    if (forked == 0) {
        // Only what the answer needs: the child ends without running the parent's handlers at exit.
        close(ends[0]);
        WriteAll(ends[1], Probe());
        _exit(0);
    }
    // While the parent held this end open, Take would never see the end of the pipe and would wait
    // out its time limit.
    close(ends[1]);
    if (forked < 0) {
        close(ends[0]);
        return;
    }
    answer = ends[0];
    child = forked;
#endif
}

RendererProbe::~RendererProbe() {
    Take();
}

std::optional<RendererProbe::Finding> RendererProbe::Take() {
#if defined(__unix__)
    if (child < 0) return std::nullopt;
    std::string text;
    pollfd ready{.fd = answer, .events = POLLIN, .revents = 0};
    char buffer[512];
    // The limit holds for each wait, not for the whole answer.
    while (poll(&ready, 1, kLongestWaitMs) > 0) {
        const ssize_t read = ::read(answer, buffer, sizeof buffer);
        if (read <= 0) break;
        text.append(buffer, static_cast<std::size_t>(read));
    }
    close(answer);
    kill(child, SIGKILL);  // Gone already, unless it hangs.
    waitpid(child, nullptr, 0);
    // A second Take, such as the destructor's, then returns at once.
    child = answer = -1;

    const std::size_t lineEnd = text.find('\n');
    // "opengl\nllvmpipe" gives the renderer "opengl" and the device "llvmpipe".
    if (lineEnd == std::string::npos) return std::nullopt;
    return Finding{text.substr(0, lineEnd), text.substr(lineEnd + 1)};
#else
    return std::nullopt;
#endif
}

}  // namespace hearthward
