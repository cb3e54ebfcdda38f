/*
 * Builds one row per extras track when the panel starts, and closes the panel from either a map or
 * the main menu. The two Ok handlers differ only in whose window manager hides the panel; both
 * then stop the music, so a tune does not play on after its list is gone.
 */
#include "frontend/extras/music_panel.h"

#include <string>

#include "data/audio/audio_manager.h"
#include "data/localization/localization_item.h"
#include "engine/scene/scene_object.h"
#include "framework/enumeration.h"
#include "framework/widgets/opacity_adapter.h"
#include "framework/windows/window_manager.h"
#include "frontend/extras/extras_music_button.h"
#include "frontend/map/meta_map_manager.h"
#include "frontend/menu/main_menu_manager.h"

namespace hearthward {

void MusicPanel::Start() {
    float y = 0;
    for (const AudioClipEntity& track : AudioManager::I().extrasMusicAudioClipEntities) {
        SceneObject& row = Instantiate(extrasMusicTemplate, container);
        // Rows run downwards from the container's origin: with a rowHeight of 80 they sit at 0,
        // -80, -160.
        row.localPosition.y = y;
        y -= rowHeight;
        row.Get<ExtrasMusicButton>()->id = track.id;
        row.GetInChildren<LocalizationItem>()->SetStringId(std::string(NameOf(track.id)));
    }
    // Comes after the loop so that the new rows exist when the graphics are collected; an object
    // without the adapter skips it.
    if (auto* opacity = Object().Get<OpacityAdapter>()) opacity->CollectGraphics();
}

void MusicPanel::OnButtonClick_Ok() {
    MetaMapManager::I().windowManager->HideWnd(*this);
    AudioManager::I().StopPlayExtrasMusic();
}

void MusicPanel::OnButtonClick_Ok_InMainMenu() {
    MainMenuManager::I().windowManager->HideWnd(*this);
    AudioManager::I().StopPlayExtrasMusic();
}

}  // namespace hearthward
