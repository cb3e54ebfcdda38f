#pragma once

#include "objects/structures/restorable.h"

namespace hearthward {

/// A ruin that is built up again, and then shines.
class Castle final : public Restorable {
public:
    void Init(ObjectType objType) override;

    Ref<Sprite> halo;
    Ref<SceneObject> m_Particles;

private:
    void ShowRestored() override;
    Routine Pulse();
};

}  // namespace hearthward
