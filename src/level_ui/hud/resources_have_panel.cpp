/*
 * Copies the wallet's four amounts into their labels whenever the player's event reports a change.
 */
#include "level_ui/hud/resources_have_panel.h"

#include <string>

#include "data/player.h"
#include "engine/drawing/text.h"

namespace hearthward {

void ResourcesHavePanel::Start() {
    Player::I().event_resourcesAmountChanged.Add(
        Bind(this, &ResourcesHavePanel::Handleevent_resourcesAmountChanged));
    // Fills the labels at once, without waiting for the first change.
    Handleevent_resourcesAmountChanged(Player::I().ResourcesHave());
}

void ResourcesHavePanel::Handleevent_resourcesAmountChanged(const ResourcesAmount& wallet) {
    valueFood->SetText(std::to_string(wallet.food));
    valueWood->SetText(std::to_string(wallet.wood));
    valueStone->SetText(std::to_string(wallet.stone));
    valueGem->SetText(std::to_string(wallet.gem));
}

}  // namespace hearthward
