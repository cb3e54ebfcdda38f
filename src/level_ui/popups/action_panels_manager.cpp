/*
 * Shows one timed warning over a map object and finds a spot where it covers nothing important.
 * The public Show methods pick a panel and end in ShowPanel, which hides the old warning, restarts
 * the countdown and calls Place. Place moves the shared container from one candidate spot to the
 * next and tests where it really landed. Update counts game time down and hides the warning
 * through HideAll, which also forgets the object.
 */
#include "level_ui/popups/action_panels_manager.h"

#include <algorithm>
#include <iterator>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/scene/scene.h"
#include "framework/app_timer.h"
#include "level_ui/game_gui_manager.h"
#include "level_ui/popups/clear_of_warnings.h"
#include "level_ui/popups/no_resources_panel.h"
#include "level_ui/popups/popup_placement.h"
#include "objects/base_map_object.h"
#include "simulation/hints/paths_highlighter.h"

namespace hearthward {
namespace {

using enum ResourceType;

/// Beside its object, a warning leaves about half an object's width between them.
constexpr float kBesideGap = 120;
/// Past a thing in its way, a warning leaves a little room.
constexpr float kPastGap = 16;

// The order in which missing kinds fill the slots from the first one on.
constexpr ResourceType kWarningOrder[] = {Res_Humorist, Res_Wizard, Res_Fireman, Res_Worker,    Res_Food,
                                          Res_Wood,     Res_Stone,  Res_Gem,     Res_Trouvaille};

}  // namespace

void ActionPanelsManager::ShowPanel_NotEnoughResources(BaseObject& obj, const ResourcesAmount& resNeed) {
    const ResourcesAmount& wallet = Player::I().ResourcesHave();
    std::vector<ResourceType> missing;
    for (const ResourceType kind : kWarningOrder) {
        if (wallet[kind] < resNeed[kind]) missing.push_back(kind);
    }
    // Nothing is missing, or no layout has enough slots. A warning left from an earlier tap is
    // taken down in both cases.
    if (missing.empty() || missing.size() > noResourcesPanels.size()) {
        HideAll();
        return;
    }

    const NoResourcesPanel& panel = *noResourcesPanels[missing.size() - 1];
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // The slot shows the shortfall, not the price: a need of 10 with 7 in the wallet shows 3.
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

// The old warning goes even if wnd is null, so a panel that is not set leaves the screen without a
// warning.
void ActionPanelsManager::ShowPanel(BaseObject& obj, SceneObject* wnd) {
    HideAll();
    if (!wnd) return;
    currObj = obj;
    shownPanel = wnd;
    currTimeToHide = timeToHide;
    wnd->SetActive(true);
    // Placed after it is activated, because PlacePopup measures the pictures that are live.
    Place(obj.Position(), *wnd);
}

/// Over the object as usual, unless the warning would hide what the blocked paths light up, the HUD or Orla's
/// speech: then below the object, or beside it, or else just past whatever is in the way, as near as can be.
/// Where nothing would do, as usual.
void ActionPanelsManager::Place(Vec3 place, const SceneObject& wnd) {
    const std::vector<Rect> keepClear = KeptClear();

    // At its full size, whatever its pop-in has reached.
    const Sprite* picture = wnd.Get<Sprite>();
    const Vec2 shift(wnd.localPosition);
    const Rect area = picture ? Rect{picture->Bounds().min + shift, picture->Bounds().max + shift} : Rect{};
    const Rect screen = Viewport();
    const auto isClear = [&] {
        // Reads the container's present transform, so it judges the last PlacePopup call,
        // including any flip or sideways clamp made there.
        const Rect onScreen = LocalToScreen(*panelsContainer)(area);
        return screen.Contains(onScreen.min) && screen.Contains(onScreen.max) &&
               std::ranges::none_of(keepClear, [&](const Rect& thing) { return onScreen.Overlaps(thing); });
    };

    // A warning 300 wide is shifted by 150 + 120 = 270 to either side.
    const float beside = area.Size().x / 2 + kBesideGap;
    // With the default offset of 100 the tries are 100 above, 200 below, then right and left. The
    // first clear one wins, so the order is the preference.
    for (const Vec3& offset : {panelOffset, -2.0f * panelOffset, Vec3(beside, 0, 0), Vec3(-beside, 0, 0)}) {
        PlacePopup(*panelsContainer, place, offset);
        if (isClear()) return;
    }
    // An offset gets past one thing but may land on another or leave the screen, so it is tested
    // like the rest.
    for (const Vec3& offset : OffsetsPast(keepClear, place, area)) {
        PlacePopup(*panelsContainer, place, offset);
        if (isClear()) return;
    }
    // The failed tries have left the container at the last spot, so the usual one has to be set
    // again.
    PlacePopup(*panelsContainer, place, panelOffset);
}

std::vector<Rect> ActionPanelsManager::KeptClear() {
    // Either manager may be absent from the scene, and then it adds nothing to the list.
    std::vector<Rect> all =
        PathsHighlighter::Inited() ? PathsHighlighter::I().BlinkingBounds() : std::vector<Rect>{};
    if (GameGUIManager::Inited()) std::ranges::copy(GameGUIManager::I().HudBounds(), std::back_inserter(all));
    for (const ClearOfWarnings* marked : FindAll<ClearOfWarnings>()) {
        for (const Sprite* part : marked->Object().GetAllInChildren<Sprite>()) {
            // Sprites that are not live are skipped, so a hidden speech does not push warnings
            // away.
            if (part->IsLive()) all.push_back(LocalToScreen(part->Object())(part->Bounds()));
        }
    }
    return all;
}

std::vector<Vec3> ActionPanelsManager::OffsetsPast(const std::vector<Rect>& things, Vec3 place,
                                                   const Rect& area) const {
    // The warning and the things in the units of the map's pop-ups, about the container's origin.
    const Transform fromScreen = LayerToScreen(Layer::Popups).Inverse();
    const Rect warning = fromScreen(LocalToScreen(*panelsContainer)(area));
    const Vec2 origin(panelsContainer->Position());
    // Subtracting the origin makes the rectangle independent of the spot where the last try left
    // the container.
    const Rect around{warning.min - origin, warning.max - origin};

    std::vector<Vec3> offsets;
    for (const Rect& onScreen : things) {
        const Rect thing = fromScreen(onScreen);
        // Above, below, right and left of the thing, in that order. For a thing whose top is at
        // 300, a warning reaching 40 below its origin and an object at 200, the first offset is
        // 300 + 16 + 40 - 200 = 156. The warning's lower edge is then at 316, which is 16 past the
        // thing.
        offsets.emplace_back(0, thing.max.y + kPastGap - around.min.y - place.y, 0);
        offsets.emplace_back(0, thing.min.y - kPastGap - around.max.y - place.y, 0);
        offsets.emplace_back(thing.max.x + kPastGap - around.min.x - place.x, 0, 0);
        offsets.emplace_back(thing.min.x - kPastGap - around.max.x - place.x, 0, 0);
    }
    // Place takes the first offset that is clear, so this sort is what makes it the nearest.
    std::ranges::sort(offsets, {}, [](const Vec3& offset) { return glm::length(offset); });
    return offsets;
}

void ActionPanelsManager::HideAll() {
    // With no warning up this changes nothing, so callers need not check first.
    if (shownPanel) shownPanel->SetActive(false);
    shownPanel = nullptr;
    currObj = nullptr;
}

bool ActionPanelsManager::IsCanShowInfo(const BaseMapObject& obj) const {
    // Compares identity, not kind. Once HideAll has cleared currObj, the answer is true for any
    // object.
    return currObj.Get() != &obj;
}

void ActionPanelsManager::Update() {
    if (!shownPanel) return;
    currTimeToHide -= AppTimer::I().gameDTime();
    if (currTimeToHide <= 0) HideAll();
}

}  // namespace hearthward
