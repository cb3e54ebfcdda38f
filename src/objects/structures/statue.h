#pragma once

#include "objects/structures/restorable.h"

namespace hearthward {

/// A toppled statue, which shines once it stands again.
class Statue final : public Restorable {
public:
    void Init(ObjectType objType) override;

    Ref<SceneObject> signal;

private:
    void ShowRestored() override;
};

}  // namespace hearthward
