#pragma once

#include "framework/enumeration.h"

namespace hearthward {

// clang-format off
/// What a tap on a map object asks for.
HEARTHWARD_ENUM(ActionType,
    Act_None = 0, Act_Obj_Build = 1, Act_Obj_Upgrade = 2, Act_Obj_Work = 3, Act_Obj_Demolish = 4,
    Act_Res_Take = 5, Act_Obst_Remove = 6, Act_Res_Product = 7, Act_Obj_SpeedUpProduction = 8,
    Act_MaxIndex = 9)
// clang-format on

}  // namespace hearthward
