/*
 * Chooses where the button between the maps leads, from the map it stands on and the player's
 * progress, and keeps its lock overlay up to date. The second map counts as open once the level
 * after level_world4 has been reached.
 */
#include "frontend/map/next_meta_map_button.h"

#include "data/build_type.h"
#include "data/player.h"
#include "engine/scene/scene_object.h"
#include "framework/windows/single_window_manager.h"
#include "frontend/loader/loader.h"
#include "frontend/map/meta_map_manager.h"
#include "frontend/screen.h"

namespace hearthward {
namespace {

constexpr int kFirstOfSecondMap = Player::level_world4 + 1;

bool IsSecondMapLocked() {
    return Player::I().MaxAvailableLevel() < kFirstOfSecondMap;
}

}  // namespace

void ZqNextMetaMapButton::Start() {
    MetaMapManager::I().OnMapButtonUpdate.Add(Bind(this, &ZqNextMetaMapButton::HandleOnMapButtonUpdate));
    HandleOnMapButtonUpdate();
}

void ZqNextMetaMapButton::HandleOnMapButtonUpdate() {
    // Only ever hides the button; nothing here shows it again.
    if (!BuildType::IsCollectEdition()) Object().SetActive(false);
    disabledOverlay->SetActive(IsSecondMapLocked());
}

void ZqNextMetaMapButton::HandleOnButtonClick() const {
    Player& player = Player::I();
    if (_currentScene == CurrentScene::SecondaryMetaMap) {
        GoToScene("MetaMap");
    } else if (IsSecondMapLocked()) {
        zvSingleWindowManager::GetWndManager().ShowWnd("LockMessagePanel");
    } else if (player.MaxAvailableLevel() == kFirstOfSecondMap &&
               player.comicsShowed()[kSecondMapComic] == 0) {
        player.comicsShowed()[kSecondMapComic] = 1;
        player.SetCurrentLevel(kFirstOfSecondMap);
        // Stores the seen mark and the new current level before the scene changes.
        player.Save();
        GoToScene("SecondaryComics01");
    } else {
        GoToScene("SecondaryMetaMap");
    }
}

}  // namespace hearthward
