/*
 * Shows how a level ended and leads on from it. As the window begins to show, the star count picks
 * the buttons and the title, the earned trophies are laid out in a row, and the level's data is
 * saved. The stars come on one by one only after the window has finished opening. Both buttons
 * hide it and return to the game before asking for the next level or a restart.
 */
#include "level_ui/windows/finish_panel.h"

#include <fmt/core.h>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "framework/analytics_events.h"
#include "framework/windows/window_manager.h"
#include "level_ui/game_gui_manager.h"
#include "level_ui/trophies/achievement_element.h"
#include "level_ui/trophies/achievement_manager.h"
#include "simulation/level_data_manager.h"

namespace hearthward {
namespace {

constexpr float kStarInterval = 0.2f;

}  // namespace

void FinishPanel::OnStartShow() {
    zvWindowCustomClip::OnStartShow();
    const int starCount = Player::I().currStarsAmount;
    if (buttonEye) buttonEye->SetActive(false);
    // A negative count stands for a lost level, which gets this normal group but no Continue.
    // Counts of 0 to 2 get the normal group with Continue, and 3 the expert one.
    buttonGroupNormal->SetActive(starCount < Player::MAX_STARS);
    buttonGroupExpert->SetActive(starCount >= Player::MAX_STARS);
    buttonContinue->SetActive(starCount >= 0);
    textTitle->SetActive(starCount >= 0);
    textTitleLose->SetActive(starCount < 0);
    ShowTrophies();
    Player::I().SaveLevelData();
}

void FinishPanel::ShowTrophies() {
    const auto& earned = AchievementManager::I().EarnedList();
    const std::size_t shown = std::min(earned.size(), trophies.size());

    // A long row draws its icons smaller rather than run off the board.
    const auto count = static_cast<float>(shown);
    // With the default sizes up to 7 icons keep the full 230, as (1700 - 90) / 7 = 230. Ten get
    // 161 each and a scale of 0.56. The 1 avoids a division by zero when there are none.
    const float spacing = std::min(trophySpacing, (trophiesMaxWidth - trophiesRim) / std::max(count, 1.0f));
    const float scale = trophyScale * spacing / trophySpacing;
    for (std::size_t i = 0; i < trophies.size(); ++i) {
        SceneObject& icon = trophies[i]->Object();
        icon.SetActive(i < shown);
        if (i >= shown) continue;
        trophies[i]->Init(earned[i], true);
        // Centres the row on the parent's origin: three icons spaced at 230 stand at -230, 0 and
        // 230.
        icon.localPosition.x = (static_cast<float>(i) - (count - 1) / 2) * spacing;
        icon.localScale = {scale, scale, 1};
    }
    trophiesShelf->SetActive(shown > 0);
    // At the defaults the board is at least 3 * 230 + 90 = 780 wide, and ten icons make it 10 *
    // 161 + 90 = 1700.
    trophiesBoard->size->x = std::max(3 * trophySpacing, count * spacing) + trophiesRim;
}

void FinishPanel::OnFinishShow() {
    zvWindowCustomClip::OnFinishShow();
    Player& player = Player::I();
    AnalyticsEvents::SendEvent(fmt::format("{}{} - {}", AnalyticsEvents::m_LevelStars, player.CurrentLevel(),
                                           player.currStarsAmount));
    StartRoutine(IE_ShowStars());
}

Routine FinishPanel::IE_ShowStars() {
    for (int i = 0; i < Player::I().currStarsAmount; ++i) {
        co_await Seconds{kStarInterval};
        stars.at(i)->SetActive(true);
    }
}

void FinishPanel::OnButtonContinue_Click() {
    GameGUIManager::I().windowManager->HideWnd(*this);
    GameGUIManager::I().MoveToGame(false);
    LevelDataManager::I().NextLevel();
}

void FinishPanel::OnButtonRestart_Click() {
    AnalyticsEvents::SendEvent(AnalyticsEvents::m_RestartLevel + std::to_string(Player::I().CurrentLevel()));
    GameGUIManager::I().windowManager->HideWnd(*this);
    GameGUIManager::I().MoveToGame(true);
    LevelDataManager::I().RestartLevel();
}

}  // namespace hearthward
