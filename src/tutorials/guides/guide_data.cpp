#include "tutorials/guides/guide_data.h"

#include <string>

#include <fmt/core.h>

#include "data/level_description.h"
#include "data/level_parser.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace hearthward {

LevelGuide GuideData::GetGuide(int id) {
    const std::string path = LevelFilePath(id + 1);
    const auto text = GetPlatform().Fetch("file://" + GetAssets().DataPath(path));
    // What is wrong with the file is the level loader's to name, once.
    const auto level = text ? ParseLevelQuietly(*text) : std::nullopt;
    if (!level) return {};
    const LDStartCondition& start = level->start_condition;
    return {start.food, start.wood, start.stone, start.gem};
}

FramePtr GuideData::GetSprite(int id) {
    // Every level has a guide, so a missing picture is damage, and the loader names it.
    return GetAssets().LoadPicture(fmt::format("Guides/level_{:02}.webp", id + 1));
}

}  // namespace hearthward
