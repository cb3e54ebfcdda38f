/*
 * Shows the net torn from Init on, and whole once Restorable::Restore calls ShowRestored.
 */
#include "objects/structures/fish_net.h"

namespace hearthward {

void FishNet::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowSprite("fish_net_broken");
}

void FishNet::ShowRestored() {
    ShowSprite("fish_net");
}

}  // namespace hearthward
