/*
 * Passes a kind to the icon and its amount, as plain decimal digits, to the text.
 */
#include "level_ui/popups/amount_slot.h"

#include <string>

#include "engine/drawing/text.h"
#include "level_ui/popups/game_icon_view.h"

namespace hearthward {

void AmountSlot::Show(ResourceType kind, int amount) const {
    icon->SetIcon(kind);
    value->SetText(std::to_string(amount));
}

}  // namespace hearthward
