/*
 * Opens the window named by wndName through the window manager of the map or of the main menu,
 * with one handler for each.
 */
#include "frontend/windows/show_wnd_button.h"

#include "framework/windows/window_manager.h"
#include "frontend/map/meta_map_manager.h"
#include "frontend/menu/main_menu_manager.h"

namespace hearthward {

void ShowWndButton::HandleOnButtonClick() const {
    MetaMapManager::I().windowManager->ShowWnd(wndName);
}

void ShowWndButton::HandleOnButtonClickInMainMenu() const {
    MainMenuManager::I().windowManager->ShowWnd(wndName);
}

}  // namespace hearthward
