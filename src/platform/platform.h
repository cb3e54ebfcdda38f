#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_event.h"

namespace hearthward {

class Audio;
class Graphics;
struct Image;

enum class PlatformKind { Linux, MacOS, Windows, Android, IPhone };
enum class Language { English, French, German, Russian, Other };

/// What stays the same for a whole run.
struct PlatformInfo {
    bool IsPhone() const { return kind == PlatformKind::Android || kind == PlatformKind::IPhone; }

    PlatformKind kind = PlatformKind::Linux;
    Language language = Language::English;
    std::string dataFolder;        ///< Read-only, shipped with the game.
    std::string persistentFolder;  ///< The player's own files.
    std::string version;
    std::uint32_t seed = 1;
};

/// Everything that the game asks of the machine it runs on.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const PlatformInfo& Info() const = 0;
    virtual Graphics& GetGraphics() = 0;
    virtual Audio& GetAudio() = 0;

    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    virtual double WaitForFrame() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;

    /// What has happened since the last call, oldest first.
    virtual std::vector<InputEvent> PollInput() = 0;

    /// False while nobody can see the frames, so that they need not be drawn.
    virtual bool IsVisible() const = 0;

    /// Fullscreen keeps the desktop's own mode; a window is 1280 x 800, or less where that does not fit.
    virtual void SetFullscreen(bool fullscreen) = 0;

    /// The hot spot is the picture's top left corner. Null gives the system's cursor.
    virtual void SetCursor(const Image* picture) = 0;

    virtual void KeepScreenAwake() = 0;
    virtual void OpenUrl(const std::string& url) = 0;

    /// Answers a request for a "file://" address, which is how phones reach their data folder.
    virtual std::optional<std::string> Fetch(const std::string& address);
};

}  // namespace hearthward
