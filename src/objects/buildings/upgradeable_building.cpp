/*
 * Picks the sign over a building from what GameLogicManager and BoostsManager report. The check
 * for an upgrade is made once, at the start, and only a building that passes it listens for
 * changes in resources and boosts.
 */
#include "objects/buildings/upgradeable_building.h"

#include <fmt/core.h>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene.h"
#include "objects/buildings/base_building.h"
#include "simulation/boosts_manager.h"
#include "simulation/game_logic_manager.h"

namespace hearthward {

void UpgradeableBuilding::Start() {
    curBuilding = Object().Get<BaseBuilding>();
    if (!curBuilding) return;

    const bool isUpgradeable =
        GameLogicManager::I().GetAvailableAction(curBuilding, true) == ActionType::Act_Obj_Upgrade;
    upgradeableIcon->SetEnabled(isUpgradeable);
    if (!isUpgradeable) return;

    Player::I().event_resourcesAmountChanged.Add(Bind(this, &UpgradeableBuilding::UpdateIcon));
    BoostsManager::I().event_boostUsed.Add(Bind(this, &UpgradeableBuilding::UpdateIcon));
    UpdateIcon();
}

void UpgradeableBuilding::UpdateIcon() {
    const bool canPay =
        GameLogicManager::I().CheckIfActionCanBeDone(ActionType::Act_Obj_Upgrade, curBuilding);
    const bool isFree = BoostsManager::I().IsWorking(BoostsManager::BoostType::FreeUpgrade);
    // A free upgrade changes the picture only if the action can also be done: both give
    // building_enough_resources_to_upgrade_bonuce, while a failed check gives
    // building_not_enough_resources_to_upgrade.
    upgradeableIcon->SetSprite(fmt::format("building_{}_resources_to_upgrade{}",
                                           canPay ? "enough" : "not_enough",
                                           canPay && isFree ? "_bonuce" : ""));
}

}  // namespace hearthward
