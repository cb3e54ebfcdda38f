#pragma once

#include "engine/scene/scene.h"
#include "framework/windows/window_custom_clip.h"
#include "tutorials/guides/guide_view.h"

namespace hearthward {

class SceneObject;

/// The guides window of the menu and the maps: a list of the levels beside the guide of the one chosen.
class GuideController final : public zvWindowCustomClip {
public:
    void ShowGuide(int guideNumber);
    /// On a map, and in the main menu.
    void OnButtonClick_Ok();
    void OnButtonClick_Ok_InMainMenu();

    GuideView view;
    Ref<SceneObject> _guideParent;  ///< Its origin is the top of the list.
    Template _buttonTemplate;       ///< Carries a `GuideButton`.
    float rowHeight = 0;
    Ref<SceneObject> selection;  ///< Frames the button of the guide that is shown.

private:
    void Start() override;
    float RowY(int guideNumber) const { return -rowHeight * (static_cast<float>(guideNumber) + 0.5f); }
};

}  // namespace hearthward
