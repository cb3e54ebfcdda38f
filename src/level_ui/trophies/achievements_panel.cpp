/*
 * Hides the trophy description when the window begins to show and again when OK closes it, so that
 * none stays up without its icon.
 */
#include "level_ui/trophies/achievements_panel.h"

#include "framework/windows/single_window_manager.h"
#include "level_ui/trophies/achievement_description.h"

namespace hearthward {

void AchievementsPanel::OnStartShow() {
    zvWindowCustomClip::OnStartShow();
    AchievementDescription::I().Hide();
}

void AchievementsPanel::OnButtonOk_Clicked() {
    AchievementDescription::I().Hide();
    zvSingleWindowManager::GetWndManager().HideWnd(*this);
}

}  // namespace hearthward
