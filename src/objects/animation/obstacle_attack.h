#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hearthward {

/// Takes the animation event of an attacking obstacle, and ignores it: the beast inside plays the fight.
class ZqObstacleAttack final : public Component {
public:
    void StartAnimation(const std::string& /*animationName*/) const {}
};

}  // namespace hearthward
