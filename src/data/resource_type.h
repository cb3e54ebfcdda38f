#pragma once

#include "framework/enumeration.h"

namespace hearthward {

// clang-format off
/// What the wallet counts: four goods, four kinds of crew and the special find.
HEARTHWARD_ENUM(ResourceType,
    Res_Food = 0, Res_Wood = 1, Res_Stone = 2, Res_Gem = 3, Res_Worker = 4, Res_Fireman = 5,
    Res_Wizard = 6, Res_Humorist = 7, Res_Trouvaille = 8, Res_MaxIndex = 9)
// clang-format on

}  // namespace hearthward
