/*
 * Looks up a layer by its exact, case-sensitive name and gives nothing for an unknown one.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <array>

namespace hearthward {

std::optional<Layer> FindLayer(std::string_view name) {
    // The position becomes the enum value, so the order must match Layer; the assertion checks
    // only the count.
    static constexpr std::array kNames{"Offscreen", "Backdrop", "Flat",     "Upright",
                                       "Overhead",  "Popups",   "Interface"};
    static_assert(kNames.size() == static_cast<std::size_t>(Layer::Interface) + 1);

    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Layer>(found - kNames.begin());
}

}  // namespace hearthward
