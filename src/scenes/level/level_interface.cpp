/*
 * Assembles the level's interface under `root`, starting with the GameGUIManager, because the HUD
 * binds its buttons to it and stores the strips' animators in it, and then filling in its blocker,
 * windows and fade.
 */
#include "scenes/level/level_interface.h"

#include "framework/windows/window_manager.h"
#include "level_ui/effects/effect_manager.h"
#include "level_ui/game_gui_manager.h"
#include "level_ui/scene_fade.h"
#include "scenes/level/effect_templates.h"
#include "scenes/level/hud.h"
#include "scenes/level/level_windows.h"
#include "scenes/level/popups.h"
#include "scenes/ui/kit.h"

namespace hearthward {
namespace {

/// Behind the HUD, whose buttons go on working.
constexpr float kBlockerDepth = 1100;

}  // namespace

void AddLevelInterface(SceneObject& root) {
    SceneObject& interface = root.AddChild("Interface");
    GameGUIManager& gui = interface.Add<GameGUIManager>();

    gui.uiBlocker = AddBlocker(interface, "UIBlocker", kBlockerDepth);
    gui.uiBlocker->SetActive(false);
    gui.canvasInput = interface.AddChild("Canvas");
    AddHud(*gui.canvasInput, gui);
    gui.windowManager = AddLevelWindows(*gui.canvasInput);
    // The banner hangs on `interface` itself, outside the canvas that holds the HUD and the
    // windows.
    AddTrophyBanner(interface);
    gui.shadowScene = interface.AddChild("SceneFade").Add<SceneFade>();

    AddPopups(root);
    SetEffectTemplates(root.AddChild("EffectManager").Add<EffectManager>());
}

}  // namespace hearthward
