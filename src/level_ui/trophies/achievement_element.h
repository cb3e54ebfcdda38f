#pragma once

#include "data/achievement_type.h"
#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

/// False in the standard edition for the trophies of the collector's.
bool IsInThisEdition(AchievementType type);

/// The icon of one trophy: grey until the profile has earned it.
class AchievementElement final : public Component {
public:
    /// With `withGlow`, an earned trophy shows its larger, shining picture.
    void Init(AchievementType trophy, bool withGlow);

    void OnButtonAchievement_Down();
    void OnButtonAchievement_Up();

    AchievementType type = AchievementType::Sinker;
    Ref<Sprite> trophySprite;

    /// 1 puts the description below the icon, -1 above.
    float offsetDirection = 1;

private:
    void OnEnable() override { Redraw(); }
    void Redraw();

    bool useAlt = false;
};

}  // namespace hearthward
