#pragma once

#include "engine/assets/sprite_frame.h"

namespace hearthward {

/// What a level gives the player to begin with.
struct LevelGuide {
    int foodCount = 0;
    int woodCount = 0;
    int stoneCount = 0;
    int colbCount = 0;  ///< Crystals.
};

/// The guides, one to a level; guide 0 is that of level 1. They come from the level files and from the
/// pictures that are painted of them, so they cannot fall out of step with the levels.
namespace GuideData {

/// All zeros when the level cannot be read.
LevelGuide GetGuide(int id);

/// Null when there is no such picture.
FramePtr GetSprite(int id);

}  // namespace GuideData

}  // namespace hearthward
