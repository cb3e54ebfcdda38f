/*
 * Builds both sprite names from additionalInfo_2: with 3 in it, restoring turns
 * stonehenge_part_3_broken into stonehenge_part_3_norm and plays the sparkles.
 */
#include "objects/structures/stoneheadge.h"

#include <fmt/core.h>

#include "engine/drawing/particles.h"

namespace hearthward {

void Stoneheadge::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowPart("broken");
}

void Stoneheadge::ShowRestored() {
    sparkleParticles->Play();
    ShowPart("norm");
}

void Stoneheadge::ShowPart(const char* form) {
    ShowSprite(fmt::format("stonehenge_part_{}_{}", additionalInfo_2, form));
}

}  // namespace hearthward
