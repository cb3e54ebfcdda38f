#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

/// Shows the baked decorations once the level has started. A level that did not come through the loading
/// screen is baked on the spot.
class RenderBackground final : public Component {
public:
    Ref<Sprite> quad;

private:
    void Awake() override;

    void Show(int level);
};

}  // namespace hearthward
