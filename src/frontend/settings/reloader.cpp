/*
 * Restarts whichever scene is active, then stores the screen mode that the toggle shows and saves
 * it. A level is restarted through its own managers, while the menu and the maps reload their
 * scene.
 */
#include "frontend/settings/reloader.h"

#include <string>

#include "data/player.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/widgets/button.h"
#include "framework/analytics_events.h"
#include "framework/windows/single_window_manager.h"
#include "frontend/map/meta_map_manager.h"
#include "frontend/menu/main_menu_manager.h"
#include "level_ui/game_gui_manager.h"
#include "simulation/level_data_manager.h"

namespace hearthward {

void ZqReloader::Reload() {
    Player& player = Player::I();
    const std::string& scene = GetScenes().ActiveScene();
    if (scene == "Game_temp") {
        // In a level the mode change was confirmed in this window, and the Yes handler leaves it
        // open.
        zvSingleWindowManager::GetWndManager().HideWnd("ConfirmPanel");
        AnalyticsEvents::SendEvent(AnalyticsEvents::m_RestartLevel + std::to_string(player.CurrentLevel()));
        LevelDataManager::I().RestartLevel();
        GameGUIManager::I().MoveToGame(true);
    } else if (scene == "MainMenu") {
        MainMenuManager::I().ReloadThisScene();
    } else {
        // Any scene other than the level and the main menu is taken for a map.
        MetaMapManager::I().ReloadThisScene();
    }
    // The settings panel's toggle handler does not store the mode, so the choice reaches the
    // player data here.
    player.SetFullscreen(fullScreenToggle->IsOn());
    player.Save();
}

}  // namespace hearthward
