#pragma once

#include "objects/buildings/base_building.h"

namespace hearthward {

class BaseMoveableObject;

/// One end of a shortcut. It blocks its node until it, or its partner, has been activated.
class Portal final : public BaseBuilding {
public:
    void Init(ObjectType objType) override;

    /// Activates the partner too.
    void Activate();

    /// Called on the portal at which the walker comes out.
    void HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj);

    /// Pairs with an unpaired portal of the same level integers.
    void FindOtherPortal();

    bool isActivated = false;
    Ref<Portal> otherPortal;

private:
    void ShowBuildingEnd() override;
};

}  // namespace hearthward
