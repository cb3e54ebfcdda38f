#pragma once

#include "framework/singleton.h"

namespace hearthward {

class Sprite;
class WaterSurface;

/// Puts up a level's painted ground, sets its water moving and lets its mist in.
class BackgroundManager final : public zvLocalSingletonBehaviour<BackgroundManager> {
public:
    void LoadData(int levelID);
    void Clear();

    Ref<Sprite> _backgroundRenderer;
    Ref<WaterSurface> waterTile;
    Ref<SceneObject> levelEffect;
};

}  // namespace hearthward
