/*
 * Shows the broken picture at first and the mended one after restoring, both numbered by
 * `additionalInfo_2`.
 */
#include "objects/structures/beehives.h"

#include <fmt/core.h>

namespace hearthward {

void Beehives::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowSprite(MendedSprite() + "_broken");
}

void Beehives::ShowRestored() {
    ShowSprite(MendedSprite());
}

std::string Beehives::MendedSprite() const {
    return fmt::format("beehive_{}", additionalInfo_2);
}

}  // namespace hearthward
