#pragma once

#include <utility>

#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/software/software_graphics.h"

namespace hearthward {

/// A platform with no window and no clock: it steps 1/60 s at a time as fast as it can, takes its input from
/// the caller and notes what the game asks of it, so that a run repeats exactly.
class HeadlessPlatform final : public Platform, private Audio {
public:
    struct PlayedSound {
        std::string name;
        float volume = 0;  ///< Follows the voice for as long as it lives.
        bool loop = false;
        bool stopped = false;
    };

    explicit HeadlessPlatform(PlatformInfo info, glm::ivec2 screenSize = {1280, 800})
        : info(std::move(info)), graphics(screenSize) {}

    const PlatformInfo& Info() const override { return info; }
    SoftwareGraphics& GetGraphics() override { return graphics; }
    Audio& GetAudio() override { return *this; }
    double WaitForFrame() override { return frameSeconds; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    std::vector<InputEvent> PollInput() override { return std::exchange(pendingInput, {}); }
    bool IsVisible() const override { return isVisible; }
    void SetFullscreen(bool value) override { fullscreen = value; }
    void SetCursor(const Image* picture) override { hasOwnCursor = picture != nullptr; }
    void KeepScreenAwake() override { keepsScreenAwake = true; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::optional<std::string> Fetch(const std::string& address) override;

    /// The game sees the event in its next frame.
    void Inject(InputEvent event);

    /// Presses and releases the pointer at a place on the screen.
    void Click(glm::vec2 screenPosition);

    /// How often a clip has been started whose name contains `name`.
    int TimesPlayed(std::string_view name) const;

    double frameSeconds = 1.0 / 60;

    /// As a window that is shown: the scenes' atlases are then loaded ahead, and every frame is drawn.
    bool isVisible = false;

    // What the game has asked for.
    std::vector<PlayedSound> playedSounds;
    std::vector<std::string> openedUrls;
    std::vector<std::string> fetchedAddresses;
    int targetFrameRate = 0;
    bool fullscreen = false;
    bool hasOwnCursor = false;
    bool keepsScreenAwake = false;

private:
    std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) override;

    PlatformInfo info;
    SoftwareGraphics graphics;
    std::vector<InputEvent> pendingInput;
};

}  // namespace hearthward
