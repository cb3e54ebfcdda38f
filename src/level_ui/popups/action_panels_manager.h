#pragma once

#include <vector>

#include "engine/core/event.h"
#include "framework/singleton.h"

namespace hearthward {

class BaseMapObject;
class BaseObject;
class NoResourcesPanel;
struct ResourcesAmount;

/// Tells the player, over the tapped object, why its job cannot be done. One warning shows at a time.
class ActionPanelsManager final : public zvLocalSingletonBehaviour<ActionPanelsManager> {
public:
    void ShowPanel_NotEnoughResources(BaseObject& obj, const ResourcesAmount& resNeed);
    void ShowPanel_NoWay(BaseObject& obj);
    void ShowPanel_NoRaptorStation(BaseObject& obj);
    void ShowPanel_NoWell(BaseObject& obj);
    void HideAll();

    /// False for the object whose warning is up.
    bool IsCanShowInfo(const BaseMapObject& obj) const;

    Vec3 PanelOffset() const { return panelOffset; }

    Ref<SceneObject> panelsContainer;
    Ref<SceneObject> noWayPanel;
    Ref<SceneObject> noWellPanel;
    Ref<SceneObject> noRaptorStationPanel;

    /// The countdown that a worked object puts over itself. Its root carries a `WorkPanel`.
    Template workPanel;

    /// Entry n - 1 has n slots.
    std::vector<Ref<NoResourcesPanel>> noResourcesPanels;

    /// In game time.
    float timeToHide = 2;
    Vec3 panelOffset{0, 100, 0};

    Event<> noWayPanelShowed_event;
    Event<const ResourcesAmount&> noResourcesPanelShowed_event;

private:
    void Update() override;
    void ShowPanel(BaseObject& obj, SceneObject* wnd);
    void Place(Vec3 place, const SceneObject& wnd);
    /// What a warning must not cover, in pixels of the screen.
    static std::vector<Rect> KeptClear();
    /// Offsets that put a warning of that area just past one of the things, the smallest first.
    std::vector<Vec3> OffsetsPast(const std::vector<Rect>& things, Vec3 place, const Rect& area) const;

    float currTimeToHide = 0;
    Ref<SceneObject> shownPanel;
    Ref<BaseObject> currObj;
};

}  // namespace hearthward
