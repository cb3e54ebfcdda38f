#pragma once

#include "engine/scene/scene_object.h"
#include "level_ui/popups/action_panels_manager.h"
#include "objects/buildings/house.h"
#include "tutorials/worker_tutorial.h"

// The rules that tutorials of several families share are templates over the family's base.

namespace hearthward {

/// The handlers about a blocked way, which every family's first level has.
template <class Family>
class BlockedWayRules : public Family {
public:
    void OnRemoveObstacle_Clicked(TapItem& item) {
        this->ObjButton_Clicked(item);
        if (this->returnedToHomeCount > 2) return this->Next();
        this->HideCurrent();
        this->AwaitWorker();
    }

    /// Frees input until the player has tapped something that cannot be reached.
    void OnFarmOk_Clicked() {
        NoWayEvent().Add(Bind(this, &BlockedWayRules::NoWayPanelShowedHandler));
        this->Finish();
    }

protected:
    /// The second hint hides the step, but input stays blocked.
    void PickResource(TapItem& item) {
        this->ObjButton_Clicked(item);
        if (++this->resourcesPicked == 2) this->HideCurrent();
        this->AwaitWorker();
    }

private:
    static Event<>& NoWayEvent() { return ActionPanelsManager::I().noWayPanelShowed_event; }

    void NoWayPanelShowedHandler() {
        if (!this->cachedHouse || this->cachedHouse->workersAtHomeCount() != 1) return;
        NoWayEvent().Remove(Bind(this, &BlockedWayRules::NoWayPanelShowedHandler));
        this->Next();
    }
};

/// Piles, stones and pits, one errand at a time. Any of the helpers, arrows and labels may be left unset.
template <class Family>
class FirstStepsRules : public BlockedWayRules<Family> {
public:
    void OnResourceButton_Clicked(TapItem& item) override {
        if (!Hide(_gemHelper)) Hide(_mineHelper);
        this->PickResource(item);
    }

    void OnStoneClick(TapItem& item) {
        this->ObjButton_Clicked(item);
        Hide(_stoneHelper);
        this->AwaitWorker(Bind(this, &FirstStepsRules::AfterStoneAdded));
    }

    void OnStoneClickNew(TapItem& item) { SendOnErrand(item, _stoneNewArrow); }
    void OnPitClick(TapItem& item) { SendOnErrand(item, _mineUpdateHelper); }
    void OnPitClickTen(TapItem& item) { SendOnErrand(item, nullptr); }

    /// For a step with two hints, which ends with the worker's second return.
    void OnStoneClickSecond(TapItem& item) {
        this->ObjButton_Clicked(item);
        if (stonesClick++ > 0) return this->HideCurrent();
        this->AwaitWorker(Bind(this, &FirstStepsRules::AfterStoneReturn));
    }

    void ShowLabel2() {
        Hide(label_01);
        if (label_02) label_02->SetActive(true);
    }

    Ref<SceneObject> _stoneHelper;
    Ref<SceneObject> _gemHelper;
    Ref<SceneObject> _mineHelper;
    Ref<SceneObject> label_01;
    Ref<SceneObject> label_02;
    Ref<SceneObject> _mineUpdateHelper;
    Ref<SceneObject> pitArrow;
    Ref<SceneObject> _stoneNewArrow;

protected:
    /// False when it was not showing.
    static bool Hide(SceneObject* helper) {
        if (!helper || !helper->IsActiveInHierarchy()) return false;
        helper->SetActive(false);
        return true;
    }

    /// The step ends with the worker's next return.
    void SendOnErrand(TapItem& item, SceneObject* helper) {
        Hide(helper);
        this->SendWorker(item, Bind(this, &FirstStepsRules::NextOnReturn));
    }

private:
    void AfterStoneAdded() {
        this->StopAwaitingWorker();
        if (pitArrow) pitArrow->SetActive(true);
    }

    void AfterStoneReturn() {
        if (++returnCount == 2) this->NextOnReturn();
    }

    int stonesClick = 0;
    int returnCount = 0;
};

}  // namespace hearthward
