#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class SceneObject;

enum class CurrentScene { MetaMap, SecondaryMetaMap };

/// The way from one map to the other, in the collector's edition. It is locked until the first map is won.
class ZqNextMetaMapButton final : public Component {
public:
    explicit ZqNextMetaMapButton(CurrentScene currentScene) : _currentScene(currentScene) {}

    void HandleOnMapButtonUpdate();
    void HandleOnButtonClick() const;

    Ref<SceneObject> disabledOverlay;

private:
    void Start() override;

    CurrentScene _currentScene;
};

}  // namespace hearthward
