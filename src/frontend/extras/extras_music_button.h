#pragma once

#include <string>

#include "data/audio_clip_id.h"
#include "engine/scene/component.h"

namespace hearthward {

class Button;

/// Starts and stops one tune of the music room.
class ExtrasMusicButton final : public Component {
public:
    void OnMusicButtonClick();
    void OnCurrentMusicStopPlaying() { ShowPlaying(false); }

    AudioClipId id{};
    std::string playSprite;
    std::string pauseSprite;

private:
    void Awake() override;
    void ShowPlaying(bool value);

    Ref<Button> _button;
    bool isPlaying = false;
};

}  // namespace hearthward
