#pragma once

#include "objects/structures/restorable.h"

namespace hearthward {

/// A broken landing stage.
class Wharf final : public Restorable {
public:
    void Init(ObjectType objType) override;

private:
    void ShowRestored() override;
};

}  // namespace hearthward
