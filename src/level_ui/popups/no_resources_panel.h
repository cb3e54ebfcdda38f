#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "level_ui/popups/amount_slot.h"

namespace hearthward {

/// One layout of the warning that tells what the player is short of.
class NoResourcesPanel final : public Component {
public:
    std::vector<AmountSlot> slots;
};

}  // namespace hearthward
