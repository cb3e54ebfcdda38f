#pragma once

#include <array>
#include <vector>

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class AchievementElement;
class Sprite;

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

    /// Shown only when there is a trophy to put on it. Its board is as wide as three icons, or as the row.
    Ref<SceneObject> trophiesShelf;
    Ref<Sprite> trophiesBoard;

    /// The parent of the icons, which stand in a row around its origin: one for each trophy that a win can
    /// bring.
    Ref<SceneObject> trophiesGroup;
    std::vector<Ref<AchievementElement>> trophies;

    /// From one icon to the next, and an icon's scale, while the row is short.
    float trophySpacing = 230;
    float trophyScale = 0.8f;

    /// The board reaches this far beyond the outer icons' middles, and is never wider than
    /// `trophiesMaxWidth`.
    float trophiesRim = 90;
    float trophiesMaxWidth = 1700;

private:
    void OnStartShow() override;
    void OnFinishShow() override;
    void ShowTrophies();
    Routine IE_ShowStars();
};

}  // namespace hearthward
