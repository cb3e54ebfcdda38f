/*
 * Plays a clip on a platform voice and works out from the clock when it ends, so IsPlaying does
 * not ask the voice.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace hearthward {

void AudioSource::Play() {
    Stop();
    if (!clip || !IsLive()) return;
    voice = GetPlatform().GetAudio().Play(*clip, volume, loop);
    endTime = loop ? std::numeric_limits<double>::infinity() : Time() + clip->seconds;
}

void AudioSource::Stop() {
    voice.reset();
    endTime = 0;
    pausedAt.reset();
}

void AudioSource::SetPaused(bool value) {
    if (value == pausedAt.has_value()) return;
    // The end moves back by the length of the pause: paused at 10 with the end at 12 and resumed
    // at 15, the clip ends at 17.
    if (pausedAt) endTime += Time() - *pausedAt;
    pausedAt = value ? std::optional(Time()) : std::nullopt;
    if (voice) voice->SetPaused(value);
}

bool AudioSource::IsPlaying() const {
    return !pausedAt && Time() < endTime;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice) voice->SetVolume(value);
}

}  // namespace hearthward
