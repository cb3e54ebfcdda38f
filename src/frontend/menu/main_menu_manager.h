#pragma once

#include "framework/singleton.h"
#include "frontend/screen.h"

namespace hearthward {

class SceneObject;

/// Runs the main menu: opens its windows, and leaves for the opening comic or a map.
class MainMenuManager final : public zvLocalSingletonBehaviour<MainMenuManager>, public Screen {
public:
    void OpenPlayerPanel();
    void OpenAchievementsPanel();
    void OpenSettingsPanel();

    /// The Play button.
    void MoveToMap();

    void OnButtonQuit_Click();
    void OnQuitConfirmYes_Clicked();
    void OnQuitConfirmNo_Clicked();

    void ReloadThisScene() { StartRoutine(Reload()); }

    Ref<SceneObject> exitButton;
    Ref<SceneObject> trophyButton;
    Ref<SceneObject> welcomeLabel;
    Ref<SceneObject> profilesButton;
    Ref<SceneObject> gameNameText;  ///< Optional.

private:
    void Start() override;
    void TellNothingIsSaved();
    Routine FadeIn();
    Routine FadeOut();
    Routine Reload();
};

}  // namespace hearthward
