#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace hearthward {

/// A short visual effect that decides by itself when it is over. The effect manager then destroys it.
class EffectBase : public Component {
public:
    virtual void Play();
    virtual void Stop();

    bool IsPlaying() const { return isPlaying; }
    bool IsCanFinishLevel() const { return isCanFinishLevel; }

    Event<> OnStartEffect;
    Event<> OnFinishEffect;

    /// Cleared on an effect that the finish of the level has to wait for.
    bool isCanFinishLevel = true;

private:
    bool isPlaying = false;
};

}  // namespace hearthward
