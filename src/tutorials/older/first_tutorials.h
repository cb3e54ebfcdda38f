#pragma once

#include "tutorials/rules/first_steps_rules.h"
#include "tutorials/rules/speed_boost_rules.h"
#include "tutorials/worker_tutorial.h"

// The oldest family. The manager creates none of these: one runs where a scene carries it.

namespace hearthward {

class BuildingArea;
class Gremlin;
class Hall;
class ProductionBuilding;

/// Piles, a farm and a blocked way.
class TutorialImplementation01 final : public BlockedWayRules<WorkerTutorial> {
public:
    void OnResourceButton_Clicked(TapItem& item) override { PickResource(item); }
    void OnRepairFarm_Clicked(TapItem& item) { OnTutorialButton_Clicked(item); }

private:
    void Start() override { StartHouseSearch(HouseChoice::FirstOfAnyKind); }
};

/// Building a sawmill, and upgrading the house with its wood.
class TutorialImplementation02 final : public WorkerTutorial {
public:
    TutorialImplementation02() { skippedReturns = {4, 6}; }

    void HandleButtonAndHide(TapItem& item);
    void OnResourceChain_Clicked(TapItem& item);
    void OnResourceButton_Clicked(TapItem& item) override;
    void OnBuildingArea_Clicked(TapItem& item);
    void HandleRes2Clicked(TapItem& item);
    void WaitForEndProduction() { StartRoutine(AwaitProduct()); }

private:
    void Start() override { StartHouseSearch(HouseChoice::FirstOfAnyKind); }
    void AfterCountedReturn() override;

    void HandleBuildingAreaWorkFinished();
    void ShowNextWhenFarmCollectedAndWoodProduced();
    void HandleHouseWasUpgradedEvent();
    Routine AwaitProduct();
    Routine AwaitWood();
    Routine AwaitCrew();

    int resourcedPicked2 = 0;
    Ref<BuildingArea> cachedBuildingArea;
    Ref<ProductionBuilding> cachedProductionBuilding;
    bool m_IsNeedToWaitForProduct = false;
};

/// Queueing, with the game held still once a worker has set out.
class TutorialImplementation03 final : public TutorialImplementation {
public:
    void OnActionQueueButton_Clicked(TapItem& item);
    void OnActionDequeueButton_Clicked(TapItem& item);

private:
    Routine PauseOnceAWorkerIsOut();

    bool m_IsNeedToRunWaiter = true;
};

class TutorialImplementation07 final : public SpeedBoostRules<TutorialImplementation> {};

/// Three orders in a row, and one taken back.
class TutorialImplementation09 final : public TutorialImplementation {
public:
    void OnActionQueueButton_Clicked(TapItem& item);
    void OnActionDequeueButton_Clicked(TapItem& item) { OnTutorialButton_Clicked(item); }

private:
    int resourcesPicked = 0;
};

/// The market's two taps.
class TutorialImplementation10 final : public TutorialImplementation {
public:
    void OnHallBtn_clicked(TapItem& item);

private:
    void OnDisable() override;
    void WorkFinished_handler();
    void StopAwaitingTrade();

    Ref<Hall> cachedHall;
    int counter = 0;
};

/// A tip whose arrow rides on the first gremlin.
class TutorialImplementation12 final : public TutorialImplementation {
public:
    void Launch() override;
    void OnTip_clicked(TapItem& item);

    Ref<SceneObject> arrow;
    Ref<SceneObject> tip;

private:
    void OnEnable() override;
    void OnDisable() override;
    void GremlinWasCreated_handler(Gremlin& gremlin);
};

}  // namespace hearthward
