#pragma once

#include "objects/structures/restorable.h"

namespace hearthward {

/// A torn fishing net on its poles.
class FishNet final : public Restorable {
public:
    void Init(ObjectType objType) override;

private:
    void ShowRestored() override;
};

}  // namespace hearthward
