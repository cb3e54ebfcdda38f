#pragma once

#include "objects/structures/restorable.h"

namespace hearthward {

/// A festival table, laid in one of two ways.
class HolidayTable final : public Restorable {
public:
    void Init(ObjectType objType) override;

private:
    void ShowRestored() override;
};

}  // namespace hearthward
