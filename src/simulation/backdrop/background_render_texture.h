#pragma once

#include "engine/assets/sprite_frame.h"
#include "framework/singleton.h"

namespace hearthward {

/// Carries the picture of a level's decorations from the loading scene into the level, and through restarts.
class BackgroundRenderTexture final : public zvGlobalSingletonBehaviour<BackgroundRenderTexture> {
public:
    /// Covers the widest view, one pixel to a unit.
    FramePtr backRTexture;

    /// The level whose decorations it shows; 0 before the first bake.
    int bakedLevel = 0;

private:
    void DoAwake() override;
};

}  // namespace hearthward
