#pragma once

#include <string>

#include "framework/singleton.h"
#include "objects/base_object.h"

namespace hearthward {

/// Knows which family of clips goes with an object. Only the water lily has one.
class AnimationsLibsManager final : public zvGlobalSingletonBehaviour<AnimationsLibsManager> {
public:
    /// The prefix of the object's clips, or nothing.
    std::string GetSpriteAnimationForObj(const BaseObject& obj) const {
        return obj.IsWaterlily() ? waterlilySpriteAnimation : std::string();
    }

    std::string waterlilySpriteAnimation = "obst_waterlily";
};

}  // namespace hearthward
