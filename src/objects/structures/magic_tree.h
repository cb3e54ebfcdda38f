#pragma once

#include "objects/structures/restorable.h"

namespace hearthward {

class Animator;

/// A bare tree that bursts into glowing leaf.
class MagicTree final : public Restorable {
public:
    void Init(ObjectType objType) override;

    Ref<Animator> m_Animator;

private:
    void ShowRestored() override;
};

}  // namespace hearthward
