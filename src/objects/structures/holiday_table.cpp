/*
 * Shows one fixed sprite until restored, then a laid table whose number is drawn at random in
 * ShowRestored.
 */
#include "objects/structures/holiday_table.h"

#include <fmt/core.h>

#include "engine/core/random.h"

namespace hearthward {

void HolidayTable::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowSprite("holiday_table");
}

void HolidayTable::ShowRestored() {
    ShowSprite(fmt::format("holiday_table_{}_on", RandomInt(1, 3)));
}

}  // namespace hearthward
