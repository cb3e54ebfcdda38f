/*
 * Shows one gallery picture at a time and lets two arrow buttons move the index. Each click ends
 * in ChangeCurrentIndex, which brings the picture and both buttons into line with the index.
 */
#include "frontend/extras/art_panel.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_object.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/window_manager.h"
#include "frontend/map/meta_map_manager.h"
#include "frontend/menu/main_menu_manager.h"

namespace hearthward {

void ArtPanel::Start() {
    LeftButton->Object().Get<TapItem>()->event_click.Add(Bind(this, &ArtPanel::OnLeftButtonClick));
    RightButton->Object().Get<TapItem>()->event_click.Add(Bind(this, &ArtPanel::OnRightButtonClick));
    ChangeCurrentIndex();
}

void ArtPanel::ChangeCurrentIndex() {
    using enum eButtonState;
    LogDebug("Gallery picture {}", _currentIndex);
    currentImage->SetFrame(GetAssets().LoadPicture(images[_currentIndex]));
    LeftButton->SetButtonState(_currentIndex > 0 ? kNormal : kDisabled);
    // With three pictures the button is disabled at index 2, since 2 + 1 is not below 3.
    RightButton->SetButtonState(_currentIndex + 1 < images.size() ? kNormal : kDisabled);
}

void ArtPanel::OnLeftButtonClick() {
    // The index is unsigned, so stepping below 0 would wrap to a huge value.
    if (_currentIndex > 0) --_currentIndex;
    ChangeCurrentIndex();
}

void ArtPanel::OnRightButtonClick() {
    if (_currentIndex + 1 < images.size()) ++_currentIndex;
    ChangeCurrentIndex();
}

void ArtPanel::OnButtonClick_Ok() {
    // Each scene has its own window manager, and HideWnd does nothing to a window that the manager
    // has not opened or queued.
    MetaMapManager::I().windowManager->HideWnd(*this);
}

void ArtPanel::OnButtonClick_Ok_InMainMenu() {
    MainMenuManager::I().windowManager->HideWnd(*this);
}

}  // namespace hearthward
