#pragma once

#include <memory>
#include <optional>
#include <string>

namespace hearthward {

/// An Ogg Vorbis file of the data folder.
struct AudioClip {
    std::string name;
    std::string path;
    float seconds = 0;
};

/// One clip being played. Destroying the voice silences it.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Null when the clip cannot be played. Tunes are decoded as they play, one at a time: a new tune takes
    /// the place of the one before.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) = 0;
};

/// The length of an Ogg Vorbis file, from its first and last bytes alone. Empty when it is not such a file,
/// or is cut short.
std::optional<float> OggSeconds(const std::string& path);

}  // namespace hearthward
