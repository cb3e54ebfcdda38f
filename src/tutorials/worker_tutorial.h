#pragma once

#include <vector>

#include "data/object_type.h"
#include "tutorials/tutorial_implementation.h"

namespace hearthward {

class House;
class Obstacle;
class Worker;

/// A tutorial that follows one worker, and moves on when he comes home. Every family's searches and standard
/// handlers are here.
class WorkerTutorial : public TutorialImplementation {
public:
    /// The standard hint: the second frees input, and the worker's return brings the next step.
    virtual void OnResourceButton_Clicked(TapItem& item);

protected:
    /// Which of the scene's houses is followed.
    enum class HouseChoice { FirstOfWorkers, LastOfWorkers, FirstOfAnyKind };

    void OnDisable() override;
    /// The search for the worker that this tutorial's family makes.
    void Start() override { StartHouseSearch(HouseChoice::LastOfWorkers); }

    void StartHouseSearch(HouseChoice choice) { StartRoutine(FindHouseAndWorker(choice)); }
    Routine FindHouseAndWorker(HouseChoice choice);
    /// Has the first obstacle of that kind call `onRemoved`, for as long as the tutorial is enabled.
    void WatchObstacle(ObjectType type, Callback<> onRemoved);

    /// Has each return of the worker call `handler`, unless the tutorial is waiting for him already.
    void AwaitWorker(Callback<> handler);
    void AwaitWorker() { AwaitWorker(Bind(this, &WorkerTutorial::HandleWorkerReturnedHome)); }
    void StopAwaitingWorker();
    /// Passes the tap on and hides the step, until the worker's return calls `handler`.
    void SendWorker(TapItem& item, Callback<> handler);
    void NextOnReturn();

    /// Counts the return, and goes on unless it is one of the `skippedReturns`.
    virtual void HandleWorkerReturnedHome();
    virtual void AfterCountedReturn() { Next(); }

    Ref<House> cachedHouse;
    Ref<Worker> cachedWorker;
    bool cachedWorkerEventAssociated = false;
    int returnedToHomeCount = 0;
    int resourcesPicked = 0;

    int picksToFinish = 2;
    /// Counted from 1, over the whole tutorial.
    std::vector<int> skippedReturns{1};

private:
    Routine FindObstacle(ObjectType type, Callback<> onRemoved);

    Callback<> workerHandler;
    std::vector<Ref<Obstacle>> watchedObstacles;
};

}  // namespace hearthward
