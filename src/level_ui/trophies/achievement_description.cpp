#include "level_ui/trophies/achievement_description.h"

#include "data/game_consts.h"
#include "data/localization_manager.h"
#include "engine/drawing/text.h"
#include "level_ui/trophies/achievement_element.h"

namespace hearthward {

void AchievementDescription::Show(const AchievementElement& target, float offsetDirection) {
    const GameConsts::TrophyStrings ids = GameConsts::GetTrophieStrings(target.type);
    titleLabel->SetText(Localize(ids.title));
    bodyLabel->SetText(Localize(ids.body));

    const Vec3 icon = target.Position();
    Object().SetPosition({icon.x, icon.y + offsetDirection * ACHIEVEMENT_DESCRIPTION_Y_OFFSET, Position().z});
    panel->SetActive(true);
}

}  // namespace hearthward
