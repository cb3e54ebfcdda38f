#pragma once

#include "tutorials/worker_tutorial.h"

namespace hearthward {

class ProductionBuilding;

/// The base of the tutorials that the game creates. It never leaves the player blocked for nothing: once
/// there is nothing to press and nothing to wait for, it goes on to the next step.
class Zq2TutorialImplementation : public WorkerTutorial {
public:
    bool useCachedHouse = true;

protected:
    void Start() override;
    void Update() override;

    /// Whether the tutorial waits for something that will come although the crew is at rest.
    virtual bool IsEventComing() const { return false; }
    /// Ends whatever the present step waits for, because the tutorial goes on without it.
    virtual void StopWaiting() { StopAwaitingWorker(); }

    Ref<ProductionBuilding> cachedQuarry;

private:
    Routine FindQuarry();
    bool IsStalled() const;

    float stalledTime = 0;
};

}  // namespace hearthward
