#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Animator;
class SceneObject;

/// A decoration of the map that comes to life once its level has been reached.
class MapEnvironmentObject final : public Component {
public:
    explicit MapEnvironmentObject(int levelNum) : levelNum(levelNum) {}

    void HandleOnMapButtonUpdate();

    Ref<SceneObject> envObject;
    Ref<Animator> anim;  ///< Optional.

private:
    void Start() override;
    Routine EI_AnimDelay();

    int levelNum;
};

}  // namespace hearthward
