#include "level_ui/popups/action_panels_manager.h"

#include <algorithm>
#include <iterator>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "framework/app_timer.h"
#include "level_ui/game_gui_manager.h"
#include "level_ui/popups/no_resources_panel.h"
#include "level_ui/popups/popup_placement.h"
#include "objects/base_map_object.h"
#include "simulation/hints/pathes_highlighter.h"

namespace hearthward {
namespace {

using enum ResourceType;

/// Beside its object, a warning leaves about half an object's width between them.
constexpr float kBesideGap = 120;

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
    Place(obj.Position(), *wnd);
}

/// Over the object as usual, unless the warning would hide what the blocked paths light up, or the HUD: then
/// below the object, or beside it. Where all of them would, as usual.
void ActionPanelsManager::Place(Vec3 place, const SceneObject& wnd) {
    std::vector<Rect> keepClear =
        PathesHighlighter::Inited() ? PathesHighlighter::I().BlinkingBounds() : std::vector<Rect>{};
    if (GameGUIManager::Inited())
        std::ranges::copy(GameGUIManager::I().HudBounds(), std::back_inserter(keepClear));

    // At its full size, whatever its pop-in has reached.
    const Sprite* picture = wnd.Get<Sprite>();
    const Vec2 shift(wnd.localPosition);
    const Rect area = picture ? Rect{picture->Bounds().min + shift, picture->Bounds().max + shift} : Rect{};
    const auto isClear = [&] {
        const Rect onScreen = LocalToScreen(*panelsContainer)(area);
        return std::ranges::none_of(keepClear, [&](const Rect& thing) { return onScreen.Overlaps(thing); });
    };

    const float beside = area.Size().x / 2 + kBesideGap;
    for (const Vec3& offset : {panelOffset, -2.0f * panelOffset, Vec3(beside, 0, 0), Vec3(-beside, 0, 0)}) {
        PlacePopup(*panelsContainer, place, offset);
        if (isClear()) return;
    }
    PlacePopup(*panelsContainer, place, panelOffset);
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
