#pragma once

#include "framework/singleton.h"

namespace hearthward {

class AchievementElement;
class Text;

/// The pop-up that names a trophy and tells how it is earned.
class AchievementDescription final : public zvLocalSingletonBehaviour<AchievementDescription> {
public:
    static constexpr float ACHIEVEMENT_DESCRIPTION_Y_OFFSET = -200;

    /// The least room, in the interface's units, between the pop-up and a side of the screen.
    static constexpr float kMarginFromEdge = 40;

    /// A direction of 1 puts it below the icon, -1 above.
    void Show(const AchievementElement& target, float offsetDirection);
    void Hide() { panel->SetActive(false); }
    bool IsShown() const { return panel->IsActive(); }

    Ref<Text> titleLabel;
    Ref<Text> bodyLabel;
    Ref<SceneObject> panel;
};

}  // namespace hearthward
