/*
 * Builds the list of guides when the window starts and opens the first; a click on a row comes
 * back through ShowGuide, which refills the view and moves the selection frame.
 */
#include "tutorials/guides/guide_controller.h"

#include "data/player.h"
#include "engine/scene/scene_object.h"
#include "framework/widgets/opacity_adapter.h"
#include "framework/windows/window_manager.h"
#include "frontend/map/meta_map_manager.h"
#include "frontend/menu/main_menu_manager.h"
#include "tutorials/guides/guide_button.h"

namespace hearthward {

void GuideController::Start() {
    for (int number = 0; number < Player::MAX_LEVEL; ++number) {
        SceneObject& row = Instantiate(_buttonTemplate, _guideParent);
        // RowY gives the middle of a row, going downwards: with a row height of 40, guide 2 lies
        // at -100.
        row.localPosition.y = RowY(number);
        row.Get<GuideButton>()->SetInformation(number);
    }
    // Comes after the loop, so that the new rows exist when the graphics are collected.
    if (auto* opacity = Object().Get<OpacityAdapter>()) opacity->CollectGraphics();
    ShowGuide(0);
}

void GuideController::ShowGuide(int guideNumber) {
    view.Show(guideNumber);
    selection->localPosition.y = RowY(guideNumber);
}

void GuideController::OnButtonClick_Ok() {
    MetaMapManager::I().windowManager->HideWnd(*this);
}

void GuideController::OnButtonClick_Ok_InMainMenu() {
    MainMenuManager::I().windowManager->HideWnd(*this);
}

}  // namespace hearthward
