/*
 * Creates the shared render texture on waking, as large as kWidestView.
 */
#include "simulation/backdrop/background_render_texture.h"

#include "engine/drawing/camera.h"

namespace hearthward {

void BackgroundRenderTexture::DoAwake() {
    backRTexture = MakeRenderTexture(kWidestView);
}

}  // namespace hearthward
