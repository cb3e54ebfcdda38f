/*
 * Runs the steps of several tutorials as chains of clicks, events and waiting routines. A click
 * handler presses the hinted button and often hides the current hint; Next then comes from a
 * finished building, a returned worker, a new product, or a routine that looks once a frame. Event
 * handlers are mostly taken off before the step they pass, so that one event does not pass two
 * steps. Objects that a hint points at are found by casting a ray through the hint's middle.
 */
#include "tutorials/older/first_tutorials.h"

#include <algorithm>

#include "data/player.h"
#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "engine/input/taps.h"
#include "engine/scene/scene.h"
#include "framework/app_timer.h"
#include "level_ui/game_gui_manager.h"
#include "level_ui/hud/timer_panel.h"
#include "objects/buildings/building_area.h"
#include "objects/buildings/hall.h"
#include "objects/buildings/production_building.h"
#include "objects/crew/worker.h"
#include "objects/enemies/enemy_manager.h"
#include "objects/enemies/gremlin.h"

namespace hearthward {
namespace {

// Totals of resourcesPicked, not picks per step: the hint is hidden at the second pick, the third,
// the fifth and the seventh.
constexpr int kPicksThatEndAStep[] = {2, 3, 5, 7};
constexpr int kWoodForTheHouse = 5;
constexpr float kTimeForTheCrewToLeave = 1;
constexpr float kTimeForAWorkerToLeave = 0.1f;
constexpr Vec3 kArrowOverGremlin{0, 200, 90};

/// The nearest object of that class that lies under the middle of a hint.
template <class T>
T* FindUnder(const TapItem& hint) {
    // Goes through what lies under the hint's own origin and takes the first hit that carries the
    // component. The result is null when there is none, so callers have to test it.
    for (const Collider* hit : RayCast(LocalToScreen(hint.Object())(Vec2(0, 0)))) {
        if (T* found = hit->Object().Get<T>()) return found;
    }
    return nullptr;
}

}  // namespace

void TutorialImplementation02::HandleButtonAndHide(TapItem& item) {
    ObjButton_Clicked(item);
    HideCurrent();
}

// Counts the pick but leaves the hint up, unlike OnResourceButton_Clicked, which builds on it.
void TutorialImplementation02::OnResourceChain_Clicked(TapItem& item) {
    ObjButton_Clicked(item);
    ++resourcesPicked;
    AwaitWorker();
}

void TutorialImplementation02::OnResourceButton_Clicked(TapItem& item) {
    OnResourceChain_Clicked(item);
    if (std::ranges::count(kPicksThatEndAStep, resourcesPicked) > 0) HideCurrent();
}

// The flag is set by a click on a building area, and makes the step wait for a product as well as
// for the worker.
void TutorialImplementation02::AfterCountedReturn() {
    if (m_IsNeedToWaitForProduct) {
        WaitForEndProduction();
    } else {
        Next();
    }
}

Routine TutorialImplementation02::AwaitProduct() {
    // The handle turns null if the workshop goes away, which ends the wait; the tutorial then
    // moves on without a product.
    const Ref<ProductionBuilding> workshop = Find<ProductionBuilding>();
    while (workshop && !workshop->product) co_await NextFrame{};
    m_IsNeedToWaitForProduct = false;
    Next();
}

void TutorialImplementation02::OnBuildingArea_Clicked(TapItem& item) {
    // Looked up before the hint is hidden, because the hint's position tells where to search.
    cachedBuildingArea = FindUnder<BuildingArea>(item);
    HandleButtonAndHide(item);
    if (!cachedBuildingArea) return;
    cachedBuildingArea->workFinished_event.Add(
        Bind(this, &TutorialImplementation02::HandleBuildingAreaWorkFinished));
    m_IsNeedToWaitForProduct = true;
}

void TutorialImplementation02::HandleBuildingAreaWorkFinished() {
    if (cachedBuildingArea)
        cachedBuildingArea->workFinished_event.Remove(
            Bind(this, &TutorialImplementation02::HandleBuildingAreaWorkFinished));
    // The finished building passes this step, so the wait for a worker is dropped lest it pass
    // another.
    StopAwaitingWorker();
    cachedProductionBuilding = Find<ProductionBuilding>();
    if (cachedProductionBuilding)
        cachedProductionBuilding->productCreated_event.Add(
            Bind(this, &TutorialImplementation02::ShowNextWhenFarmCollectedAndWoodProduced));
    Next();
}

void TutorialImplementation02::ShowNextWhenFarmCollectedAndWoodProduced() {
    // At once, since each further pile would start another wait and so pass another step.
    cachedProductionBuilding->productCreated_event.Remove(
        Bind(this, &TutorialImplementation02::ShowNextWhenFarmCollectedAndWoodProduced));
    StartRoutine(AwaitWood());
}

// Looks at the stock once a frame until there are 5 wood, then moves on. The house is listened to
// only from here, so an upgrade finished earlier does not count.
Routine TutorialImplementation02::AwaitWood() {
    while (Player::I().ResourcesHave().wood < kWoodForTheHouse) co_await NextFrame{};
    Next();
    if (cachedHouse)
        cachedHouse->workFinished_event.Add(
            Bind(this, &TutorialImplementation02::HandleHouseWasUpgradedEvent));
}

void TutorialImplementation02::HandleHouseWasUpgradedEvent() {
    if (cachedHouse)
        cachedHouse->workFinished_event.Remove(
            Bind(this, &TutorialImplementation02::HandleHouseWasUpgradedEvent));
    NextOnReturn();
}

void TutorialImplementation02::HandleRes2Clicked(TapItem& item) {
    ObjButton_Clicked(item);
    // The second click alone goes on; the first and any after the second do no more than press the
    // button.
    if (++resourcedPicked2 != 2) return;
    HideCurrent();
    StartRoutine(AwaitCrew());
}

Routine TutorialImplementation02::AwaitCrew() {
    // Gives the crew time to set out. Without it they could still all be at home, and the loop
    // below would end at once.
    co_await Seconds{kTimeForTheCrewToLeave};
    // With 3 workers the wait lasts until 3 are at home, or until the house is gone.
    while (cachedHouse && cachedHouse->workersAtHomeCount() < std::ssize(cachedHouse->workers))
        co_await NextFrame{};
    Next();
}

void TutorialImplementation03::OnActionQueueButton_Clicked(TapItem& item) {
    OnTutorialButton_Clicked(item);
    // The routine clears the flag once it is about to pause, so later clicks do not stop the game
    // again.
    if (m_IsNeedToRunWaiter) StartRoutine(PauseOnceAWorkerIsOut());
}

Routine TutorialImplementation03::PauseOnceAWorkerIsOut() {
    while (!Find<Worker>()) co_await NextFrame{};
    co_await Seconds{kTimeForAWorkerToLeave};
    m_IsNeedToRunWaiter = false;
    // Game time stands still until OnActionDequeueButton_Clicked sets the scale back to 1.
    AppTimer::I().SetGameTimeScale(0);
}

void TutorialImplementation03::OnActionDequeueButton_Clicked(TapItem& item) {
    OnTutorialButton_Clicked(item);
    AppTimer::I().SetGameTimeScale(1);
}

void TutorialImplementation09::OnActionQueueButton_Clicked(TapItem& item) {
    ObjButton_Clicked(item);
    // Passes the step at exactly the third click, so further clicks do not pass another.
    if (++resourcesPicked == 3) Next();
}

void TutorialImplementation10::OnHallBtn_clicked(TapItem& item) {
    cachedHall = FindUnder<Hall>(item);
    ObjButton_Clicked(item);
    DeactivateUIBlocker();
    // The first click shows the hint again and stops here; the second goes on to wait for the
    // hall.
    if (counter++ == 0) return item.Object().SetActive(true);

    HideCurrent();
    if (cachedHall)
        cachedHall->workFinished_event.Add(Bind(this, &TutorialImplementation10::WorkFinished_handler));
}

void TutorialImplementation10::WorkFinished_handler() {
    StopAwaitingTrade();
    Next();
}

void TutorialImplementation10::OnDisable() {
    // The handler is removed here too, since the tutorial may be switched off before the hall has
    // finished.
    TutorialImplementation::OnDisable();
    StopAwaitingTrade();
}

void TutorialImplementation10::StopAwaitingTrade() {
    if (cachedHall)
        cachedHall->workFinished_event.Remove(Bind(this, &TutorialImplementation10::WorkFinished_handler));
}

void TutorialImplementation12::OnEnable() {
    EnemyManager& enemies = EnemyManager::I();
    enemies.gremlinWasCreated_event.Add(Bind(this, &TutorialImplementation12::GremlinWasCreated_handler));
    enemies.gremlinWasDestroyed_event.Add(Bind(this, &TutorialImplementation12::Next));
}

void TutorialImplementation12::OnDisable() {
    TutorialImplementation::OnDisable();
    // The manager may be gone before this tutorial is, and then there is nothing to unsubscribe
    // from.
    if (!EnemyManager::Inited()) return;
    EnemyManager& enemies = EnemyManager::I();
    enemies.gremlinWasCreated_event.Remove(Bind(this, &TutorialImplementation12::GremlinWasCreated_handler));
    enemies.gremlinWasDestroyed_event.Remove(Bind(this, &TutorialImplementation12::Next));
}

void TutorialImplementation12::Launch() {
    TutorialImplementation::Launch();
    // The base has just launched the step; its arrow and tip are put away, and input and the clock
    // let run, until a gremlin appears.
    arrow->SetActive(false);
    tip->SetActive(false);
    DeactivateUIBlocker();
    if (TimerPanel* clock = Find<TimerPanel>()) clock->PauseTimer = false;
}

void TutorialImplementation12::GremlinWasCreated_handler(Gremlin& gremlin) {
    // Only the first gremlin is pointed at; later ones would move the arrow.
    EnemyManager::I().gremlinWasCreated_event.Remove(
        Bind(this, &TutorialImplementation12::GremlinWasCreated_handler));
    GameGUIManager::I().UIBlockerSetActive(true);
    arrow->SetActive(true);
    tip->SetActive(true);
    arrow->SetParent(&gremlin.Object());
    // Set after the parent, because the offset is measured from the gremlin.
    arrow->localPosition = kArrowOverGremlin;
}

void TutorialImplementation12::OnTip_clicked(TapItem& item) {
    // Takes the arrow off the gremlin, so that it no longer hangs on an object that is about to be
    // fought and destroyed.
    arrow->SetParent(tip);
    OnTutorialButton_Clicked(item);
}

}  // namespace hearthward
