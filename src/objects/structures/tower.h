#pragma once

#include "objects/structures/restorable.h"

namespace hearthward {

/// A signal tower whose fire waits to be lit.
class Tower final : public Restorable {
public:
    void Init(ObjectType objType) override;

    Ref<SceneObject> signal;

private:
    void ShowRestored() override;
};

}  // namespace hearthward
