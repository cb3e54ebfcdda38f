/*
 * Writes the localized greeting with the selected profile's id straight after it, once on waking
 * and again each time the player data reports a changed selection.
 */
#include "frontend/menu/welcome_label.h"

#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "engine/drawing/text.h"

namespace hearthward {

void WelcomeLabel::Awake() {
    Player::I().event_selectedIdChanged.Add(Bind(this, &WelcomeLabel::UpdateLabel));
    UpdateLabel(Player::I().SelectedId());
}

void WelcomeLabel::UpdateLabel(const std::string& id) {
    if (label) label->SetText(LocalizationManager::GetLocalizedString("title_txt_hello") + id);
}

}  // namespace hearthward
