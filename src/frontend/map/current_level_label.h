#pragma once

#include "engine/scene/component.h"

namespace hearthward {

/// Names the level that the map's Play button would start, in the `Text` on its object.
class CurrentLevelLabel final : public Component {
private:
    void Start() override;
    void ShowLevel();
};

}  // namespace hearthward
