/*
 * Matches the sprite to the stage of planting, starting from the empty bed.
 */
#include "objects/structures/garden_tree.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"

namespace hearthward {

void GardenTree::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    SetState(State::bed);
}

void GardenTree::SetState(State newState) {
    state = newState;
    // In the bed stage the object's own sprite is the bed, so the separate soil is hidden.
    bed->SetActive(state != State::bed);
    if (state == State::tree) {
        ShowSprite(fmt::format("garden_tress_{}", treeNum));
    } else {
        ShowSprite(state == State::bed ? "garden_bed_1" : "garden_sprout");
    }
}

}  // namespace hearthward
