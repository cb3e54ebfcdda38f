#pragma once

#include <string>

#include "framework/windows/window_custom_clip.h"
#include "level_ui/gui_panels_params.h"

namespace hearthward {

/// The pause window. Only its Continue lets the level run again: the windows that it leads to come back to
/// it.
class PausePanel final : public zvWindowCustomClip {
public:
    void OnButtonContinue_Click();
    void OnButtonRestart_Click();
    void OnButtonMap_Clicked();
    void OnButtonMenu_Clicked();
    void OnButtonSettings_Clicked();
    void OnButtonGuide_Click();

    Ref<SceneObject> guideBtn;

private:
    void Awake() override;

    void Confirm(const std::string& titleId, const std::string& bodyId, PanelButtonClick onYes);
    void OnRestartConfirmYes_Clicked();
    void OnMapConfirmYes_Clicked();
    void OnMenuConfirmYes_Clicked();
    void OnConfirmNo_Clicked();
    void Close();
};

}  // namespace hearthward
