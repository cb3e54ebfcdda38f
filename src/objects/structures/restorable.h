#pragma once

#include "objects/buildings/base_building.h"

namespace hearthward {

/// A structure that stands broken until one building job restores it for good.
class Restorable : public BaseBuilding {
public:
    void Restore() {
        isRestore = true;
        ShowRestored();
    }

    bool isRestore = false;

protected:
    virtual void ShowRestored() = 0;
};

}  // namespace hearthward
