/*
 * Plays clips through SDL_mixer: long ones stream as the single tune, the others are decoded
 * whole, kept by path and played on a free channel. Play starts the sound first and then wraps its
 * channel in an SdlVoice, which acts on the channel only until a newer voice takes it over. Voices
 * refer back to the SdlAudio, so they must not outlive it.
 */
#include "platform/sdl/sdl_audio.h"

#include <dlfcn.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace hearthward {
namespace {

// In seconds; a clip of exactly this length is still an effect.
constexpr float kLongestEffect = 15;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

// The mixer's scale ends at 128, so 0.5 gives 64 and 1.5 gives 128. A negative level would only
// query the volume, hence the clamp.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// ALSA's own account of why there is no sound, which it would write on the terminal. The game says it in
/// one line of its own, so these are details for `--verbose`.
void LogAlsa(const char* file, int line, const char* function, int error, const char* format,
             va_list arguments) {
    std::array<char, 512> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    // ALSA passes system errors as negative numbers, and 0 where there is none.
    spdlog::debug("ALSA lib {}:{}:({}) {}{}", file, line, function, text.data(),
                  error == 0 ? "" : ": " + std::generic_category().message(std::abs(error)));
}

/// SDL opens ALSA by itself; while it is open, what it reports on this thread goes to the log. (ALSA's other
/// handler would take every thread's, but also what ALSA keeps quiet while it looks for devices.)
void* OpenAlsaToLog() {
#ifdef __linux__
    using Handler = void (*)(const char*, int, const char*, int, const char*, va_list);
    void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    const auto setHandler =
        library ? reinterpret_cast<Handler (*)(Handler)>(dlsym(library, "snd_lib_error_set_local")) : nullptr;
    if (setHandler) setHandler(LogAlsa);
    return library;
#else
    return nullptr;
#endif
}

}  // namespace

class SdlAudio::SdlVoice final : public Voice {
public:
    // Counting up disowns the channel's previous voice: at a count of 4 the new voice takes 5, and
    // the old one, holding 4, no longer matches.
    SdlVoice(SdlAudio& audio, int channel) : audio(audio), channel(channel), start(++audio.starts[channel]) {}

    ~SdlVoice() override {
        if (HasChannel()) channel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(channel);
    }

    void SetVolume(float volume) override {
        const int level = MixerVolume(volume);
        if (HasChannel()) channel == kStream ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
    }

    void SetPaused(bool paused) override {
        if (!HasChannel()) return;
        if (channel == kStream) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

private:
    bool HasChannel() const { return audio.starts[channel] == start; }

    SdlAudio& audio;
    int channel;
    unsigned start;
};

// The handler has to be in place before the device opens, as that is when ALSA reports why it
// cannot.
SdlAudio::SdlAudio() : alsa(OpenAlsaToLog()) {
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (isOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        spdlog::warn("No sound device, so the game is silent: {}", SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    // Chunks and music have to be freed while the mixer is still open.
    tune.reset();
    effects.clear();
    if (isOpen) Mix_CloseAudio();
    Mix_Quit();
}

std::unique_ptr<Voice> SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
    if (!isOpen) return nullptr;
    const auto channel =
        clip.seconds > kLongestEffect ? StartTune(clip, volume, loop) : StartEffect(clip, volume, loop);
    return channel ? std::make_unique<SdlVoice>(*this, *channel) : nullptr;
}

std::optional<int> SdlAudio::StartEffect(const AudioClip& clip, float volume, bool loop) {
    const auto [effect, isNew] = effects.try_emplace(clip.path);
    // A clip that fails to decode stays in the map as null, so it is neither tried nor logged
    // again.
    if (isNew) effect->second.reset(Mix_LoadWAV(clip.path.c_str()));
    if (isNew && !effect->second) spdlog::error("Cannot decode the sound {}: {}", clip.name, Mix_GetError());

    // With every channel busy this is -1, and the new sound is dropped rather than another cut
    // off.
    const int channel = Mix_GroupAvailable(-1);
    if (!effect->second || channel < 0) return std::nullopt;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect->second.get(), loop ? -1 : 0);
    return channel;
}

std::optional<int> SdlAudio::StartTune(const AudioClip& clip, float volume, bool loop) {
    // This frees the previous tune, which stops it, even when the new one cannot be loaded.
    tune.reset(Mix_LoadMUS(clip.path.c_str()));
    if (!tune) {
        spdlog::error("Cannot decode the tune {}: {}", clip.name, Mix_GetError());
        return std::nullopt;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(tune.get(), loop ? -1 : 0);
    return kStream;
}

}  // namespace hearthward
