/*
 * Steps through a comic's pages on each click and, after the last, picks the next scene from the
 * player's progress. The page index is the only progress it keeps; the tap switch that the panel
 * methods flip is shared with the rest of the game.
 */
#include "frontend/comics/comics_controller.h"

#include <algorithm>
#include <array>

#include "data/audio/audio_manager.h"
#include "data/audio_clip_id.h"
#include "data/localization/localization_item.h"
#include "data/player.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "engine/input/taps.h"
#include "frontend/loader/loader.h"

namespace hearthward {
namespace {

std::string SceneAfterComic(SceneChange change) {
    // With these levels ahead the player is shown the map first; any other starts at once.
    constexpr std::array kLevelsFromMap{14, 25, 26, 32, 39, 49, 50, 51};
    const int level = Player::I().CurrentLevel();
    if (change == SceneChange::SecondaryMap) return "SecondaryMetaMap";
    // Tested before the last level, so the map wins if both apply. Level 14 leads to the map,
    // while level 15 goes straight into the game unless only one level is available.
    if (Player::I().MaxAvailableLevel() == 1 || std::ranges::count(kLevelsFromMap, level) > 0)
        return "MetaMap";
    return level == Player::MAX_LEVEL ? "SecondaryMetaMap" : "Game_temp";
}

}  // namespace

void ComicsController::Start() {
    AudioManager::I().PlayMusic(AudioClipId::music_comics);
    ShowPage();
}

void ComicsController::OnButtonClick() {
    AudioManager::I().PlaySound(AudioClipId::sound_btn_click);
    ChangeComics();
}

void ComicsController::ChangeComics() {
    // The index moves first: with three pages, the third click makes it 3, which ends the comic.
    if (++m_CurrentComics < comicsQuarnArr.size()) return ShowPage();
    m_OnComicsFinished.Raise();
    ChangeScene();
}

void ComicsController::ChangeScene() const {
    // OpenPanel may have left taps off, and the next scene needs them on.
    GetTaps().enabled = true;
    GoToScene(SceneAfterComic(NextScene));
}

void ComicsController::OpenPanel(Animator& animator) {
    animator.Object().SetActive(true);
    animator.SetBool(kIsOpenedBoolName, true);
    GetTaps().enabled = false;
}

void ComicsController::ClosePanel(Animator& animator) {
    animator.SetBool(kIsOpenedBoolName, false);
    GetTaps().enabled = true;
}

void ComicsController::ShowPage() {
    // There must be at least one page, because Start shows the first without checking.
    const ComicsQuarn& page = comicsQuarnArr[m_CurrentComics];
    comicsImage->SetFrame(GetAssets().LoadPicture(page.comicsImages));
    localizationItem->SetText(page.comicsText);
}

}  // namespace hearthward
