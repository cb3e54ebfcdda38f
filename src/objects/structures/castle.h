#pragma once

#include "objects/structures/restorable.h"

namespace hearthward {

/// A ruin, over which the castle rises again as a shimmering vision.
class Castle final : public Restorable {
public:
    void Init(ObjectType objType) override;

    Ref<Sprite> vision;
    Ref<SceneObject> m_Particles;

private:
    void ShowRestored() override;
    Routine Pulse();
};

}  // namespace hearthward
