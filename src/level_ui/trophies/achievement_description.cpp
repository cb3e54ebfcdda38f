#include "level_ui/trophies/achievement_description.h"

#include "data/game_consts.h"
#include "data/localization/localization_manager.h"
#include "engine/drawing/text.h"
#include "level_ui/trophies/achievement_element.h"

namespace hearthward {

void AchievementDescription::Show(const AchievementElement& target, float offsetDirection) {
    const GameConsts::TrophyStrings ids = GameConsts::GetTrophieStrings(target.type);
    titleLabel->SetText(LocalizationManager::GetLocalizedString(ids.title));
    bodyLabel->SetText(LocalizationManager::GetLocalizedString(ids.body));

    const Vec3 icon = target.Position();
    Object().SetPosition({icon.x, icon.y + offsetDirection * ACHIEVEMENT_DESCRIPTION_Y_OFFSET, Position().z});
    panel->SetActive(true);
}

}  // namespace hearthward
