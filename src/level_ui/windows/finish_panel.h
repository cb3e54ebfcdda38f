#pragma once

#include <array>
#include <vector>

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class AchievementElement;

/// The window of a won level, with its stars and the trophies that it has brought.
class FinishPanel final : public zvWindowCustomClip {
public:
    void OnButtonContinue_Click();
    void OnButtonRestart_Click();

    Ref<SceneObject> buttonEye;

    /// For fewer than three stars, and for all three.
    Ref<SceneObject> buttonGroupNormal;
    Ref<SceneObject> buttonGroupExpert;

    Ref<SceneObject> buttonContinue;
    Ref<SceneObject> textTitle;
    Ref<SceneObject> textTitleLose;
    std::array<Ref<SceneObject>, 3> stars;

    /// Shown only when there is a trophy to put on it.
    Ref<SceneObject> trophiesShelf;

    /// The parent of three icons that stand in a row around its origin.
    Ref<SceneObject> trophiesGroup;
    std::vector<Ref<AchievementElement>> trophies;

private:
    void OnStartShow() override;
    void OnFinishShow() override;
    void ShowTrophies();
    Routine IE_ShowStars();
};

}  // namespace hearthward
