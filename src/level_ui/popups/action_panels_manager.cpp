#include "level_ui/popups/action_panels_manager.h"

#include "data/player.h"
#include "framework/app_timer.h"
#include "level_ui/popups/no_resources_panel.h"
#include "level_ui/popups/popup_placement.h"
#include "objects/base_map_object.h"

namespace hearthward {
namespace {

using enum ResourceType;

constexpr ResourceType kWarningOrder[] = {Res_Humorist, Res_Wizard, Res_Fireman, Res_Worker,    Res_Food,
                                          Res_Wood,     Res_Stone,  Res_Gem,     Res_Trouvaille};

}  // namespace

void ActionPanelsManager::ShowPanel_NotEnoughResources(BaseObject& obj, const ResourcesAmount& resNeed) {
    const ResourcesAmount& wallet = Player::I().ResourcesHave();
    std::vector<ResourceType> missing;
    for (const ResourceType kind : kWarningOrder) {
        if (wallet[kind] < resNeed[kind]) missing.push_back(kind);
    }
    if (missing.empty() || missing.size() > noResourcesPanels.size()) {
        HideAll();
        return;
    }

    const NoResourcesPanel& panel = *noResourcesPanels[missing.size() - 1];
    for (std::size_t i = 0; i < missing.size(); ++i) {
        panel.slots[i].Show(missing[i], resNeed[missing[i]] - wallet[missing[i]]);
    }
    noResourcesPanelShowed_event.Raise(resNeed);
    ShowPanel(obj, &panel.Object());
}

void ActionPanelsManager::ShowPanel_NoWay(BaseObject& obj) {
    ShowPanel(obj, noWayPanel);
    noWayPanelShowed_event.Raise();
}

void ActionPanelsManager::ShowPanel_NoRaptorStation(BaseObject& obj) {
    ShowPanel(obj, noRaptorStationPanel);
}

void ActionPanelsManager::ShowPanel_NoWell(BaseObject& obj) {
    ShowPanel(obj, noWellPanel);
}

void ActionPanelsManager::ShowPanel(BaseObject& obj, SceneObject* wnd) {
    HideAll();
    if (!wnd) return;
    currObj = obj;
    shownPanel = wnd;
    currTimeToHide = timeToHide;
    wnd->SetActive(true);
    PlacePopup(*panelsContainer, obj.Position(), panelOffset);
}

void ActionPanelsManager::HideAll() {
    if (shownPanel) shownPanel->SetActive(false);
    shownPanel = nullptr;
    currObj = nullptr;
}

bool ActionPanelsManager::IsCanShowInfo(const BaseMapObject& obj) const {
    return currObj.Get() != &obj;
}

void ActionPanelsManager::Update() {
    if (!shownPanel) return;
    currTimeToHide -= AppTimer::I().gameDTime();
    if (currTimeToHide <= 0) HideAll();
}

}  // namespace hearthward
