#pragma once

#include "engine/core/event.h"
#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class SceneObject;
class ScrollBar;
class SpriteButton;
class Toggle;

/// The settings window of the menu, the maps and the level. Changes take effect as they are made; Decline
/// puts back what the window found.
class SettingsPanel final : public zvWindowCustomClip {
public:
    void OnStartShow() override;
    void UpdateIcons();
    void UpdateScrollbars();

    void OnSliderSound_ValueChanged(const ScrollBar& slider);
    void OnSliderMusic_ValueChanged(const ScrollBar& slider);
    void OnButtonSound_Clicked();
    void OnButtonMusic_Clicked();

    void OnToggleFullscreen_Toggle();
    void OnFullscreenYes_Clicked();
    void OnFullscreenNo_Clicked();
    void OnToggleHighComplexity_Toggle(const Toggle& toggle);
    void OnToggleSystemCursor_Changed(const Toggle& toggle);

    void OnButtonOk_Clicked();
    void OnButtonDecline_Clicked();
    void OnButtonCredits_Clicked();

    /// Activating it has the scene reloaded in the chosen screen mode.
    Ref<SceneObject> hideElement;

    Ref<SpriteButton> soundButton;  ///< Optional.
    Ref<SpriteButton> musicButton;  ///< Optional.
    Ref<ScrollBar> soundSlider;
    Ref<ScrollBar> musicSlider;
    Ref<Toggle> fullScreenToggle;
    Ref<Toggle> systemCursorToggle;
    Ref<Toggle> highComplexityToggle;  ///< A level has none: the mode cannot change while it is played.
    Event<> m_ShowCreditsEvent;

private:
    int soundVolumeCachedValue = 0;
    int musicVolumeCachedValue = 0;
    bool fullscreenCachedValue = false;
    bool systemCursorCachedValue = false;
    bool highComplexityCachedValue = false;

    /// Set while the credits or the screen-mode question stand in for the window, so that coming back keeps
    /// what it found when the player opened it.
    bool isOnDetour = false;
};

}  // namespace hearthward
