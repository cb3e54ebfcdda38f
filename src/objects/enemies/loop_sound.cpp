/*
 * Sets the source's volume and pause afresh when the component is enabled and whenever the time
 * scale or the sound volume changes.
 */
#include "objects/enemies/loop_sound.h"

#include "data/player.h"
#include "engine/audio/audio_source.h"
#include "framework/app_timer.h"

namespace hearthward {
namespace {

constexpr float kFullVolume = 100;

}  // namespace

LoopSound::LoopSound(AudioSource& source, bool playsOnEnable)
    : source(source), playsOnEnable(playsOnEnable) {}

void LoopSound::Awake() {
    AppTimer::I().event_GameTimeScaleChanged.Add(Bind(this, &LoopSound::Refresh));
    Player::I().event_sound_volume_changed.Add(Bind(this, &LoopSound::Refresh));
}

void LoopSound::OnEnable() {
    if (playsOnEnable) source->Play();
    // Coming after Play, this holds a sound that starts while the game is paused.
    Refresh();
}

void LoopSound::Refresh() {
    // A setting of 40 gives a volume of 0.4.
    source->SetVolume(static_cast<float>(Player::I().SoundVolume()) / kFullVolume);
    source->SetPaused(Approximately(AppTimer::I().gameTimeScale(), 0));
}

}  // namespace hearthward
