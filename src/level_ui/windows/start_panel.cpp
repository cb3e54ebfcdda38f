/*
 * Fills the opening window from the current level each time it is enabled: header, story, picture
 * and task rows. OK hides it, raises event_missionShown and only then shows StartMessage. That
 * window raises event_missionHidden in its turn when the player confirms it.
 */
#include "level_ui/windows/start_panel.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>

#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "data/task_type.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "framework/strings.h"
#include "framework/windows/window_manager.h"
#include "level_ui/game_gui_manager.h"
#include "level_ui/task_text.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

/// The end of the journey has a picture of its own; every other level shows its land's.
constexpr int kLevelWithItsOwnPicture = 60;

int WorldOf(int level) {
    constexpr std::array kLastLevels{Player::level_world1, Player::level_world2, Player::level_world3,
                                     Player::level_world4};
    // Counts the lands whose last level lies before this one: level_world1 itself gives 1, the
    // level after it 2, and levels past level_world4 give 5.
    return 1 +
           static_cast<int>(std::ranges::count_if(kLastLevels, [level](int last) { return last < level; }));
}

}  // namespace

void StartPanel::OnEnable() {
    const int level = Player::I().CurrentLevel();
    textTitleUI->SetText(Format(LocalizationManager::GetLocalizedString("goal_txt_header"), level));
    startLevelTextUI->SetText(
        LocalizationManager::GetLocalizedString(fmt::format("start_txt_level{:02}", level)));
    // Numbers are padded to two digits, so level 60 takes sp_level60, while a level of the second
    // land takes sp_world02.
    startPictureSprite->SetSprite(level == kLevelWithItsOwnPicture
                                      ? fmt::format("sp_level{:02}", level)
                                      : fmt::format("sp_world{:02}", WorldOf(level)));

    const TaskManager& tasks = TaskManager::I();
    for (std::size_t slot = 0; slot < tasksTexts.size(); ++slot) {
        // The checked access throws if the window has more texts than there are task slots.
        const bool hasTask = tasks.taskType.at(slot) != ToNumber(TaskType::NONE);
        // The whole row is switched off, not just its text, and NONE is never passed to TaskText.
        tasksTexts[slot]->Object().Parent()->SetActive(hasTask);
        if (hasTask) tasksTexts[slot]->SetText(TaskText(tasks.taskType[slot], tasks.taskAmount[slot]));
    }
}

void StartPanel::OnButtonOk_Click() {
    GameGUIManager& gui = GameGUIManager::I();
    gui.windowManager->HideWnd(*this);
    gui.event_missionShown.Raise();
    gui.windowManager->ShowWnd("StartMessage", true, false, false);
    gui.UIBlockerSetActive(false);
}

}  // namespace hearthward
