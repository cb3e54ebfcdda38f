#pragma once

#include "objects/structures/restorable.h"

namespace hearthward {

/// Broken hives. Mending them calls home the bees with the same `additionalInfo_2`.
class Beehives final : public Restorable {
public:
    void Init(ObjectType objType) override;

private:
    void ShowRestored() override;
    std::string MendedSprite() const;
};

}  // namespace hearthward
