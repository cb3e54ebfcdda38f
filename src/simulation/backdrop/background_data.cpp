/*
 * Turns a level number into its backdrop files, and checks that a file exists before loading it. A
 * missing ground picture is logged, while a missing mask is passed over quietly.
 */
#include "simulation/backdrop/background_data.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/files.h"

namespace hearthward::BackgroundData {
namespace {

/// Those that are painted in the light `mist`.
/// The levels whose sources say `light=mist`.
constexpr std::array kMistyLevels{6, 9, 14, 28, 35, 38, 44, 55};

bool Exists(const std::string& path) {
    return FileExists(GetAssets().DataPath(path));
}

}  // namespace

std::string BackgroundPath(int level) {
    // Pads to two digits: level 7 gives "Backdrops/level_07.webp".
    return fmt::format("Backdrops/level_{:02}.webp", level);
}

FramePtr GetBackgroundSprite(int level) {
    const std::string path = BackgroundPath(level);
    if (Exists(path)) return GetAssets().LoadPicture(path);
    LogWarning("There is no {}, so the ground is bare", path);
    return nullptr;
}

std::shared_ptr<Image> GetMaskSprite(int level) {
    const std::string path = fmt::format("Backdrops/level_{:02}_mask.png", level);
    // Null is an ordinary answer here: BackgroundManager takes it to mean that the level has no
    // moving water.
    return Exists(path) ? GetAssets().LoadImage(path) : nullptr;
}

bool NeedEffect(int level) {
    return std::ranges::find(kMistyLevels, level) != kMistyLevels.end();
}

}  // namespace hearthward::BackgroundData
