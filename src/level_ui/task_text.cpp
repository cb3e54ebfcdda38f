/*
 * Looks up the localized name of a task's type and puts the amount after it in brackets.
 */
#include "level_ui/task_text.h"

#include <fmt/core.h>

#include "data/game_consts.h"
#include "data/localization/localization_manager.h"

namespace hearthward {

std::string TaskText(int taskType, int amount) {
    return fmt::format("{} ({})", LocalizationManager::GetLocalizedString(GameConsts::TaskToString(taskType)),
                       amount);
}

}  // namespace hearthward
