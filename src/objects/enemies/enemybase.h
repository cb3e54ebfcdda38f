#pragma once

#include "engine/scene/component.h"

namespace hearthward {

/// What an animation may ask of the enemy base on its object.
class ZqEnemybase final : public Component {
public:
    void Init();

    /// Shows the base with that many hit points left.
    void Downgrade(int lvl);

    void GoHumorist();
};

/// Marks the great skeleton, which does nothing.
class ZqTRexBoss final : public Component {};

}  // namespace hearthward
