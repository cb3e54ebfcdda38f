#pragma once

#include <string>

#include "data/environment_type.h"
#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

/// One decoration: a tree, a rock, a patch of trodden earth.
class BaseEnvObject final : public Component {
public:
    /// Shows the kind's picture, under snow if `snow` is 1 and there is such a picture.
    void Init(EnvironmentType objType, int snow);

    static std::string GetSpriteName(EnvironmentType objType);

    Ref<Sprite> spriteEnvObject;
};

}  // namespace hearthward
