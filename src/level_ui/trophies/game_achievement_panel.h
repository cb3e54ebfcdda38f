#pragma once

#include "data/achievement_type.h"
#include "engine/scene/component.h"

namespace hearthward {

class AchievementElement;
class Animator;
class Text;

/// The banner that comes in for a moment when a trophy is earned.
class GameAchievementPanel final : public Component {
public:
    void Show(AchievementType type);
    bool IsAnimate() const { return isAnimate; }

    Ref<AchievementElement> trophyIcon;
    Ref<Text> trophyName;
    Ref<Animator> anim;

    /// The banner moves by tweening its local y; otherwise it plays its clips.
    bool useTweens = false;
    float posYShow = 0;
    float posYHide = 0;
    float timeShow = 1;
    float timeHide = 1;

private:
    Routine Present();
    Routine Slide(const char* clip, float y, float duration);

    bool isAnimate = false;
};

}  // namespace hearthward
