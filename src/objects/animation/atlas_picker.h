#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hearthward {

class Animator;

/// Plays a clip by name on its object's sprite, where the art has such a clip.
class AtlasPicker final : public Component {
public:
    /// Without a clip of that name, whatever is playing goes on.
    void PlayAnimation(const std::string& nameOfClip, bool isPlayAutomatically);
    void StopCurrentAnimation();

private:
    Ref<Animator> myAnimator;
};

}  // namespace hearthward
