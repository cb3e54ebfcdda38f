#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "framework/singleton.h"

namespace hearthward {

/// Holds the scene's delayed actions and runs the due ones once a frame, in the order they were added.
/// With `useAppTimer` an action waits on game time, which a pause stops; without it, on plain time.
class ScheduleHelper final : public zvLocalSingletonBehaviour<ScheduleHelper> {
public:
    using Condition = std::function<bool()>;

    void ScheduleAction(Callback<> act, float timeout, bool useAppTimer);

    /// Runs `act` as soon as the condition holds, or never if the timeout passes first.
    void ScheduleAction(Callback<> act, Condition condition, float timeout, bool useAppTimer);

    /// Cancels every plan of `act` at the start of the next step, even those added in the meantime.
    void RemoveAction(Callback<> act);
    void RemoveActionNow(const Callback<>& act);

    bool HaveAction(const Callback<>& act) const;
    void ClearTaskList();

private:
    struct Plan {
        bool IsBroken() const;
        bool IsReady() const;

        Callback<> action;
        Condition condition;
        double deadline = 0;
        bool useAppTimer = false;
    };

    void Update() override;

    std::vector<Plan> mTaskList;
    std::vector<Callback<>> mActToDelete;
};

/// The short way to the scene's scheduler: `Schedule::Action(Bind(this, &Unit::GoHome), 0, true)`.
namespace Schedule {

void Action(Callback<> act, float timeout, bool useAppTimer);
void Action(Callback<> act, ScheduleHelper::Condition condition, float timeout, bool useAppTimer);
void RemoveAction(Callback<> act);

}  // namespace Schedule

}  // namespace hearthward
