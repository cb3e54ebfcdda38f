/*
 * Writes the current level into a localized header, once at the start and again on each
 * OnMapButtonUpdate, so the label follows a click on another spot without keeping the number
 * itself.
 */
#include "frontend/map/current_level_label.h"

#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "engine/drawing/text.h"
#include "framework/strings.h"
#include "frontend/map/meta_map_manager.h"

namespace hearthward {

void CurrentLevelLabel::Start() {
    MetaMapManager::I().OnMapButtonUpdate.Add(Bind(this, &CurrentLevelLabel::ShowLevel));
    ShowLevel();
}

void CurrentLevelLabel::ShowLevel() {
    Object().Get<Text>()->SetText(
        Format(LocalizationManager::GetLocalizedString("goal_txt_header"), Player::I().CurrentLevel()));
}

}  // namespace hearthward
