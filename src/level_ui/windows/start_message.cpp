/*
 * Ends the look over the map: it raises event_missionHidden, closes the window, brings up the game
 * panel and raises ClickToStartGame.
 */
#include "level_ui/windows/start_message.h"

#include "framework/app_timer.h"
#include "framework/windows/window_manager.h"
#include "level_ui/game_gui_manager.h"

namespace hearthward {

void StartMessage::OnButtonOk_Click() {
    GameGUIManager& gui = GameGUIManager::I();
    gui.event_missionHidden.Raise();
    if (gui.windowManager->isContainersEmpty()) {
        // Somebody has switched this window on behind the manager's back.
        Object().SetActive(false);
        // HideWnd is not called on this path, so time is set running here rather than left to
        // OnStartHide.
        AppTimer::I().SetGameTimeScale(1);
    } else {
        gui.windowManager->HideWnd(*this);
    }
    gui.ShowGamePanel();
    ClickToStartGame();
}

void StartMessage::OnStartHide() {
    zvWindowCustomClip::OnStartHide();
    AppTimer::I().SetGameTimeScale(1);
}

}  // namespace hearthward
