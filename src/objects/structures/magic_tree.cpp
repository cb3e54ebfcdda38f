/*
 * Shows the bare tree from Init on; Restorable::Restore leads to ShowRestored, which swaps the
 * sprite and starts the animator.
 */
#include "objects/structures/magic_tree.h"

#include "engine/animation/animator.h"

namespace hearthward {

void MagicTree::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowSprite("magic_tree_bare");
}

void MagicTree::ShowRestored() {
    ShowSprite("magic_tree_restored");
    m_Animator->Play();
}

}  // namespace hearthward
