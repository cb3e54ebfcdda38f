#include "framework/schedule.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "framework/app_timer.h"

namespace hearthward {
namespace {

double Now(bool useAppTimer) {
    return useAppTimer ? AppTimer::I().gameTime : Time();
}

}  // namespace

bool ScheduleHelper::Plan::IsBroken() const {
    return !action || (condition && Now(useAppTimer) > deadline);
}

bool ScheduleHelper::Plan::IsReady() const {
    // Through a copy, since the condition may move this plan by adding another.
    return condition ? Condition(condition)() : Now(useAppTimer) >= deadline;
}

void ScheduleHelper::ScheduleAction(Callback<> act, float timeout, bool useAppTimer) {
    ScheduleAction(std::move(act), nullptr, timeout, useAppTimer);
}

void ScheduleHelper::ScheduleAction(Callback<> act, Condition condition, float timeout, bool useAppTimer) {
    mTaskList.push_back({std::move(act), std::move(condition), Now(useAppTimer) + timeout, useAppTimer});
}

void ScheduleHelper::RemoveAction(Callback<> act) {
    mActToDelete.push_back(std::move(act));
}

void ScheduleHelper::RemoveActionNow(const Callback<>& act) {
    std::erase_if(mTaskList, [&](const Plan& plan) { return plan.action == act; });
}

bool ScheduleHelper::HaveAction(const Callback<>& act) const {
    return std::ranges::any_of(mTaskList, [&](const Plan& plan) { return plan.action == act; });
}

void ScheduleHelper::ClearTaskList() {
    mTaskList.clear();
}

void ScheduleHelper::Update() {
    for (const Callback<>& act : std::exchange(mActToDelete, {})) {
        // A dead owner's address may by now belong to another object, whose plans must stay.
        if (act) RemoveActionNow(act);
    }

    // By index, because an action or a condition may add plans or clear the list.
    for (std::ptrdiff_t index = 0; index < std::ssize(mTaskList);) {
        const Plan& plan = mTaskList[index];
        if (plan.IsBroken()) {
            mTaskList.erase(mTaskList.begin() + index);
        } else if (plan.IsReady() && index < std::ssize(mTaskList)) {
            const Callback<> action = std::move(mTaskList[index].action);
            mTaskList.erase(mTaskList.begin() + index);
            action();
        } else {
            ++index;
        }
    }
}

void Schedule::Action(Callback<> act, float timeout, bool useAppTimer) {
    ScheduleHelper::I().ScheduleAction(std::move(act), timeout, useAppTimer);
}

void Schedule::Action(Callback<> act, ScheduleHelper::Condition condition, float timeout, bool useAppTimer) {
    ScheduleHelper::I().ScheduleAction(std::move(act), std::move(condition), timeout, useAppTimer);
}

void Schedule::RemoveAction(Callback<> act) {
    // Objects cancel their plans while the scene is torn down, which must not make a new scheduler.
    if (ScheduleHelper::Inited()) ScheduleHelper::I().RemoveAction(std::move(act));
}

}  // namespace hearthward
