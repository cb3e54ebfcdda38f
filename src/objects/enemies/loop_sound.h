#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class AudioSource;

/// Keeps a walker's own sound at the player's volume, and silent while the game is paused.
class LoopSound final : public Component {
public:
    LoopSound(AudioSource& source, bool playsOnEnable);

private:
    void Awake() override;
    void OnEnable() override;
    void Refresh();

    Ref<AudioSource> source;
    bool playsOnEnable;
};

}  // namespace hearthward
