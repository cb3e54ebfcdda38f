#pragma once

#include <vector>

#include "objects/structures/restorable.h"

namespace hearthward {

/// A festival stage with its lights.
class HolidayScene final : public Restorable {
public:
    void Init(ObjectType objType) override;

    std::vector<Ref<SceneObject>> lights;

private:
    void ShowRestored() override;
};

}  // namespace hearthward
