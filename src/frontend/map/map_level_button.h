#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hearthward {

class SceneObject;
class Sprite;

/// A level's spot on the map: locked, current, or finished with its stars. A click makes a reached level the
/// current one.
class MapLevelButton final : public Component {
public:
    explicit MapLevelButton(int levelNum) : levelNum(levelNum) {}

    void HandleOnMapButtonUpdate();
    void HandleOnClick();
    void HandleOnDown() { HandleOnMapButtonUpdate(); }
    void HandleOnRelease() { HandleOnMapButtonUpdate(); }

    Ref<Sprite> buttonSprite;
    Ref<SceneObject> flag;
    Ref<SceneObject>
        starsGroup;  ///< Shown on the current spot; the others have their stars in their pictures.
    std::vector<Ref<SceneObject>> stars;

private:
    void Start() override;
    void KeepCurrentLevelOnThisMap() const;

    int levelNum;
};

}  // namespace hearthward
