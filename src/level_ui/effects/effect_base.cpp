/*
 * Raises each event before changing the flag, so handlers still read the old state.
 */
#include "level_ui/effects/effect_base.h"

namespace hearthward {

void EffectBase::Play() {
    OnStartEffect.Raise();
    isPlaying = true;
}

void EffectBase::Stop() {
    OnFinishEffect.Raise();
    isPlaying = false;
}

}  // namespace hearthward
