#pragma once

#include <string_view>

#include "framework/singleton.h"

namespace hearthward {

class Camera;
struct LDLevel;

/// Lays out the current level's decorations out of sight and renders them once into the app-wide texture, so
/// that the level draws hundreds of trees and rocks as one picture.
class BackTextureManager final : public zvLocalSingletonBehaviour<BackTextureManager> {
public:
    /// Stops game time, reads the level's file and bakes it.
    void StartCreatingTexture();

    /// Lays out the decorations of a level file.
    void LoadLevel(std::string_view json);

    /// Lays out and renders in one go.
    void BakeNow(const LDLevel& level);

    Ref<Camera> backTextureCamera;

private:
    Routine CreateTexture();
    void Render();
};

}  // namespace hearthward
