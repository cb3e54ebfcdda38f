#pragma once

#include "engine/scene/component.h"

namespace hearthward {

/// Marks what a warning stands clear of, as it does of the HUD: Orla's speech, through which the player may
/// tap the map while she waits.
class ClearOfWarnings final : public Component {};

}  // namespace hearthward
