#pragma once

#include <optional>
#include <string_view>

namespace hearthward {

/// The sorting layers, from back to front. Within a layer a smaller z is nearer, and at equal z the object
/// that was made later; so a window that is built back to front needs no depths at all.
enum class Layer {
    Offscreen,  ///< Seen only by a camera that draws into a texture.
    Backdrop,
    Flat,     ///< What lies on the ground.
    Upright,  ///< What stands on it. Here the lower feet are nearer, and z only orders the parts of one
              ///< thing.
    Overhead,
    Popups,
    Interface,  ///< Does not move with the scene's camera.
};

/// The layer of that name, spelled as above.
std::optional<Layer> FindLayer(std::string_view name);

}  // namespace hearthward
