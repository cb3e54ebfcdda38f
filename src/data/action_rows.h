#pragma once

#include "data/act_type_raw.h"
#include "data/action_type.h"
#include "data/object_type.h"

namespace hearthward {

/// The row of the action table that prices an action on a kind; ACT_NONE when there is none.
Act_Type_Raw ActionRowOf(ObjectType type, ActionType action);

}  // namespace hearthward
