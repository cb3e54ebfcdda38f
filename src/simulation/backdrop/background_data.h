#pragma once

#include <memory>
#include <string>

#include "engine/assets/sprite_frame.h"

namespace hearthward {

struct Image;

/// The pictures behind each level, by its number. A level that has no such picture gives null.
namespace BackgroundData {

FramePtr GetBackgroundSprite(int level);

/// The file, in the data folder, that `GetBackgroundSprite` reads.
std::string BackgroundPath(int level);

/// White where water or lava flows.
std::shared_ptr<Image> GetMaskSprite(int level);

/// Whether mist drifts over the level.
bool NeedEffect(int level);

}  // namespace BackgroundData
}  // namespace hearthward
