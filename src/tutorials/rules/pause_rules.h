#pragma once

#include <utility>

#include "framework/app_timer.h"
#include "tutorials/worker_tutorial.h"

namespace hearthward {

/// Holds the game still from one hint to a later one, so that orders can be queued and taken back at leisure.
template <class Family>
class PauseRules : public Family {
public:
    PauseRules() { this->skippedReturns.clear(); }

    void OnResourceButton_AndStartPause(TapItem& item) {
        this->Invoke(Bind(this, &PauseRules::SetPause), pauseDelay);
        this->ObjButton_Clicked(item);
        this->HideCurrent();
    }

    void OnResourceButton_AndStopPause(TapItem& item) {
        ReleasePause();
        OnTutorialButton_Clicked(item);
    }

    void OnResourceButton_Click(TapItem& item) { Family::OnTutorialButton_Clicked(item); }

    void OnResourceButton_Extend(TapItem& item) {
        this->ObjButton_Clicked(item);
        if (++this->resourcesPicked == 2) this->Finish();
    }

    void OnTutorialButton_Clicked(TapItem& item) override {
        this->SendWorker(item, Bind(this, &PauseRules::HandleWorkerReturnedHome));
    }

    void SetPause() {
        isPausedByScript = true;
        AppTimer::I().SetGameTimeScale(0);
        AppTimer::I().event_GameTimeScaleChanged.Add(Bind(this, &PauseRules::SetTimeScale0));
        this->Next();
    }

protected:
    /// A tutorial that is switched off or over has no hint left to start the game again.
    void OnDisable() override {
        Family::OnDisable();
        ReleasePause();
    }

    void ApplyStep(int id) override {
        if (id >= this->StepCount()) ReleasePause();
    }

    /// Time for the worker to set out.
    float pauseDelay = 0.1f;

private:
    void SetTimeScale0() {
        // In a routine, so that everyone has heard of the change before it is undone.
        this->StartRoutine(PauseAgain());
    }

    Routine PauseAgain() {
        co_await EndOfFrame{};
        if (isPausedByScript) AppTimer::I().SetGameTimeScale(0);
    }

    void ReleasePause() {
        if (!std::exchange(isPausedByScript, false) || !AppTimer::Inited()) return;
        AppTimer::I().event_GameTimeScaleChanged.Remove(Bind(this, &PauseRules::SetTimeScale0));
        AppTimer::I().SetGameTimeScale(1);
    }

    bool isPausedByScript = false;
};

}  // namespace hearthward
