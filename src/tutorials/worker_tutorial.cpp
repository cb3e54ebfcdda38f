/*
 * Drives a tutorial by one worker's trips. Routines look once a frame for a house and an obstacle
 * until they appear. A hint's tap is passed on to the game and the worker's return event is
 * subscribed to; the return then unsubscribes and brings the next step. One handler at most is
 * subscribed, kept in workerHandler and marked by cachedWorkerEventAssociated.
 */
#include "tutorials/worker_tutorial.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "objects/buildings/house.h"
#include "objects/crew/worker.h"
#include "objects/obstacles/obstacle.h"

namespace hearthward {

void WorkerTutorial::OnDisable() {
    TutorialImplementation::OnDisable();
    for (Obstacle* obstacle : watchedObstacles) {
        // The callback may lead back into this tutorial, so it must not outlive it. Obstacles
        // already removed are skipped.
        if (obstacle) obstacle->tutorial7Action = nullptr;
    }
}

Routine WorkerTutorial::FindHouseAndWorker(HouseChoice choice) {
    while (true) {
        std::vector<House*> houses = FindAll<House>();
        if (choice != HouseChoice::FirstOfAnyKind)
            std::erase_if(houses, [](const House* house) { return !house->IsHouse(); });
        if (!houses.empty()) {
            // With houses A, B and C in the list, LastOfWorkers takes C and the other choices take
            // A.
            cachedHouse = choice == HouseChoice::LastOfWorkers ? houses.back() : houses.front();
            break;
        }
        co_await NextFrame{};
    }
    // Only the first worker is considered. If there is none, or it is not a Worker, cachedWorker
    // stays null and AwaitWorker does nothing.
    if (!cachedHouse->workers.empty())
        cachedWorker = dynamic_cast<Worker*>(cachedHouse->workers.front().Get());
}

void WorkerTutorial::WatchObstacle(ObjectType type, Callback<> onRemoved) {
    StartRoutine(FindObstacle(type, std::move(onRemoved)));
}

Routine WorkerTutorial::FindObstacle(ObjectType type, Callback<> onRemoved) {
    while (true) {
        for (Obstacle* obstacle : FindAll<Obstacle>()) {
            if (obstacle->GetObjectType() != type) continue;
            obstacle->tutorial7Action = onRemoved;
            watchedObstacles.emplace_back(obstacle);
            co_return;
        }
        co_await NextFrame{};
    }
}

void WorkerTutorial::AwaitWorker(Callback<> handler) {
    // While a wait is on, a new handler is dropped and the first one stays.
    if (cachedWorkerEventAssociated || !cachedWorker) return;
    cachedWorkerEventAssociated = true;
    workerHandler = std::move(handler);
    cachedWorker->unitReturnedHome_event.Add(workerHandler);
}

void WorkerTutorial::StopAwaitingWorker() {
    // Cleared even when the worker is gone, so that a later wait is not refused.
    cachedWorkerEventAssociated = false;
    if (cachedWorker) cachedWorker->unitReturnedHome_event.Remove(workerHandler);
}

void WorkerTutorial::SendWorker(TapItem& item, Callback<> handler) {
    ObjButton_Clicked(item);
    AwaitWorker(std::move(handler));
    HideCurrent();
}

void WorkerTutorial::NextOnReturn() {
    StopAwaitingWorker();
    Next();
}

void WorkerTutorial::HandleWorkerReturnedHome() {
    // With the default {1}, the first return makes the count 1 and is skipped, still subscribed;
    // the second makes it 2 and goes on.
    if (std::ranges::count(skippedReturns, ++returnedToHomeCount) > 0) return;
    // Must precede AfterCountedReturn, or a wait begun there would be refused.
    StopAwaitingWorker();
    AfterCountedReturn();
}

void WorkerTutorial::OnResourceButton_Clicked(TapItem& item) {
    ObjButton_Clicked(item);
    // Equality makes Finish run on one pick only. The wait below is still wanted then, as the
    // return brings the next step.
    if (++resourcesPicked == picksToFinish) Finish();
    AwaitWorker();
}

}  // namespace hearthward
