#pragma once

#include "engine/scene/component.h"

namespace hearthward {

/// Gives the sprite of its object its snow form, on a snow level.
class ZqPickSnowSprite final : public Component {
private:
    void Start() override;
};

}  // namespace hearthward
