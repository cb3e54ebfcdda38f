/*
 * Draws the part that additionalInfo_2 selects: ShowPart joins that number and a form, broken or
 * norm, into the sprite name.
 */
#include "objects/structures/stonehenge.h"

#include <fmt/core.h>

#include "engine/drawing/particles.h"

namespace hearthward {

void Stonehenge::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowPart("broken");
}

void Stonehenge::ShowRestored() {
    sparkleParticles->Play();
    ShowPart("norm");
}

void Stonehenge::ShowPart(const char* form) {
    ShowSprite(fmt::format("stonehenge_part_{}_{}", additionalInfo_2, form));
}

}  // namespace hearthward
