/*
 * Fills one pop-up layout with a title, the costs and the first reward, then spaces the rows that
 * are in use. Show stores the cost so that UpdatePanel can write the need row again whenever the
 * wallet changes while the panel is enabled.
 */
#include "level_ui/popups/info_panel.h"

#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "engine/drawing/text.h"
#include "engine/scene/scene_object.h"

namespace hearthward {
namespace {

using enum ResourceType;

// The order of the need row from its first slot on; it differs from the order in which warnings
// list what is missing.
constexpr ResourceType kNeedOrder[] = {Res_Wizard, Res_Fireman, Res_Worker,   Res_Food,      Res_Wood,
                                       Res_Stone,  Res_Gem,     Res_Humorist, Res_Trouvaille};

/// The heights of the title and the rows under it, by the number of rows.
constexpr float kLineHeights[][3] = {{6}, {28, -16}, {51, 6, -38}};

}  // namespace

void InfoPanel::Show(const std::string& titleLabel, const std::string& needLabel,
                     const std::string& giveLabel, const ResourcesAmount& need, const ResourcesAmount& give,
                     const std::string& addLabel) {
    textTitle->SetText(LocalizationManager::GetLocalizedString(titleLabel) + addLabel);
    textNeed->SetText(LocalizationManager::GetLocalizedString(needLabel));
    textGive->SetText(LocalizationManager::GetLocalizedString(giveLabel));

    // Finds the first kind with a positive amount. If there is none, given ends at kSlots and the
    // row is hidden.
    int given = 0;
    while (given < ResourcesAmount::kSlots && give[given] <= 0) ++given;
    giveGroup->SetActive(given < ResourcesAmount::kSlots);
    if (giveGroup->IsActive()) giveSlot.Show(static_cast<ResourceType>(given), give[given]);

    // The order matters: UpdatePanel reads cost and decides whether the need row is active, and
    // ArrangeRows counts the active rows.
    cost = need;
    UpdatePanel(Player::I().ResourcesHave());
    ArrangeRows();
    Object().SetActive(true);
}

void InfoPanel::Hide() {
    Object().SetActive(false);
}

void InfoPanel::OnEnable() {
    // Tied to enabling, so a hidden panel does not follow the wallet; Show catches up by calling
    // UpdatePanel itself.
    Player::I().event_resourcesAmountChanged.Add(Bind(this, &InfoPanel::UpdatePanel));
}

void InfoPanel::OnDisable() {
    Player::I().event_resourcesAmountChanged.Remove(Bind(this, &InfoPanel::UpdatePanel));
}

void InfoPanel::UpdatePanel(const ResourcesAmount& wallet) {
    std::size_t used = 0;
    for (const ResourceType kind : kNeedOrder) {
        if (cost[kind] <= 0) continue;
        // The layout must have a slot for each kind with a positive cost, as at() throws when they
        // run out. Slots beyond those used keep their old content.
        const AmountSlot& slot = needSlots.at(used++);
        slot.Show(kind, cost[kind]);
        slot.value->color = wallet[kind] < cost[kind] ? notEnoughColor : enoughColor;
    }
    needGroup->SetActive(used > 0);
}

void InfoPanel::ArrangeRows() {
    // A hidden row leaves no gap: without costs, the give row moves up to second place, at -16
    // instead of -38.
    std::vector<SceneObject*> lines{&textTitle->Object()};
    if (needGroup->IsActive()) lines.push_back(needGroup);
    if (giveGroup->IsActive()) lines.push_back(giveGroup);
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i]->localPosition.y = kLineHeights[lines.size() - 1][i];
}

}  // namespace hearthward
