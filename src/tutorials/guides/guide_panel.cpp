/*
 * Shows the running level's guide, taking 1 off the level because guides count from 0.
 */
#include "tutorials/guides/guide_panel.h"

#include "data/player.h"
#include "framework/windows/single_window_manager.h"

namespace hearthward {

void GuidePanel::Start() {
    view.Show(Player::I().CurrentLevel() - 1);
}

void GuidePanel::OnButtonOk_Clicked() {
    zvSingleWindowManager::GetWndManager().ChangeWndTo("PausePanel");
}

}  // namespace hearthward
