#pragma once

#include <memory>

#include "data/launch_settings.h"
#include "framework/singleton.h"

namespace hearthward {

struct Image;

/// Sets the frame rate and the cursor at start-up, and reads the launch settings into its own fields.
class ProjectSettings final : public zvGlobalSingletonBehaviour<ProjectSettings>, public LaunchSettings {
public:
    /// Shows the system's cursor or the game's, as the player has chosen.
    void ApplyCursor() const;

    /// For the message's button.
    void OnExit_Click();

    /// Shown when the launch type does not allow play.
    Ref<SceneObject> messagePanel;

    /// The data folder's cursor picture, unless the scene sets another.
    std::shared_ptr<Image> cursorTexture;

    /// The settings have been read, and they allow play.
    bool isInit = false;

private:
    void DoAwake() override;
    Routine LoadSettings();
};

}  // namespace hearthward
