/*
 * Closes the rating window on either answer, but records only the visit to the store.
 */
#include "frontend/map/rate_us_panel.h"

#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "framework/windows/single_window_manager.h"
#include "frontend/outside.h"

namespace hearthward {

void RateUsPanel::OnButtonNow_Clicker() {
    GetPreferences().Set(kPreference, 1);
    // Saved before the web address opens, so the answer is already stored when the player leaves
    // the game.
    GetPreferences().Save();
    OpenWebAddress(_urlAndroid);
    zvSingleWindowManager::GetWndManager().HideWnd(*this);
}

void RateUsPanel::OnButtonLater_Clicker() {
    zvSingleWindowManager::GetWndManager().HideWnd(*this);
}

}  // namespace hearthward
