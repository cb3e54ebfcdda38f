/*
 * Shows the same sprite before and after restoring, which here switches signal on.
 */
#include "objects/structures/tower.h"

#include "engine/scene/scene_object.h"

namespace hearthward {

void Tower::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowSprite("tower");
}

void Tower::ShowRestored() {
    signal->SetActive(true);
}

}  // namespace hearthward
