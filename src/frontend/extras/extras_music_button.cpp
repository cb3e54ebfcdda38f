/*
 * Toggles one tune and its icon, and listens for the audio manager's stop event so that the icon
 * also changes when the tune is stopped from elsewhere.
 */
#include "frontend/extras/extras_music_button.h"

#include "data/audio/audio_manager.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/button.h"

namespace hearthward {

void ExtrasMusicButton::Awake() {
    _button = Object().GetInChildren<Button>();
    _button->event_click.Add(Bind(this, &ExtrasMusicButton::OnMusicButtonClick));
}

void ExtrasMusicButton::OnMusicButtonClick() {
    AudioManager& audio = AudioManager::I();
    // Built from the same object and method on each click, so that Remove names the listener that
    // an earlier click added.
    const Callback<> onStop = Bind(this, &ExtrasMusicButton::OnCurrentMusicStopPlaying);
    if (isPlaying) {
        audio.OnExtrasMusicStopPlaying.Remove(onStop);
        audio.StopPlayExtrasMusic();
    } else {
        // In this order: starting a tune tells the earlier listeners that theirs has stopped.
        audio.StartPlayExtrasMusic(id);
        audio.OnExtrasMusicStopPlaying.Add(onStop);
    }
    ShowPlaying(!isPlaying);
}

void ExtrasMusicButton::ShowPlaying(bool value) {
    isPlaying = value;
    _button->picture->SetSprite(isPlaying ? pauseSprite : playSprite);
}

}  // namespace hearthward
