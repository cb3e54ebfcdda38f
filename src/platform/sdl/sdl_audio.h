#pragma once

#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <map>

#include "platform/audio.h"
#include "platform/sdl/sdl_handle.h"

namespace hearthward {

/// Plays short clips from memory on the mixer's channels, and streams tunes. Without a device it is silent.
class SdlAudio final : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) override;

private:
    class SdlVoice;

    static constexpr int kChannels = 48;
    static constexpr int kStream = kChannels;  // The tune counts as one more channel.

    std::optional<int> StartEffect(const AudioClip& clip, float volume, bool loop);
    std::optional<int> StartTune(const AudioClip& clip, float volume, bool loop);

    SdlHandle<void, dlclose> alsa;
    bool isOpen = false;
    std::map<std::string, SdlHandle<Mix_Chunk, Mix_FreeChunk>> effects;
    SdlHandle<Mix_Music, Mix_FreeMusic> tune;

    /// How often each channel has been started, by which a voice knows whether the channel is still its own.
    std::array<unsigned, kChannels + 1> starts{};
};

}  // namespace hearthward
