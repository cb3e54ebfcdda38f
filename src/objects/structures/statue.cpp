/*
 * Shows the broken statue from Init on; ShowRestored swaps in the whole one and switches on
 * signal.
 */
#include "objects/structures/statue.h"

#include "engine/scene/scene_object.h"

namespace hearthward {

void Statue::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowSprite("statue_broken");
}

void Statue::ShowRestored() {
    ShowSprite("statue");
    signal->SetActive(true);
}

}  // namespace hearthward
