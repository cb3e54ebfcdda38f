#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class SceneObject;
class Text;

/// A row of the guides window. It is locked while the player has not reached its level.
class GuideButton final : public Component {
public:
    void SetInformation(int number);
    void OpenGuide() const;

    Ref<Text> _levelName;
    Ref<SceneObject> padlock;

private:
    int _guideNumber = 0;
};

}  // namespace hearthward
