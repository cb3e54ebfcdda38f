#include "objects/structures/dead_tree.h"

#include <fmt/core.h>

#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"

namespace hearthward {
namespace {

constexpr float kBlossomDelay = 0.6f;

}  // namespace

void DeadTree::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    sprite_flowers->SetEnabled(false);
}

void DeadTree::Restore() {
    // Restored at once, so that a tap cannot buy the job again before the tree blossoms.
    isRestored = true;
    leafParticles->Play();
    Invoke(Bind(this, &DeadTree::Blossom), kBlossomDelay);
}

void DeadTree::Blossom() {
    ShowSprite(fmt::format("garden_tress_{}", additionalInfo_2));
    sprite_flowers->SetEnabled(true);
}

}  // namespace hearthward
