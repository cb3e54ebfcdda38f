/*
 * Takes a name for a new profile, checks it and either adds the profile or explains the refusal. A
 * refusal goes through the shared GUIPanelsParams to the message window, whose OK leads back here.
 * Where the panel leads after success depends on whether any profile existed when it was shown.
 */
#include "frontend/profiles/new_player_panel.h"

#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "engine/widgets/text_input.h"
#include "framework/strings.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/single_window_manager.h"
#include "level_ui/gui_panels_params.h"

namespace hearthward {

void NewPlayerPanel::OnStartShow() {
    using enum eButtonState;
    nameInput->SetText("");
    // Recorded before anything is added, because once AddPlayer has run the question can no longer
    // be asked.
    isFirstLaunch = !Player::I().HaveProfiles();
    cancelButton->SetButtonState(isFirstLaunch ? kDisabled : kNormal);
    zvWindowCustomClip::OnStartShow();
}

void NewPlayerPanel::OnButtonOk_Clicked() {
    // Trimming comes before both checks, so a name of blanks alone counts as empty and " Ann "
    // clashes with an existing "Ann".
    const std::string name(Trim(nameInput->GetText()));
    if (name.empty()) return Refuse("profiles_dlg_name_empty");
    if (Player::I().currentIDS().Contains(name)) return Refuse("profiles_dlg_exist");

    Player::I().AddPlayer(name);
    // The first profile closes the window, while later ones return to the list. The exchange also
    // clears the flag.
    if (std::exchange(isFirstLaunch, false)) {
        zvSingleWindowManager::GetWndManager().HideWnd(*this);
    } else {
        zvSingleWindowManager::GetWndManager().ChangeWndTo("PlayersPanel");
    }
}

void NewPlayerPanel::OnButtonCancel_Clicked() {
    zvSingleWindowManager::GetWndManager().ChangeWndTo("PlayersPanel");
}

void NewPlayerPanel::OnMessageOk_Clicked() {
    zvSingleWindowManager::GetWndManager().ChangeWndTo(*this);
}

void NewPlayerPanel::Refuse(const std::string& reasonId) {
    GUIPanelsParams& params = GUIPanelsParams::I();
    params.messageTitle = LocalizationManager::GetLocalizedString("profiles_txt_header_error");
    params.messageBody = LocalizationManager::GetLocalizedString(reasonId);
    params.OnMessageOk = Bind(this, &NewPlayerPanel::OnMessageOk_Clicked);
    zvSingleWindowManager::GetWndManager().ChangeWndTo("MessagePanel");
}

}  // namespace hearthward
