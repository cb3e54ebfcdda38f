#pragma once

#include "data/audio/audio_manager.h"
#include "engine/input/tap_item.h"

namespace hearthward {

/// Plays the click sound for the `TapItem` on its object.
class ButtonSound final : public Component {
private:
    void Awake() override {
        if (auto* item = Object().Get<TapItem>()) item->event_click.Add(Bind(this, &ButtonSound::Play));
    }

    void Play() { AudioManager::I().PlaySound(AudioClipId::sound_btn_click); }
};

}  // namespace hearthward
