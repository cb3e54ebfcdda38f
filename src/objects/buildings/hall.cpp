/*
 * Shows a market's offer and keeps its lights switching. `Init` decodes both sides of the trade
 * into amounts, icons and labels. `ShowInfoPanel` then colours the labels by what the wallet holds
 * at that moment and moves the panel to where it fits.
 */
#include "objects/buildings/hall.h"

#include <algorithm>

#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "engine/core/random.h"
#include "engine/drawing/text.h"
#include "framework/schedule.h"
#include "level_ui/popups/game_icon_view.h"
#include "level_ui/popups/popup_placement.h"

namespace hearthward {
namespace {

constexpr float MinTimeToToggleLight = 5;
constexpr float MaxTimeToToggleLight = 15;

constexpr float kPanelAbove = 310;
constexpr float kPanelBelow = -170;
constexpr float kPanelRange = 840;

/// One side of the offer is stored as its kind of resource times a thousand, plus the amount.
ResourceType ReadOffer(int code, ResourcesAmount& offer, GameIconView& icon, Text& label) {
    // A code of 2015 means the kind with the value 2 and an amount of 15, so an amount can be 999
    // at most.
    const auto type = static_cast<ResourceType>(code / 1000);
    offer[type] = code % 1000;
    icon.SetIcon(type);
    label.SetText(std::to_string(offer[type]));
    return type;
}

}  // namespace

void Hall::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    for (SceneObject* light : lights) ToggleLight(light, RandomInt(0, 2) == 0);

    lbl_title->SetText(LocalizationManager::GetLocalizedString("game_hnt_market"));
    type_from = ReadOffer(additionalInfo_1, res_from, *icon_from, *lbl_from);
    type_to = ReadOffer(additionalInfo_2, res_to, *icon_to, *lbl_to);
}

void Hall::ToggleLight(SceneObject* light, bool isEnabled) {
    if (!light) return;
    light->SetActive(isEnabled);
    // The light is held as a `Ref` during the wait and tested again on the next turn, where a null
    // one ends the chain.
    const auto toggle = [this, light = Ref(light), isEnabled] { ToggleLight(light, !isEnabled); };
    Schedule::Action(Bind(this, toggle), RandomFloat(MinTimeToToggleLight, MaxTimeToToggleLight), true);
}

void Hall::ShowInfoPanel() {
    const ResourcesAmount& wallet = Player::I().ResourcesHave();
    // The colour is chosen only when the panel opens. Holding exactly the price is enough.
    lbl_from->color = wallet[type_from] < res_from[type_from] ? notEnoughColor : enoughColor;
    lbl_to->color = wallet[type_to] < res_to[type_to] ? notEnoughColor : enoughColor;

    const Vec3 here = Position();
    // The panel's place is relative to the hall, so this is the shift that keeps it in range: a
    // hall at x 900 moves it by -60, one at 500 by 0.
    tradePanel->localPosition.x = std::clamp(here.x, -kPanelRange, kPanelRange) - here.x;
    tradePanel->localPosition.y = IsAboveUpperLimit(here.y + kPanelAbove) ? kPanelBelow : kPanelAbove;
    tradePanel->SetActive(true);
}

void Hall::HideInfoPanel() {
    tradePanel->SetActive(false);
    BaseBuilding::HideInfoPanel();
}

}  // namespace hearthward
