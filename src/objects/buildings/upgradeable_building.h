#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class BaseBuilding;
class Sprite;

/// Shows a sign on a building that can be upgraded, lit while the player can pay for it.
class UpgradeableBuilding final : public Component {
public:
    void UpdateIcon();

    Ref<Sprite> upgradeableIcon;

private:
    void Start() override;

    Ref<BaseBuilding> curBuilding;
};

}  // namespace hearthward
