/*
 * Flips the HUD panels between open and closed, through the GUI manager's tweens or through three
 * animators.
 */
#include "tutorials/scene_scripts/zq_animator.h"

#include "engine/animation/animator.h"
#include "level_ui/game_gui_manager.h"

namespace hearthward {

void ZqAnimator::OpenOrClosePanels() {
    IsOpen = !IsOpen;
    // Returns in both cases, so the animators are not touched with tweens on.
    if (useTweens) return IsOpen ? GameGUIManager::I().Show(false) : GameGUIManager::I().Hide(false);

    hidePanel->Play(IsOpen ? "resource_panel_show" : "resource_panel_hide");
    bottomPanel->Play(IsOpen ? "bottom_panel_show" : "bottom_panel_hide");
    buttonAnimation->Play(IsOpen ? "empty" : "pulsation");
}

}  // namespace hearthward
