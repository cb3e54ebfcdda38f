#pragma once

#include <string>

#include "engine/core/ref.h"

namespace hearthward {

class Sprite;
class Text;

/// The part that both guide windows have: a level's picture and number, a line of advice and four counts.
struct GuideView {
    void Show(int guideNumber) const;

    Ref<Text> _levelNumber;
    Ref<Sprite> _guideImage;
    Ref<Text> _guideText;
    Ref<Text> _foodCount;
    Ref<Text> _woodCount;
    Ref<Text> _stoneCount;
    Ref<Text> _crystalCount;
};

/// "Level 1" for guide 0.
std::string GuideTitle(int guideNumber);

}  // namespace hearthward
