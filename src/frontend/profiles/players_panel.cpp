/*
 * Shows the profiles in a fixed row of slots and lets the player select, create or delete one. The
 * names are read from Player at each refresh, so a handler that changes the profiles has to call
 * UpdateList, and UpdateButtons too if their number changes. Deletion passes through the
 * confirmation window, which calls back into this panel.
 */
#include "frontend/profiles/players_panel.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "engine/drawing/text.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_object.h"
#include "framework/strings.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/single_window_manager.h"
#include "level_ui/gui_panels_params.h"

namespace hearthward {

void PlayersPanel::OnStartShow() {
    zvWindowCustomClip::OnStartShow();
    UpdateList();
    UpdateButtons();
}

void PlayersPanel::UpdateList() {
    const std::vector<std::string> names = Player::I().Ids();
    // The loop runs over the slots, not the names, so that slots left over from a longer list are
    // hidden. With 2 names and 5 slots, slots 0 and 1 are filled and 2 to 4 go dark; names beyond
    // the last slot are not shown.
    for (std::size_t slot = 0; slot < playersElements.size(); ++slot) {
        const bool isTaken = slot < names.size();
        playersElements[slot]->Object().SetActive(isTaken);
        if (isTaken) playersElements[slot]->SetText(names[slot]);
        // The isTaken test must come first, as it keeps names[slot] within range.
        elementsBorders[slot]->SetActive(isTaken && names[slot] == Player::I().SelectedId());
    }
}

void PlayersPanel::UpdateButtons() {
    using enum eButtonState;
    const auto profiles = std::ssize(Player::I().Ids());
    buttonNew->SetButtonState(profiles < Player::MAX_IDS ? kNormal : kDisabled);
    buttonDelete->SetButtonState(profiles > 1 ? kNormal : kDisabled);
}

void PlayersPanel::OnPlayerElement_Clicked(TapItem& item) {
    // The displayed text doubles as the profile's id, so UpdateList must show names unaltered.
    const std::string name = item.Object().Get<Text>()->GetText();
    if (name == Player::I().SelectedId()) return;
    Player::I().SelectPlayer(name);
    UpdateList();
}

void PlayersPanel::OnButtonOk_Clicked() {
    Player::I().Save();
    zvSingleWindowManager::GetWndManager().HideWnd(*this);
}

void PlayersPanel::OnButtonCreate_Clicked() {
    zvSingleWindowManager::GetWndManager().ChangeWndTo("NewPlayerPanel");
}

void PlayersPanel::OnButtonDelete_Clicked() {
    // At least one profile has to remain, the same limit by which UpdateButtons disables the
    // button.
    if (Player::I().Ids().size() <= 1) return;
    GUIPanelsParams& params = GUIPanelsParams::I();
    params.confirmTitle = LocalizationManager::GetLocalizedString("profiles_txt_header_delete_player");
    params.confirmBody = Format(LocalizationManager::GetLocalizedString("profiles_dlg_delete_confirm"),
                                Player::I().SelectedId());
    params.OnConfirmYes = Bind(this, &PlayersPanel::OnDeleteConfirm_Yes);
    params.OnConfirmNo = Bind(this, &PlayersPanel::OnDeleteConfirm_No);
    zvSingleWindowManager::GetWndManager().ChangeWndTo("ConfirmPanel");
}

void PlayersPanel::OnDeleteConfirm_Yes() {
    // The confirmation window does not close itself when it has a callback, so both answers must
    // bring this panel back.
    zvSingleWindowManager::GetWndManager().ChangeWndTo(*this);
    Player::I().DeletePlayer();
    UpdateList();
    UpdateButtons();
}

void PlayersPanel::OnDeleteConfirm_No() {
    zvSingleWindowManager::GetWndManager().ChangeWndTo(*this);
}

}  // namespace hearthward
