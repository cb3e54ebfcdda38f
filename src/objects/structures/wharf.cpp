/*
 * Shows the broken port until Restorable::Restore calls ShowRestored, which swaps the sprite.
 */
#include "objects/structures/wharf.h"

namespace hearthward {

void Wharf::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowSprite("port_broken");
}

void Wharf::ShowRestored() {
    ShowSprite("port");
}

}  // namespace hearthward
