/*
 * Closes the extras panel through the window manager of the scene it stands in, the map or the
 * main menu, and can open a gallery in its place.
 */
#include "frontend/extras/extras_panel.h"

#include "framework/windows/window_manager.h"
#include "frontend/map/meta_map_manager.h"
#include "frontend/menu/main_menu_manager.h"

namespace hearthward {

void ExtrasPanel::OnButtonClick_Cancel() {
    MapWindows().HideWnd(*this);
}

void ExtrasPanel::OnButtonClick_Cancel_InMainMenu() {
    MenuWindows().HideWnd(*this);
}

zvWindowManager& ExtrasPanel::MapWindows() {
    return *MetaMapManager::I().windowManager;
}

zvWindowManager& ExtrasPanel::MenuWindows() {
    return *MainMenuManager::I().windowManager;
}

void ExtrasPanel::GoTo(zvWindowManager& windows, std::string_view gallery) {
    // Both calls only queue; by default the gallery opens once this panel has finished hiding.
    windows.HideWnd(*this);
    windows.ShowWnd(gallery);
}

}  // namespace hearthward
