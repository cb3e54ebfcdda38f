#pragma once

#include "engine/drawing/text_layout.h"
#include "level_ui/popups/amount_slot.h"

namespace hearthward {

class SceneObject;

/// What appears over the objects of the map: the warnings, the info pop-ups and the work countdown.
void AddPopups(SceneObject& root);

/// An icon of that size at `position`, with its number to the right of it.
AmountSlot AddAmountSlot(SceneObject& parent, Vec2 position, float iconSize, TextStyle style);

}  // namespace hearthward
