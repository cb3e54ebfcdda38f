#pragma once

#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"

namespace hearthward {

/// The real window, sound and clock, with the playtester's presses for input: what the benchmarks that play
/// in a window build on. The window's own events are taken, so that it draws itself again when it is
/// uncovered.
class WindowPlatform : public Platform {
public:
    explicit WindowPlatform(const std::string& saveFolder)
        : real(CreateSdlPlatform({.title = "Hearthward",
                                  .dataFolder = ProgramFolder() + "/assets",
                                  .persistentFolder = saveFolder})),
          input(real->Info()) {}

    const PlatformInfo& Info() const override { return real->Info(); }
    Graphics& GetGraphics() override { return real->GetGraphics(); }
    Audio& GetAudio() override { return real->GetAudio(); }
    double WaitForFrame() override { return real->WaitForFrame(); }
    void SetTargetFrameRate(int framesPerSecond) override { real->SetTargetFrameRate(framesPerSecond); }
    std::vector<InputEvent> PollInput() override {
        real->PollInput();
        return input.PollInput();
    }
    bool IsVisible() const override { return true; }
    void SetFullscreen(bool) override {}
    void SetCursor(const Image*) override {}
    void KeepScreenAwake() override {}
    void OpenUrl(const std::string&) override {}

    std::unique_ptr<Platform> real;
    HeadlessPlatform input;
};

}  // namespace hearthward
