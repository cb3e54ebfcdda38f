#include "level_ui/trophies/achievement_description.h"

#include "data/game_consts.h"
#include "data/localization/localization_manager.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/view.h"
#include "level_ui/trophies/achievement_element.h"

namespace hearthward {
namespace {

/// How far the pop-up's pictures reach to either side of its middle.
float HalfWidth(const SceneObject& panel) {
    float reach = 0;
    for (const Sprite* sprite : panel.GetAllInChildren<Sprite>())
        reach = std::max(reach, sprite->Bounds().max.x);
    return reach * panel.localScale.x;
}

}  // namespace

void AchievementDescription::Show(const AchievementElement& target, float offsetDirection) {
    const GameConsts::TrophyStrings ids = GameConsts::GetTrophyStrings(target.type);
    titleLabel->SetText(LocalizationManager::GetLocalizedString(ids.title));
    bodyLabel->SetText(LocalizationManager::GetLocalizedString(ids.body));

    // The outer trophies stand near the sides of the narrowest screen, so the pop-up is kept off its edge.
    const float room = std::max(0.0f, InterfaceBounds().Size().x / 2 - kMarginFromEdge - HalfWidth(*panel));
    const Vec3 icon = target.Position();
    Object().SetPosition({std::clamp(icon.x, -room, room),
                          icon.y + offsetDirection * ACHIEVEMENT_DESCRIPTION_Y_OFFSET, Position().z});
    panel->SetActive(true);
}

}  // namespace hearthward
