/*
 * Connects the settings widgets to the player data in both directions: showing the window copies
 * the stored values into the widgets, and the handlers write changes back at once. The values
 * found on opening are kept, so that Decline can restore them before it takes the same way out as
 * OK. The screen mode is the exception, since it is changed by activating hideElement, in a level
 * only after a question. Saving to the profile happens on leaving, not with each change of a
 * slider.
 */
#include "frontend/settings/settings_panel.h"

#include <cmath>
#include <utility>

#include "data/game_data.h"
#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "data/project_settings.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/button.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/single_window_manager.h"
#include "level_ui/gui_panels_params.h"
#include "platform/platform.h"

namespace hearthward {
namespace {

bool IsInLevel() {
    return GetScenes().ActiveScene() == "Game_temp";
}

float SliderValue(int volume) {
    // The cast comes before the division, so a whole-number maximum cannot cut the fraction down
    // to 0.
    return static_cast<float>(volume) / GameData::kMaxVolume;
}

/// Rounds up, so that only the very end of the slider is silence.
int Volume(const ScrollBar& slider) {
    // A float holds 0.07 as a little more than that, which must not round up to 8.
    constexpr float kRoundingError = 1e-3f;
    // With a maximum of 100, a slider at 0.071 gives 7.099 and so 8, and one at 0.07 gives just
    // under 7 and so 7. At 0 the sum is -0.001, whose ceiling is still 0.
    return static_cast<int>(std::ceil(slider.Value() * GameData::kMaxVolume - kRoundingError));
}

}  // namespace

void SettingsPanel::OnStartShow() {
    zvWindowCustomClip::OnStartShow();
    const Player& player = Player::I();
    // The exchange reads the flag and clears it in one step, so one detour spares the kept values
    // for one reopening. Without it, coming back from the credits would overwrite them with
    // changes already made, and Decline would have nothing older to restore.
    if (!std::exchange(isOnDetour, false)) {
        soundVolumeCachedValue = player.SoundVolume();
        musicVolumeCachedValue = player.MusicVolume();
        fullscreenCachedValue = player.Fullscreen();
        systemCursorCachedValue = player.SystemCursor();
        highComplexityCachedValue = player.HighComplexity();
    }

    // On a phone both toggles are hidden, but they are still given their values below.
    if (GetPlatform().Info().IsPhone()) {
        fullScreenToggle->Object().SetActive(false);
        systemCursorToggle->Object().SetActive(false);
    }
    fullScreenToggle->SetOn(player.Fullscreen());
    systemCursorToggle->SetOn(player.SystemCursor());
    if (highComplexityToggle) highComplexityToggle->SetOn(player.HighComplexity());
    UpdateIcons();
    UpdateScrollbars();
}

void SettingsPanel::UpdateIcons() {
    using enum eButtonState;
    // A muted channel is shown by the button's disabled look; the same button is what unmutes it.
    if (soundButton) soundButton->SetButtonState(Player::I().IsMuteSound() ? kDisabled : kNormal);
    if (musicButton) musicButton->SetButtonState(Player::I().IsMuteMusic() ? kDisabled : kNormal);
}

void SettingsPanel::UpdateScrollbars() {
    soundSlider->SetValue(SliderValue(Player::I().SoundVolume()));
    musicSlider->SetValue(SliderValue(Player::I().MusicVolume()));
}

void SettingsPanel::OnSliderSound_ValueChanged(const ScrollBar& slider) {
    Player::I().SetSoundVolume(Volume(slider));
    // Only the icons are refreshed. Setting the slider from the rounded volume would pull it away
    // from the player's hand, for instance from 0.071 to 0.08 with a maximum of 100.
    UpdateIcons();
}

void SettingsPanel::OnSliderMusic_ValueChanged(const ScrollBar& slider) {
    Player::I().SetMusicVolume(Volume(slider));
    UpdateIcons();
}

void SettingsPanel::OnButtonSound_Clicked() {
    Player::I().SetIsMuteSound(!Player::I().IsMuteSound());
    UpdateIcons();
    // The sliders are read again as well, so that they show whatever volumes the player data
    // reports after the mute flag has changed.
    UpdateScrollbars();
}

void SettingsPanel::OnButtonMusic_Clicked() {
    Player::I().SetIsMuteMusic(!Player::I().IsMuteMusic());
    UpdateIcons();
    UpdateScrollbars();
}

void SettingsPanel::OnToggleFullscreen_Toggle() {
    // Outside a level the reload starts without a question. Inside one it would restart the level,
    // so the player is asked first.
    if (!IsInLevel()) {
        hideElement->SetActive(true);
        return;
    }
    GUIPanelsParams& params = GUIPanelsParams::I();
    params.confirmTitle = LocalizationManager::GetLocalizedString("title_dlg_fullscreen_header");
    params.confirmBody = LocalizationManager::GetLocalizedString("title_txt_fullscreen_confirm");
    params.OnConfirmYes = Bind(this, &SettingsPanel::OnFullscreenYes_Clicked);
    params.OnConfirmNo = Bind(this, &SettingsPanel::OnFullscreenNo_Clicked);
    // Set before the window changes, so that the flag is in place whenever this window is shown
    // again.
    isOnDetour = true;
    zvSingleWindowManager::GetWndManager().ChangeWndTo("ConfirmPanel");
}

void SettingsPanel::OnFullscreenYes_Clicked() {
    // This window is not brought back here: the reload that the object sets off closes the
    // confirmation itself.
    hideElement->SetActive(true);
}

void SettingsPanel::OnFullscreenNo_Clicked() {
    zvSingleWindowManager::GetWndManager().ChangeWndTo(*this);
    fullScreenToggle->SetOn(!fullScreenToggle->IsOn());
    Player::I().Save();
}

void SettingsPanel::OnToggleHighComplexity_Toggle(const Toggle& toggle) {
    Player::I().SetHighComplexity(toggle.IsOn());
}

void SettingsPanel::OnToggleSystemCursor_Changed(const Toggle& toggle) {
    // The choice is stored first, so that it is already in the player data when the cursor is
    // applied.
    Player::I().SetSystemCursor(toggle.IsOn());
    ProjectSettings::I().ApplyCursor();
}

void SettingsPanel::OnButtonCredits_Clicked() {
    isOnDetour = true;
    m_ShowCreditsEvent.Raise();
}

void SettingsPanel::OnButtonOk_Clicked() {
    Player::I().Save();
    if (IsInLevel()) {
        // In a level the settings give way to the pause window rather than closing onto the
        // running game.
        zvSingleWindowManager::GetWndManager().ChangeWndTo("PausePanel");
    } else {
        zvSingleWindowManager::GetWndManager().HideWnd(*this);
    }
}

// Restores the kept values through the same setters that the handlers use, then leaves by way of
// OK. The restoring has to come first, because OK saves whatever the player data holds at that
// moment.
void SettingsPanel::OnButtonDecline_Clicked() {
    Player& player = Player::I();
    player.SetSoundVolume(soundVolumeCachedValue);
    player.SetMusicVolume(musicVolumeCachedValue);
    player.SetHighComplexity(highComplexityCachedValue);
    // The cursor is applied again only if the choice really differs from the one found.
    if (player.SystemCursor() != systemCursorCachedValue) {
        player.SetSystemCursor(systemCursorCachedValue);
        ProjectSettings::I().ApplyCursor();
    }
    // Setting the same mode again would undo the player's resizing of the window.
    if (player.Fullscreen() != fullscreenCachedValue) player.SetFullscreen(fullscreenCachedValue);
    OnButtonOk_Clicked();
}

}  // namespace hearthward
