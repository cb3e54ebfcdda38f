#pragma once

#include "level_ui/effects/effect_default.h"
#include "level_ui/popups/amount_slot.h"

namespace hearthward {

/// One amount that floats up from an object, or falls from it.
class EffectResource final : public EffectDefault {
public:
    AmountSlot slot;
};

}  // namespace hearthward
