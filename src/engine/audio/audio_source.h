#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/audio.h"

namespace hearthward {

/// Plays one clip at a time. It keeps time itself, so it behaves alike with and without a sound device.
/// Disabling it stops it.
class AudioSource final : public Component {
public:
    /// From the beginning. Without a clip it only stops.
    void Play();
    void Stop();
    void SetPaused(bool value);
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);

    const AudioClip* clip = nullptr;
    bool loop = false;

private:
    void OnDisable() override { Stop(); }

    std::unique_ptr<Voice> voice;
    float volume = 1;
    double endTime = 0;
    std::optional<double> pausedAt;
};

}  // namespace hearthward
